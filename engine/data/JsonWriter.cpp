#include "engine/data/JsonWriter.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

template <class T>
const T& As(const void* storage) {
  return *static_cast<const T*>(storage);
}

std::string Describe(const FieldInfo* field) {
  return field ? field->Owner().QualifiedName() + "." + field->Name() : std::string("value");
}

// The context text is only built for the warning about a non-finite value.
Json FloatJson(float value, const FieldInfo* field) {
  return std::isfinite(value) ? JsonText::Float(value, "") : JsonText::Float(value, Describe(field));
}

Json Floats(std::initializer_list<std::pair<const char*, float>> parts, const FieldInfo* field) {
  Json out = Json::object();
  for (const auto& [name, value] : parts) out[name] = FloatJson(value, field);
  return out;
}

Json Reference(const Object* object, const ReferenceMapper& references) {
  return object ? references.Encode(*object) : Json(nullptr);
}

}  // namespace

std::string JsonWriter::ToJson(const Object& object, const ReferenceMapper& references) {
  return JsonText::Dump(ToJsonValue(object, references));
}

Json JsonWriter::ToJsonValue(const Object& object, const ReferenceMapper& references) {
  const TypeInfo* type = TypeRegistry::Global().TypeOf(object);
  if (!type) {
    Log::Error("Can't write " + object.Name() + " as JSON: its class " + DemangledTypeName(typeid(object)) +
                   " is not registered",
               &object);
    return Json::object();
  }
  return ToJsonValue(*type, type->AddressOf(object), references);
}

Json JsonWriter::ToJsonValue(const TypeInfo& type, const void* instance, const ReferenceMapper& references) {
  Json out = Json::object();
  for (const TypeInfo* level : type.LineageBaseFirst()) {
    const void* owner = type.UpcastTo(instance, *level);
    for (const FieldInfo& field : level->OwnFields()) {
      if (!field.IsSerialized()) continue;
      out[field.Name()] = ValueToJson(field.Type(), field.Address(owner), references, &field);
    }
  }
  return out;
}

Json JsonWriter::ValueToJson(const ValueType& type, const void* storage, const ReferenceMapper& references,
                             const FieldInfo* field) {
  switch (type.kind) {
    case ValueKind::None: return nullptr;
    case ValueKind::Bool: return As<bool>(storage);
    case ValueKind::Int32: return As<int32_t>(storage);
    case ValueKind::Int64: return As<int64_t>(storage);
    case ValueKind::Float: return FloatJson(As<float>(storage), field);
    case ValueKind::Double: {
      const double v = As<double>(storage);
      return std::isfinite(v) ? Json(v) : JsonText::Double(v, Describe(field));
    }
    case ValueKind::String: return As<std::string>(storage);
    case ValueKind::Enum: return type.getEnum(storage);
    case ValueKind::Vector2: {
      const Vector2& v = As<Vector2>(storage);
      return Floats({{"x", v.x}, {"y", v.y}}, field);
    }
    case ValueKind::Vector3: {
      const Vector3& v = As<Vector3>(storage);
      return Floats({{"x", v.x}, {"y", v.y}, {"z", v.z}}, field);
    }
    case ValueKind::Vector4: {
      const Vector4& v = As<Vector4>(storage);
      return Floats({{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}}, field);
    }
    case ValueKind::Quaternion: {
      const Quaternion& q = As<Quaternion>(storage);
      return Floats({{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}}, field);
    }
    case ValueKind::Color: {
      const Color& c = As<Color>(storage);
      return Floats({{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}, field);
    }
    case ValueKind::Rect: {
      const Rect& r = As<Rect>(storage);
      return Floats({{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}}, field);
    }
    case ValueKind::ObjectRef: return Reference(type.getRef(storage), references);
    case ValueKind::List: {
      Json out = Json::array();
      const size_t size = type.listSize(storage);
      for (size_t i = 0; i < size; ++i) {
        out.push_back(ValueToJson(*type.element, type.listAtConst(storage, i), references, field));
      }
      return out;
    }
    case ValueKind::Struct: return ToJsonValue(*type.structType, storage, references);
    case ValueKind::EventList: {
      Json out = Json::array();
      for (const PersistentCall& call : type.getCalls(storage)) {
        Json entry = Json::object();
        entry["target"] = Reference(call.target.Get(), references);
        entry["method"] = call.method;
        out.push_back(std::move(entry));
      }
      return out;
    }
  }
  return nullptr;
}

}  // namespace engine
