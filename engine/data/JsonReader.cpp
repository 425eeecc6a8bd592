/*
 * Fills registered C++ objects from JSON, guided by their type descriptions. The public functions
 * lead to a ValueReader that walks the JSON twice: once with null storage, which only checks kinds
 * and ranges, and, if that passed, again with the real address. Read switches on a value's kind
 * and ReadFields goes through an object's members; they call each other for nested classes, while
 * Read calls itself for list elements. The reason for a failure travels up in one error string,
 * with fields and list elements putting their name or index in front.
 */
#include "engine/data/JsonReader.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"
#include "engine/reflect/NumberText.h"
#include "engine/reflect/DataAsset.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

// One pass of a read: first with `storage` null to check everything, then again to write.
class ValueReader {
 public:
  explicit ValueReader(const ReferenceMapper& references) : m_references(references) {}

  // A non-null `storage` must point to a live value of the kind `type` states, because the writes
  // cast it without a test. `error` is set only on failure.
  bool Read(const Json& j, const ValueType& type, void* storage, std::string& error) const;
  bool ReadFields(const Json& j, const TypeInfo& type, void* instance, std::string& error) const;

 private:
  static bool Integer(const Json& j, int64_t low, int64_t high, int64_t& out);
  static bool Real(const Json& j, double& out);
  static bool Floats(const Json& j, std::initializer_list<std::pair<std::string_view, float*>> parts, bool write,
                     std::string& error);
  bool Reference(const Json& j, const ValueType& type, void* storage, std::string& error) const;
  bool Calls(const Json& j, const ValueType& type, void* storage, std::string& error) const;

  // Kept as a reference, so the mapper must outlive the reader; the readers made here are locals
  // of the call that received it.
  const ReferenceMapper& m_references;
};

// Returns false so that a caller can set the reason and leave in one statement. `reason` may be
// built from the old `error`, as the prefixes are, since that text is complete before the
// assignment.
bool Fail(std::string& error, const std::string& reason) {
  error = reason;
  return false;
}

// Accepts a whole number from `low` to `high` in any of the library's number forms: unsigned,
// signed or floating. `out` is untouched on failure.
bool ValueReader::Integer(const Json& j, int64_t low, int64_t high, int64_t& out) {
  // This test comes first because is_number_integer is also true for unsigned values, and reading
  // 9223372036854775808 as int64_t would turn it negative. `low` needs no test here: the callers
  // pass a negative one.
  if (j.is_number_unsigned()) {
    const uint64_t v = j.get<uint64_t>();
    if (v > static_cast<uint64_t>(high)) return false;
    out = static_cast<int64_t>(v);
    return true;
  }
  if (j.is_number_integer()) {
    const int64_t v = j.get<int64_t>();
    if (v < low || v > high) return false;
    out = v;
    return true;
  }
  if (j.is_number_float()) {
    // A whole number written with a fraction part ("3.0") is still that integer.
    const double v = j.get<double>();
    // Infinity equals its own truncation, so the finite test is needed besides the fraction test;
    // 3.5 fails because it truncates to 3.
    if (!std::isfinite(v) || std::trunc(v) != v) return false;
    // The upper bound is 2^63, which a double holds exactly. The highest int64_t would round up to
    // 2^63 as a double, so a test for "greater than" it would let 2^63 through to a cast that is
    // undefined.
    if (v < static_cast<double>(low) || v >= -static_cast<double>(std::numeric_limits<int64_t>::min())) return false;
    const int64_t whole = static_cast<int64_t>(v);
    // The exact limits are applied as integers: for a 32-bit field, 3000000000.0 gets past the
    // test above and is refused here, being over 2147483647.
    if (whole < low || whole > high) return false;
    out = whole;
    return true;
  }
  return false;
}

// Takes integers as well as fractions; an integer beyond 2^53 may be rounded on the way. `out` is
// already assigned when a non-finite value is refused, so it is only good after success.
bool ValueReader::Real(const Json& j, double& out) {
  if (!j.is_number()) return false;
  out = j.get<double>();
  return std::isfinite(out);
}

