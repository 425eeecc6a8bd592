#pragma once
// Writes registered objects as JSON: the serialized fields, root class first, in declaration order;
// enums as integers; floats as the shortest text that reads back to the same 32-bit value; vectors,
// quaternions, colours and rects as objects of their components; nested plain classes as objects;
// lists as arrays; references through a ReferenceMapper; designer-bound event lists as arrays of
// {"target": reference, "method": name}. Compact, UTF-8 (invalid bytes become U+FFFD), never throws.
#include <string>

#include "engine/data/Json.h"
#include "engine/data/ReferenceMapper.h"

namespace engine {

class FieldInfo;
class Object;
class TypeInfo;
struct ValueType;

class JsonWriter {
 public:
  // "{}" (with an error logged) for an object whose class is not registered.
  static std::string ToJson(const Object& object, const ReferenceMapper& references = ResourceReferences());
  static Json ToJsonValue(const Object& object, const ReferenceMapper& references = ResourceReferences());
  // An instance of a registered class at `instance`.
  static Json ToJsonValue(const TypeInfo& type, const void* instance, const ReferenceMapper& references);
  // One value held in storage of `type`; `field`, when given, names it in warnings.
  static Json ValueToJson(const ValueType& type, const void* storage, const ReferenceMapper& references,
                          const FieldInfo* field = nullptr);
};

}  // namespace engine
