/*
 * Turns registered objects into JSON by two routes that must agree. ToJsonValue and ValueToJson
 * build a Json value, while ToJson has a TextWriter append text to one string and fall back on the
 * value route for the harder parts. Both go through a class's lineage from the base down, take the
 * serialized fields in order and switch on each value's kind, so a change to the output of one
 * route needs the same change in the other. The field being written is passed along so that a
 * warning can name it.
 */
#include "engine/data/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <deque>
#include <nlohmann/detail/conversions/to_chars.hpp>

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

// An unchecked cast: `storage` must really hold a T. Callers pick T from the type's kind, which is
// the only guard.
template <class T>
const T& As(const void* storage) {
  return *static_cast<const T*>(storage);
}

// A null `field` stands for a value written on its own, outside a class, and is described simply
// as "value".
std::string Describe(const FieldInfo* field) {
  return field ? field->Owner().QualifiedName() + "." + field->Name() : std::string("value");
}

// The context text is only built for the warning about a non-finite value.
Json FloatJson(float value, const FieldInfo* field) {
  return std::isfinite(value) ? JsonText::Float(value, "") : JsonText::Float(value, Describe(field));
}

// Twin of TextWriter::Floats on the value route; the member names and their order in the two
// switches have to match for the texts to be equal.
Json Floats(std::initializer_list<std::pair<const char*, float>> parts, const FieldInfo* field) {
  Json out = Json::object();
  for (const auto& [name, value] : parts) out[name] = FloatJson(value, field);
  return out;
}

// No object becomes JSON null, which ValueReader::Reference reads back as no reference.
Json Reference(const Object* object, const ReferenceMapper& references) {
  return object ? references.Encode(*object) : Json(nullptr);
}

// Writes the text that JsonText::Dump(JsonWriter::ToJsonValue(...)) gives, byte for byte, straight into one
// string instead of building the value first (a save is written several times a level). Numbers go through
// the JSON library's own formatter; the rare parts whose text takes care (strings to escape, an object whose
// classes repeat a field name, references) are handed to the value path.
class TextWriter {
 public:
  // Both arguments are kept as references and must outlive the writer. Output is added after
  // whatever the string already holds.
  TextWriter(std::string& out, const ReferenceMapper& references) : m_out(out), m_references(references) {}

  // Writes one instance from brace to brace; nested classes come back here through Value. A class
  // without serialized fields gives {}.
  void Instance(const TypeInfo& type, const void* instance) {
    // This reference stays in use while nested classes add layouts of their own, so m_layouts must
    // not move its entries; a vector would when it grows.
    const Layout& layout = LayoutOf(type);
    // Written field by field, a repeated name would stand in the text twice. In a Json value the
    // second assignment replaces the first: with `a` in both a base and a derived class, there is
    // one `a`, holding the derived class's value.
    if (layout.repeatsAFieldName) {  // the value path keeps the first place and the last value
      m_out += JsonText::Dump(JsonWriter::ToJsonValue(type, instance, m_references));
      return;
    }
    m_out += '{';
    // Declared outside the loop over the levels, so that a comma also falls between a base's last
    // field and the next class's first.
    bool first = true;
    for (const TypeInfo* level : layout.lineage) {
      const void* owner = type.UpcastTo(instance, *level);
      for (const FieldInfo& field : level->OwnFields()) {
        if (!field.IsSerialized()) continue;
        if (!first) m_out += ',';
        first = false;
        String(field.Name());
        m_out += ':';
        Value(field.Type(), field.Address(owner), &field);
      }
    }
    m_out += '}';
  }