// Reads named members into the floats of a vector-like value. A missing member keeps its present
// value, so an object holding only y changes only y.
bool ValueReader::Floats(const Json& j, std::initializer_list<std::pair<std::string_view, float*>> parts, bool write,
                         std::string& error) {
  if (!j.is_object()) return Fail(error, "expected an object");
  for (const auto& [name, target] : parts) {
    const Json* member = JsonText::Member(j, name);
    if (!member) continue;
    double v = 0.0;
    // The range test must come before the cast below, since narrowing a double beyond float's
    // range, such as 1e300, is undefined.
    if (!Real(*member, v) || !FitsFloat(v)) {
      return Fail(error, std::string(name) + ": expected a float");
    }
    if (write) *target = static_cast<float>(v);
  }
  return true;
}

// JSON null clears the reference. Anything else must be an object the mapper can decode, or the
// read fails; a decoded object that doesn't fit the field's class is no failure and is stored as
// none.
bool ValueReader::Reference(const Json& j, const ValueType& type, void* storage, std::string& error) const {
  Object* object = nullptr;
  if (!j.is_null()) {
    if (!j.is_object() || !m_references.Decode(j, object)) return Fail(error, "expected a reference");
  }
  Object* fitted = ReferenceMapper::FitToType(object, type);
  // Warning only in the writing pass gives one message per reference, and none for input the check
  // rejected.
  if (storage) {
    if (object && !fitted) {
      Log::Warning("A reference to " + object->Name() + " doesn't fit the field's class " + type.name + "; it reads as none");
    }
    type.setRef(storage, fitted);
  }
  return true;
}

// Gathers the entries in a local vector and hands them over in one setCalls, so the new list
// replaces the field's calls as a whole. An entry may leave out `target`, but `method` must be
// there and be a string.
bool ValueReader::Calls(const Json& j, const ValueType& type, void* storage, std::string& error) const {
  if (!j.is_array()) return Fail(error, "expected an array of event entries");
  static const ValueType& objectRef = ValueTypeOf<Ref<Object>>();
  std::vector<PersistentCall> calls;
  for (const Json& entry : j) {
    if (!entry.is_object()) return Fail(error, "expected an event entry object");
    PersistentCall call;
    if (const Json* target = JsonText::Member(entry, "target")) {
      Ref<Object> ref;
      // The target is read into the local `ref`; null during the check keeps Reference from
      // writing or warning.
      if (!Reference(*target, objectRef, storage ? &ref : nullptr, error)) return Fail(error, "target: " + error);
      call.target = ref;
    }
    const Json* method = JsonText::Member(entry, "method");
    if (!method || !method->is_string()) return Fail(error, "expected an event entry's method name");
    call.method = method->get<std::string>();
    calls.push_back(std::move(call));
  }
  if (storage) type.setCalls(storage, calls);
  return true;
}

