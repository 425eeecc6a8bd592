/*
 * Builds, converts, prints and compares tagged generic values. A kind tag says how to read the
 * rest: simple values and references sit in one variant, while lists and structs keep their
 * children in separate vectors, so printing and comparing recurse through them. Enums use the
 * variant's int32 slot just as plain integers do, and the tag tells the two apart. Numeric
 * conversion widens the source to int64 or double and hands it to one of two helpers, which check
 * the target's range before narrowing.
 */
#include "engine/reflect/Value.h"

#include <cmath>
#include <limits>

#include "engine/reflect/NumberText.h"

namespace engine {
namespace {

// Whole-number doubles in the int64 range, the only ones that convert to integers.
bool WholeInRange(double v, double low, double high) {
  return std::isfinite(v) && std::trunc(v) == v && v >= low && v <= high;
}

// Integer and enum sources arrive widened to int64, so one range check per narrow target is
// enough: 3000000000 is above 2147483647 and gives nothing for Int32 or Enum. Target kinds that
// are neither numbers nor enums fall to the default and give nothing.
std::optional<Value> FromInteger(int64_t v, ValueKind kind, const std::string& typeName) {
  switch (kind) {
    case ValueKind::Int32:
      if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
      return Value(static_cast<int32_t>(v));
    case ValueKind::Enum:
      if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
      return Value::Enum(static_cast<int32_t>(v), typeName);
    case ValueKind::Int64: return Value(v);
    case ValueKind::Float: return Value(static_cast<float>(v));
    case ValueKind::Double: return Value(static_cast<double>(v));
    default: return std::nullopt;
  }
}

// A real becomes an integer only when it is whole: 2.0 gives 2, 2.5 gives nothing. The range test
// has to come before the cast, because casting an out-of-range double to an integer is undefined
// behaviour.
std::optional<Value> FromReal(double v, ValueKind kind) {
  switch (kind) {
    case ValueKind::Int32:
      if (!WholeInRange(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())) return std::nullopt;
      return Value(static_cast<int32_t>(v));
    case ValueKind::Enum:
      if (!WholeInRange(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())) return std::nullopt;
      return Value::Enum(static_cast<int32_t>(v));
    case ValueKind::Int64:
      // 2^63 itself is not representable, so the upper bound is exclusive.
      if (!WholeInRange(v, -9223372036854775808.0, 9223372036854774784.0)) return std::nullopt;
      return Value(static_cast<int64_t>(v));
    case ValueKind::Float:
      // NaN and the infinities skip the range test and carry over, since float has them too.
      if (std::isfinite(v) && !FitsFloat(v)) return std::nullopt;
      return Value(static_cast<float>(v));
    case ValueKind::Double: return Value(v);
    default: return std::nullopt;
  }
}

std::string Join(const std::vector<float>& parts) {
  std::string out = "(";
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += ", ";
    out += ShortestText(parts[i]);
  }
  return out + ")";
}

}  // namespace

Value Value::Enum(int32_t v, std::string typeName) {
  Value out;
  out.m_kind = ValueKind::Enum;
  // Held as int32_t, like an Int32 value; Get() checks the kind, so AsInt32 on an enum gives 0.
  out.m_scalar = v;
  out.m_typeName = std::move(typeName);
  return out;
}

Value Value::Reference(Object* object) {
  Value out;
  out.m_kind = ValueKind::ObjectRef;
  // A null object still gives kind ObjectRef, so the result is unequal to a None value.
  out.m_scalar = Ref<Object>(object);
  return out;
}

Value Value::List(std::vector<Value> items) {
  Value out;
  out.m_kind = ValueKind::List;
  out.m_items = std::move(items);
  return out;
}

Value Value::Struct(std::string typeName, std::vector<Member> members) {
  Value out;
  out.m_kind = ValueKind::Struct;
  out.m_typeName = std::move(typeName);
  out.m_members = std::move(members);
  return out;
}