  // `field` serves only to name the place in a warning about a non-finite number; list elements
  // pass on the field of their list.
  void Value(const ValueType& type, const void* storage, const FieldInfo* field) {
    switch (type.kind) {
      case ValueKind::None: m_out += "null"; return;
      case ValueKind::Bool: m_out += As<bool>(storage) ? "true" : "false"; return;
      case ValueKind::Int32: Integer(As<int32_t>(storage)); return;
      case ValueKind::Int64: Integer(As<int64_t>(storage)); return;
      case ValueKind::Float: Float(As<float>(storage), field); return;
      case ValueKind::Double: {
        const double v = As<double>(storage);
        // JsonText::Double warns and gives 0.0, so Number gets a finite value either way. Testing
        // first avoids building the description for ordinary numbers.
        Number(std::isfinite(v) ? v : JsonText::Double(v, Describe(field)).get<double>());
        return;
      }
      case ValueKind::String: String(As<std::string>(storage)); return;
      // Enums are written as integers, the form ValueReader::Read expects for them.
      case ValueKind::Enum: Integer(type.getEnum(storage)); return;
      case ValueKind::Vector2: {
        const Vector2& v = As<Vector2>(storage);
        Floats({{"x", v.x}, {"y", v.y}}, field);
        return;
      }
      case ValueKind::Vector3: {
        const Vector3& v = As<Vector3>(storage);
        Floats({{"x", v.x}, {"y", v.y}, {"z", v.z}}, field);
        return;
      }
      case ValueKind::Vector4: {
        const Vector4& v = As<Vector4>(storage);
        Floats({{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}}, field);
        return;
      }
      case ValueKind::Quaternion: {
        const Quaternion& q = As<Quaternion>(storage);
        Floats({{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}}, field);
        return;
      }
      case ValueKind::Color: {
        const Color& c = As<Color>(storage);
        Floats({{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}, field);
        return;
      }
      case ValueKind::Rect: {
        const Rect& r = As<Rect>(storage);
        Floats({{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}}, field);
        return;
      }
      case ValueKind::ObjectRef:
        // The shape of an encoded reference is up to the mapper, so the library writes it out.
        m_out += JsonText::Dump(Reference(type.getRef(storage), m_references));
        return;
      case ValueKind::List: {
        m_out += '[';
        const size_t size = type.listSize(storage);
        for (size_t i = 0; i < size; ++i) {
          if (i > 0) m_out += ',';
          Value(*type.element, type.listAtConst(storage, i), field);
        }
        m_out += ']';
        return;
      }
      case ValueKind::Struct: Instance(*type.structType, storage); return;
      // Event entries hold references and free text, so the whole list takes the value route.
      case ValueKind::EventList:
        m_out += JsonText::Dump(JsonWriter::ValueToJson(type, storage, m_references, field));
        return;
    }
    // Reached only if `kind` is outside the cases above; ValueToJson gives null there too.
    m_out += "null";
  }

 private:
  // What writing one class needs, worked out once per class and call (a save holds many runs of one class).
  struct Layout {
    std::vector<const TypeInfo*> lineage;  // base first
    bool repeatsAFieldName = false;
  };

  // Searches the known layouts by the address of the TypeInfo and works a layout out when a class
  // is first met.
  const Layout& LayoutOf(const TypeInfo& type) {
    for (const auto& [known, layout] : m_layouts) {
      if (known == &type) return layout;
    }
    Layout layout{type.LineageBaseFirst(), false};
    std::vector<const std::string*> names;
    for (const TypeInfo* level : layout.lineage) {
      for (const FieldInfo& field : level->OwnFields()) {
        if (!field.IsSerialized()) continue;
        // Each name is compared with those before it, so four fields take 0 + 1 + 2 + 3 = 6
        // comparisons, once per class. Unserialized fields are left out because they don't reach
        // the text and can't clash there.
        for (const std::string* name : names) layout.repeatsAFieldName |= *name == field.Name();
        // Only the address is kept, so Name() has to return a reference to a lasting string, not a
        // copy.
        names.push_back(&field.Name());
      }
    }
    return m_layouts.emplace_back(&type, std::move(layout)).second;
  }

  template <class T>
  void Integer(T value) {
    // The longest value, -9223372036854775808, takes 20 characters, so the buffer suffices and the
    // error code needs no test. No terminator is written; the returned pointer marks the end.
    char buffer[24];
    m_out.append(buffer, std::to_chars(buffer, buffer + sizeof(buffer), value).ptr);
  }

  // `value` must be finite, which the callers see to. The library's formatter keeps a fraction
  // part on whole numbers, so 3 is written as 3.0, just as its dump does; std::to_chars would
  // write 3 and the two routes would differ.
  void Number(double value) {
    char buffer[64];
    m_out.append(buffer, nlohmann::detail::to_chars(buffer, buffer + sizeof(buffer), value));
  }

  // Going through FloatJson keeps the text short: 0.1f becomes the double 0.1 and is written as
  // 0.1, where plain widening would give 0.10000000149011612.
  void Float(float value, const FieldInfo* field) { Number(FloatJson(value, field).get<double>()); }

  // Names go out without escaping, which works because the callers pass plain literals such as x
  // or width.
  void Floats(std::initializer_list<std::pair<const char*, float>> parts, const FieldInfo* field) {
    m_out += '{';
    bool first = true;
    for (const auto& [name, value] : parts) {
      if (!first) m_out += ',';
      first = false;
      m_out += '"';
      m_out += name;
      m_out += "\":";
      Float(value, field);
    }
    m_out += '}';
  }

  // Printable ASCII without quote or backslash is written as it stands; anything else (escapes, UTF-8 to
  // check) goes through the library's escaping.
  void String(const std::string& text) {
    // The whole string is checked before any of it is appended, so the fallback doesn't leave half
    // a string behind.
    for (const char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x20 || byte >= 0x80 || c == '"' || c == '\\') {
        m_out += JsonText::Dump(Json(text));
        return;
      }
    }
    m_out += '"';
    m_out += text;
    m_out += '"';
  }

  // The caller's string, shared by all the nested calls, which is why the order of the appends is
  // the order of the text.
  std::string& m_out;
  const ReferenceMapper& m_references;
  std::deque<std::pair<const TypeInfo*, Layout>> m_layouts;  // a deque keeps references to its entries
};

}  // namespace

std::string JsonWriter::ToJson(const Object& object, const ReferenceMapper& references) {
  const TypeInfo* type = TypeRegistry::Global().TypeOf(object);
  if (!type) return JsonText::Dump(ToJsonValue(object, references));  // logs the error, writes "{}"
  std::string text;
  text.reserve(4096);
  // The writer is a temporary, so its layouts last for this one call and are shared by everything
  // nested in the object.
  TextWriter(text, references).Instance(*type, type->AddressOf(object));
  return text;
}

// An unregistered class gives an empty object, not null, along with the logged error.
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

// `instance` must be the address that fits `type`; nested classes pass the address of their own
// storage.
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

// Builds the value for one piece of storage, calling itself for list elements and ToJsonValue for
// nested classes. TextWriter also uses it for event lists.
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
      // Each entry gets both members, with null for an empty target; the names are those
      // ValueReader::Calls looks up.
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