// What is accepted must not depend on `write`: Overwrite and ReadValue ignore the second pass's
// result, relying on it to accept whatever the first one did.
bool ValueReader::Read(const Json& j, const ValueType& type, void* storage, std::string& error) const {
  const bool write = storage != nullptr;
  switch (type.kind) {
    case ValueKind::None: return Fail(error, "unsupported field");
    case ValueKind::Bool:
      if (!j.is_boolean()) return Fail(error, "expected true or false");
      if (write) *static_cast<bool*>(storage) = j.get<bool>();
      return true;
    case ValueKind::Int32:
    // An enum takes any 32-bit integer; it is not compared here with the enum's named values.
    case ValueKind::Enum: {
      int64_t v = 0;
      if (!Integer(j, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), v)) {
        return Fail(error, "expected a 32-bit integer");
      }
      if (write && type.kind == ValueKind::Int32) *static_cast<int32_t*>(storage) = static_cast<int32_t>(v);
      if (write && type.kind == ValueKind::Enum) type.setEnum(storage, static_cast<int32_t>(v));
      return true;
    }
    case ValueKind::Int64: {
      int64_t v = 0;
      if (!Integer(j, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), v)) {
        return Fail(error, "expected a 64-bit integer");
      }
      if (write) *static_cast<int64_t*>(storage) = v;
      return true;
    }
    case ValueKind::Float: {
      double v = 0.0;
      if (!Real(j, v) || !FitsFloat(v)) return Fail(error, "expected a float");
      if (write) *static_cast<float*>(storage) = static_cast<float>(v);
      return true;
    }
    case ValueKind::Double: {
      double v = 0.0;
      if (!Real(j, v)) return Fail(error, "expected a number");
      if (write) *static_cast<double*>(storage) = v;
      return true;
    }
    case ValueKind::String:
      if (!j.is_string()) return Fail(error, "expected a string");
      if (write) *static_cast<std::string*>(storage) = j.get<std::string>();
      return true;
    case ValueKind::Vector2: {
      // The member pointers below need a real object even during the check, when `storage` is
      // null. The scratch value serves for that and is not written, as `write` is false then. The
      // other float groups work the same way.
      Vector2 scratch;
      Vector2* v = write ? static_cast<Vector2*>(storage) : &scratch;
      return Floats(j, {{"x", &v->x}, {"y", &v->y}}, write, error);
    }
    case ValueKind::Vector3: {
      Vector3 scratch;
      Vector3* v = write ? static_cast<Vector3*>(storage) : &scratch;
      return Floats(j, {{"x", &v->x}, {"y", &v->y}, {"z", &v->z}}, write, error);
    }
    case ValueKind::Vector4: {
      Vector4 scratch;
      Vector4* v = write ? static_cast<Vector4*>(storage) : &scratch;
      return Floats(j, {{"x", &v->x}, {"y", &v->y}, {"z", &v->z}, {"w", &v->w}}, write, error);
    }
    case ValueKind::Quaternion: {
      Quaternion scratch;
      Quaternion* q = write ? static_cast<Quaternion*>(storage) : &scratch;
      return Floats(j, {{"x", &q->x}, {"y", &q->y}, {"z", &q->z}, {"w", &q->w}}, write, error);
    }
    case ValueKind::Color: {
      Color scratch;
      Color* c = write ? static_cast<Color*>(storage) : &scratch;
      return Floats(j, {{"r", &c->r}, {"g", &c->g}, {"b", &c->b}, {"a", &c->a}}, write, error);
    }
    case ValueKind::Rect: {
      Rect scratch;
      Rect* r = write ? static_cast<Rect*>(storage) : &scratch;
      return Floats(j, {{"x", &r->x}, {"y", &r->y}, {"width", &r->width}, {"height", &r->height}}, write, error);
    }
    case ValueKind::ObjectRef: return Reference(j, type, storage, error);
    case ValueKind::List: {
      if (!j.is_array()) return Fail(error, "expected an array");
      // Shrinking to 0 first drops the old elements. Without it, an element object that names only
      // some members would keep the old values of the others.
      if (write) {
        type.listResize(storage, 0);
        type.listResize(storage, j.size());
      }
      size_t index = 0;
      for (const Json& item : j) {
        void* element = write ? type.listAt(storage, index) : nullptr;
        // Reasons grow from the inside out: a bad x in the third element of a field named points
        // ends as "points: [2] x: expected a float", with the index added here and the field name
        // in ReadFields.
        if (!Read(item, *type.element, element, error)) {
          std::string where = "[";
          where += std::to_string(index);
          where += "] ";
          return Fail(error, where + error);
        }
        ++index;
      }
      return true;
    }
    case ValueKind::Struct: return ReadFields(j, *type.structType, storage, error);
    case ValueKind::EventList: return Calls(j, type, storage, error);
  }
  return Fail(error, "unsupported field");
}

