/*
 * Moves data between raw C++ storage and generic values, steered by a type descriptor. Simple
 * kinds are cast directly, while enums, references, lists and event lists go through the
 * descriptor's function pointers, and structs are walked field by field through their registered
 * type. Reading and writing recurse into list elements and struct members. A write first checks
 * the whole value without touching storage and starts only if that succeeds, so the writing code
 * relies on the check having accepted every part.
 */
#include "engine/reflect/ValueAccess.h"

#include "engine/reflect/TypeInfo.h"

namespace engine {
namespace {

// The cast is unchecked: the caller must pick T from the descriptor's kind, and the storage must
// really hold a T.
template <class T>
const T& As(const void* storage) {
  return *static_cast<const T*>(storage);
}

template <class T>
T& As(void* storage) {
  return *static_cast<T*>(storage);
}

// The instance fields of a plain class, root class first, with their owners' addresses.
template <class Visit>
void ForEachInstanceField(const TypeInfo& type, const void* storage, Visit&& visit) {
  for (const TypeInfo* level : type.LineageBaseFirst()) {
    // A base class may sit at a different address inside the object, so the storage pointer is
    // adjusted for each level before its fields are located.
    const void* owner = type.UpcastTo(storage, *level);
    for (const FieldInfo& field : level->OwnFields()) {
      // Static fields don't live in the object's storage, so they are left out of the value.
      if (!field.IsStatic()) visit(field, field.Address(owner));
    }
  }
}

// A static field counts as not found, which keeps writes to the same set of fields that reads
// produce.
const FieldInfo* FindInstanceField(const TypeInfo& type, const std::string& name) {
  const FieldInfo* field = type.FindField(name);
  return field && !field->IsStatic() ? field : nullptr;
}

// A persistent call as a generic value: {target, method}.
Value CallToValue(const PersistentCall& call) {
  // The member names must stay the same as those ValueToCall looks up, or event lists would no
  // longer survive a read followed by a write.
  return Value::Struct("PersistentCall", {{"target", Value::Reference(call.target.Get())}, {"method", Value(call.method)}});
}

// With a null `out` this only validates. The method must be present and a string; the target may
// be missing or None, and both mean a null target. The struct's type name isn't compared, and
// extra members are ignored.
bool ValueToCall(const Value& value, PersistentCall* out) {
  if (value.Kind() != ValueKind::Struct) return false;
  const Value* target = value.FindMember("target");
  const Value* method = value.FindMember("method");
  if (!method || method->Kind() != ValueKind::String) return false;
  if (target && target->Kind() != ValueKind::ObjectRef && target->Kind() != ValueKind::None) return false;
  if (out) {
    out->target = Ref<Object>(target ? target->AsObject() : nullptr);
    out->method = method->AsString();
  }
  return true;
}

}  // namespace

Value ReadValue(const ValueType& type, const void* storage) {
  switch (type.kind) {
    case ValueKind::None: return Value();
    case ValueKind::Bool: return Value(As<bool>(storage));
    case ValueKind::Int32: return Value(As<int32_t>(storage));
    case ValueKind::Int64: return Value(As<int64_t>(storage));
    case ValueKind::Float: return Value(As<float>(storage));
    case ValueKind::Double: return Value(As<double>(storage));
    case ValueKind::String: return Value(As<std::string>(storage));
    // Goes through the descriptor because this code knows the enum's C++ type only at run time.
    case ValueKind::Enum: return Value::Enum(type.getEnum(storage), type.name);
    case ValueKind::Vector2: return Value(As<Vector2>(storage));
    case ValueKind::Vector3: return Value(As<Vector3>(storage));
    case ValueKind::Vector4: return Value(As<Vector4>(storage));
    case ValueKind::Quaternion: return Value(As<Quaternion>(storage));
    case ValueKind::Color: return Value(As<Color>(storage));
    case ValueKind::Rect: return Value(As<Rect>(storage));
    case ValueKind::ObjectRef: return Value::Reference(type.getRef(storage));
    case ValueKind::List: {
      std::vector<Value> items;
      const size_t size = type.listSize(storage);
      items.reserve(size);
      for (size_t i = 0; i < size; ++i) items.push_back(ReadValue(*type.element, type.listAtConst(storage, i)));
      return Value::List(std::move(items));
    }
    case ValueKind::Struct: {
      std::vector<Value::Member> members;
      ForEachInstanceField(*type.structType, storage, [&](const FieldInfo& field, const void* address) {
        members.emplace_back(field.Name(), ReadValue(field.Type(), address));
      });
      return Value::Struct(type.name, std::move(members));
    }
    // The result has kind List, not EventList: one struct per call. CanWriteValue expects this
    // same form for an event list.
    case ValueKind::EventList: {
      std::vector<Value> items;
      for (const PersistentCall& call : type.getCalls(storage)) items.push_back(CallToValue(call));
      return Value::List(std::move(items));
    }
  }
  return Value();
}

// Mirrors the branches of WriteValue, so a kind added to one must be added to the other. An empty
// list passes, and one bad item or member rejects the whole value.
bool CanWriteValue(const ValueType& type, const Value& value) {
  switch (type.kind) {
    case ValueKind::None: return false;
    case ValueKind::ObjectRef:
      // None stands for a null reference, so it can clear any reference field.
      if (value.Kind() == ValueKind::None) return true;
      return value.Kind() == ValueKind::ObjectRef && type.acceptsRef(value.AsObject());
    case ValueKind::List:
      if (value.Kind() != ValueKind::List) return false;
      for (const Value& item : value.Items()) {
        if (!CanWriteValue(*type.element, item)) return false;
      }
      return true;
    case ValueKind::Struct:
      if (value.Kind() != ValueKind::Struct) return false;
      for (const Value::Member& member : value.Members()) {
        const FieldInfo* field = FindInstanceField(*type.structType, member.first);
        // Names without an instance field are ignored rather than refused, so a struct value may
        // carry extra members. A known name must still hold a writable value.
        if (field && !CanWriteValue(field->Type(), member.second)) return false;
      }
      return true;
    case ValueKind::EventList:
      if (value.Kind() != ValueKind::List) return false;
      for (const Value& item : value.Items()) {
        if (!ValueToCall(item, nullptr)) return false;
      }
      return true;
    default: return value.ConvertTo(type.kind).has_value();
  }
}

bool WriteValue(const ValueType& type, void* storage, const Value& value) {
  // Checking everything up front prevents half-written lists and structs, and it is why the nested
  // calls below can ignore their results.
  if (!CanWriteValue(type, value)) return false;
  switch (type.kind) {
    case ValueKind::None: return false;
    case ValueKind::ObjectRef: return type.setRef(storage, value.AsObject());
    case ValueKind::List: {
      const std::vector<Value>& items = value.Items();
      // Emptying the list first discards the old elements. Resizing directly from 3 to 2 would
      // keep the first two, and a struct item naming only some members would then leave old data
      // in the others.
      type.listResize(storage, 0);
      type.listResize(storage, items.size());
      for (size_t i = 0; i < items.size(); ++i) WriteValue(*type.element, type.listAt(storage, i), items[i]);
      return true;
    }
    case ValueKind::Struct: {
      const TypeInfo& structType = *type.structType;
      for (const Value::Member& member : value.Members()) {
        const FieldInfo* field = FindInstanceField(structType, member.first);
        if (!field) continue;
        // The field may belong to a base class, so its address is taken from that base's part of
        // the object.
        void* owner = structType.UpcastTo(storage, field->Owner());
        WriteValue(field->Type(), field->Address(owner), member.second);
      }
      return true;
    }
    case ValueKind::EventList: {
      std::vector<PersistentCall> calls;
      for (const Value& item : value.Items()) {
        PersistentCall call;
        ValueToCall(item, &call);
        calls.push_back(std::move(call));
      }
      type.setCalls(storage, calls);
      return true;
    }
    default: break;
  }
  // The optional can't be empty here, because CanWriteValue tried the same conversion. A Double
  // 3.0 written to an Int32 field arrives as Int32 3.
  const Value converted = *value.ConvertTo(type.kind);
  switch (type.kind) {
    case ValueKind::Bool: As<bool>(storage) = converted.AsBool(); break;
    case ValueKind::Int32: As<int32_t>(storage) = converted.AsInt32(); break;
    case ValueKind::Int64: As<int64_t>(storage) = converted.AsInt64(); break;
    case ValueKind::Float: As<float>(storage) = converted.AsFloat(); break;
    case ValueKind::Double: As<double>(storage) = converted.AsDouble(); break;
    case ValueKind::String: As<std::string>(storage) = converted.AsString(); break;
    case ValueKind::Enum: type.setEnum(storage, converted.AsEnum()); break;
    case ValueKind::Vector2: As<Vector2>(storage) = converted.AsVector2(); break;
    case ValueKind::Vector3: As<Vector3>(storage) = converted.AsVector3(); break;
    case ValueKind::Vector4: As<Vector4>(storage) = converted.AsVector4(); break;
    case ValueKind::Quaternion: As<Quaternion>(storage) = converted.AsQuaternion(); break;
    case ValueKind::Color: As<Color>(storage) = converted.AsColor(); break;
    case ValueKind::Rect: As<Rect>(storage) = converted.AsRect(); break;
    default: return false;
  }
  return true;
}

}  // namespace engine