const std::string& Value::AsString() const {
  // Static, so the reference returned for a non-string value outlives the call.
  static const std::string empty;
  const std::string* s = std::get_if<std::string>(&m_scalar);
  return s ? *s : empty;
}

Object* Value::AsObject() const {
  const Ref<Object>* r = std::get_if<Ref<Object>>(&m_scalar);
  return r ? r->Get() : nullptr;
}

// Scans in member order and returns the first match. The pointer goes into this value's own
// vector, so it dies with the value.
const Value* Value::FindMember(const std::string& name) const {
  for (const Member& m : m_members) {
    if (m.first == name) return &m.second;
  }
  return nullptr;
}

// Converting to the same kind copies the whole value, type name included; a number turned into an
// enum gets an empty type name.
std::optional<Value> Value::ConvertTo(ValueKind kind) const {
  if (kind == m_kind) return *this;
  switch (m_kind) {
    case ValueKind::Int32: return FromInteger(AsInt32(), kind, "");
    case ValueKind::Int64: return FromInteger(AsInt64(), kind, "");
    case ValueKind::Enum:
      if (kind == ValueKind::Float || kind == ValueKind::Double) return std::nullopt;
      return FromInteger(AsEnum(), kind, "");
    case ValueKind::Float: return FromReal(AsFloat(), kind);
    case ValueKind::Double: return FromReal(AsDouble(), kind);
    default: return std::nullopt;
  }
}

std::string Value::ToString() const {
  switch (m_kind) {
    case ValueKind::None: return "none";
    case ValueKind::Bool: return AsBool() ? "True" : "False";
    case ValueKind::Int32: return std::to_string(AsInt32());
    case ValueKind::Int64: return std::to_string(AsInt64());
    case ValueKind::Enum: return std::to_string(AsEnum());
    case ValueKind::Float: return ShortestText(AsFloat());
    case ValueKind::Double: return ShortestText(AsDouble());
    case ValueKind::String: return AsString();
    case ValueKind::Vector2: { const Vector2 v = AsVector2(); return Join({v.x, v.y}); }
    case ValueKind::Vector3: { const Vector3 v = AsVector3(); return Join({v.x, v.y, v.z}); }
    case ValueKind::Vector4: { const Vector4 v = AsVector4(); return Join({v.x, v.y, v.z, v.w}); }
    case ValueKind::Quaternion: { const Quaternion q = AsQuaternion(); return Join({q.x, q.y, q.z, q.w}); }
    case ValueKind::Color: { const Color c = AsColor(); return "RGBA" + Join({c.r, c.g, c.b, c.a}); }
    case ValueKind::Rect: { const Rect r = AsRect(); return Join({r.x, r.y, r.width, r.height}); }
    case ValueKind::ObjectRef: {
      const Object* o = AsObject();
      return o ? o->Name() : "none";
    }
    case ValueKind::List: {
      std::string out = "[";
      for (size_t i = 0; i < m_items.size(); ++i) out += (i > 0 ? ", " : "") + m_items[i].ToString();
      return out + "]";
    }
    case ValueKind::Struct: {
      std::string out = "{";
      for (size_t i = 0; i < m_members.size(); ++i) {
        out += (i > 0 ? ", " : "") + m_members[i].first + ": " + m_members[i].second.ToString();
      }
      return out + "}";
    }
    case ValueKind::EventList: return "events";
  }
  return "";
}

// Kinds must match first, so Int32 1 and Int64 1 differ. Enums compare by number alone, ignoring
// the type name, while structs compare their type name and their members in order.
bool operator==(const Value& a, const Value& b) {
  if (a.m_kind != b.m_kind) return false;
  switch (a.m_kind) {
    case ValueKind::List: return a.m_items == b.m_items;
    case ValueKind::Struct: return a.m_typeName == b.m_typeName && a.m_members == b.m_members;
    // Compares the objects as they resolve now, so two references that both resolve to null are
    // equal.
    case ValueKind::ObjectRef: return a.AsObject() == b.AsObject();
    default: return a.m_scalar == b.m_scalar;
  }
}

}  // namespace engine
