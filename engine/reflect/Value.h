#pragma once
// A value of any field kind, for generic reads, writes and conversions (the inspector, method invocation by
// name, remote configuration, tests). Lists hold values; structs hold (field name, value) members in order.
// JSON and cloning work on field addresses directly and never build these.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/reflect/ValueKind.h"

namespace engine {

class Value {
 public:
  using Member = std::pair<std::string, Value>;

  Value() = default;
  Value(bool v) : m_kind(ValueKind::Bool), m_scalar(v) {}
  Value(int32_t v) : m_kind(ValueKind::Int32), m_scalar(v) {}
  Value(int64_t v) : m_kind(ValueKind::Int64), m_scalar(v) {}
  Value(float v) : m_kind(ValueKind::Float), m_scalar(v) {}
  Value(double v) : m_kind(ValueKind::Double), m_scalar(v) {}
  Value(std::string v) : m_kind(ValueKind::String), m_scalar(std::move(v)) {}
  Value(const char* v) : Value(std::string(v ? v : "")) {}
  Value(const Vector2& v) : m_kind(ValueKind::Vector2), m_scalar(v) {}
  Value(const Vector3& v) : m_kind(ValueKind::Vector3), m_scalar(v) {}
  Value(const Vector4& v) : m_kind(ValueKind::Vector4), m_scalar(v) {}
  Value(const Quaternion& v) : m_kind(ValueKind::Quaternion), m_scalar(v) {}
  Value(const Color& v) : m_kind(ValueKind::Color), m_scalar(v) {}
  Value(const Rect& v) : m_kind(ValueKind::Rect), m_scalar(v) {}

  // An enumeration value; `typeName` is the enum's qualified name, when known.
  static Value Enum(int32_t v, std::string typeName = "");
  // A reference (an absent one when `object` is null).
  static Value Reference(Object* object);
  static Value List(std::vector<Value> items);
  static Value Struct(std::string typeName, std::vector<Member> members);

  ValueKind Kind() const { return m_kind; }
  bool IsNone() const { return m_kind == ValueKind::None; }
  // The enum or struct type's qualified name (empty for other kinds).
  const std::string& TypeName() const { return m_typeName; }

  // Exact accessors: each returns the type's zero value when the kind differs.
  bool AsBool() const { return Get<bool>(); }
  int32_t AsInt32() const { return Get<int32_t>(); }
  int64_t AsInt64() const { return Get<int64_t>(); }
  float AsFloat() const { return Get<float>(); }
  double AsDouble() const { return Get<double>(); }
  int32_t AsEnum() const { return m_kind == ValueKind::Enum ? std::get<int32_t>(m_scalar) : 0; }
  const std::string& AsString() const;
  Vector2 AsVector2() const { return Get<Vector2>(); }
  Vector3 AsVector3() const { return Get<Vector3>(); }
  Vector4 AsVector4() const { return Get<Vector4>(); }
  Quaternion AsQuaternion() const { return Get<Quaternion>(); }
  Color AsColor() const { return Get<Color>(); }
  Rect AsRect() const { return Get<Rect>(); }
  // The referenced object, or null when absent or destroyed.
  Object* AsObject() const;
  const std::vector<Value>& Items() const { return m_items; }
  const std::vector<Member>& Members() const { return m_members; }
  // A struct member by field name, or null.
  const Value* FindMember(const std::string& name) const;

  // The same value as another kind, or nothing when it can't be represented exactly: integers and enums
  // convert among themselves and to floats within range, floats to integers only when whole and in
  // range, double to float only when finite within float range. Strings, bools, vectors, references,
  // lists and structs convert only to their own kind.
  std::optional<Value> ConvertTo(ValueKind kind) const;

  // Culture-invariant text for logs and the inspector ("1.5", "(1, 2, 3)", "[1, 2]").
  std::string ToString() const;

  friend bool operator==(const Value& a, const Value& b);

 private:
  template <class T>
  T Get() const {
    if (const T* v = std::get_if<T>(&m_scalar); v && m_kind != ValueKind::Enum) return *v;
    return T{};
  }

  using Scalar = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, Vector2, Vector3,
                              Vector4, Quaternion, Color, Rect, Ref<Object>>;
  ValueKind m_kind = ValueKind::None;
  Scalar m_scalar;
  std::string m_typeName;
  std::vector<Value> m_items;
  std::vector<Member> m_members;
};

}  // namespace engine
