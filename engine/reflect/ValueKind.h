#pragma once
// The kinds of value a registered field, parameter or list element can hold.
#include <cstdint>

namespace engine {

enum class ValueKind : uint8_t {
  None,
  Bool,
  Int32,
  Int64,
  Float,
  Double,
  String,
  Enum,        // stored as a 32-bit integer
  Vector2,
  Vector3,
  Vector4,
  Quaternion,
  Color,
  Rect,
  ObjectRef,   // a weak reference to an engine object (scene object, component, data asset)
  List,        // std::vector of any of these
  Struct,      // a registered plain class held by value
  EventList,   // a designer-bound event list: (target, method name) entries
};

// "Int32", "Vector3"… for logs.
const char* ValueKindName(ValueKind kind);

}  // namespace engine