// Goes through the JSON's members, not the type's fields, so a field the text leaves out is not
// touched. The value of an unknown or unserialized member is skipped unchecked.
bool ValueReader::ReadFields(const Json& j, const TypeInfo& type, void* instance, std::string& error) const {
  if (!j.is_object()) return Fail(error, "expected an object");
  for (auto it = j.begin(); it != j.end(); ++it) {
    const FieldInfo* field = type.FindField(it.key());
    if (!field || !field->IsSerialized()) continue;
    // The field may be declared by a base class, whose part can lie at another address than the
    // whole instance, so the pointer is moved to the owner first.
    void* storage = instance ? field->Address(type.UpcastTo(instance, field->Owner())) : nullptr;
    if (!Read(it.value(), field->Type(), storage, error)) return Fail(error, it.key() + ": " + error);
  }
  // A nested class finishes its own ReadFields first, so its call comes before that of the class
  // holding it.
  type.RunAfterRead(instance);
  return true;
}

// Unlike Fail, this accepts a null `out`, for callers who don't want the reason.
bool Report(std::string* out, const std::string& reason) {
  if (out) *out = reason;
  return false;
}

}  // namespace

bool JsonReader::Overwrite(const std::string& text, Object& object, const ReferenceMapper& references,
                           std::string* error) {
  Json json;
  std::string reason;
  if (!JsonText::Parse(text, json, &reason)) return Report(error, "malformed JSON: " + reason);
  return Overwrite(json, object, references, error);
}

// Goes by the class of the object itself, not by a type the caller names; an unregistered class
// fails before anything is read.
bool JsonReader::Overwrite(const Json& json, Object& object, const ReferenceMapper& references, std::string* error) {
  const TypeInfo* type = TypeRegistry::Global().TypeOf(object);
  if (!type) return Report(error, "the class " + DemangledTypeName(typeid(object)) + " is not registered");
  return Overwrite(json, *type, type->AddressOf(object), references, error);
}

// `instance` must be an address that fits `type`, as AddressOf returns it, because UpcastTo starts
// from there.
bool JsonReader::Overwrite(const Json& json, const TypeInfo& type, void* instance, const ReferenceMapper& references,
                           std::string* error) {
  const ValueReader reader(references);
  std::string reason;
  if (!reader.ReadFields(json, type, nullptr, reason)) return Report(error, reason);
  // The check passed, so writing can't fail.
  reader.ReadFields(json, type, instance, reason);
  return true;
}

bool JsonReader::ReadValue(const Json& json, const ValueType& type, void* storage, const ReferenceMapper& references,
                           std::string* error) {
  const ValueReader reader(references);
  std::string reason;
  if (!reader.Read(json, type, nullptr, reason)) return Report(error, reason);
  reader.Read(json, type, storage, reason);
  return true;
}

DataAsset* JsonReader::CreateAsset(const std::string& text, const TypeInfo& type, const ReferenceMapper& references,
                                   std::string* error) {
  // This must come before the static_cast below, which relies on the category to know that the
  // made object is a DataAsset.
  if (type.Category() != TypeCategory::DataAsset || type.IsAbstract()) {
    Report(error, type.QualifiedName() + " is not a data asset class with a factory");
    return nullptr;
  }
  Json json;
  std::string reason;
  if (!JsonText::Parse(text, json, &reason)) {
    Report(error, "malformed JSON: " + reason);
    return nullptr;
  }
  std::unique_ptr<Object> made = type.CreateObject();
  // Ownership moves straight into a pointer of the asset's class, so a failed read below destroys
  // the half-filled asset on return.
  std::unique_ptr<DataAsset> asset(static_cast<DataAsset*>(made.release()));
  if (!Overwrite(json, type, type.AddressOf(*asset), references, error)) return nullptr;
  // Adopt takes over ownership only after the read has succeeded, and Wake comes last so that it
  // runs with the fields already filled.
  DataAsset* adopted = DataAsset::Adopt(std::move(asset));
  adopted->Wake();
  return adopted;
}

}  // namespace engine
