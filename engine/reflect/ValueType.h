#pragma once
// How a C++ value of one field kind is laid out and reached: the kind, a display name and, for the kinds
// that need them, the functions that read and write the storage. One per C++ type, made by ValueTypeOf<T>()
// (ValueTypeOf.h) and never destroyed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/reflect/PersistentCall.h"
#include "engine/reflect/ValueKind.h"

namespace engine {

class EnumInfo;
class Object;
class TypeInfo;

struct ValueType {
  ValueKind kind = ValueKind::None;
  // Display name: "Int", "Float", "Bool", "String", "Vector3"…, the qualified name of an enum or struct,
  // "List<Int>" for lists.
  std::string name;
  const std::type_info* cppType = nullptr;

  // Enum: the storage as a 32-bit integer. The enum's names, when registered, come from EnumType().
  int32_t (*getEnum)(const void* storage) = nullptr;
  void (*setEnum)(void* storage, int32_t value) = nullptr;

  // Struct: the registered plain class held by value.
  const TypeInfo* structType = nullptr;

  // ObjectRef: the referenced C++ class, and the storage as an object pointer. Setting an object that
  // is not of the referenced class fails and leaves the storage alone.
  const std::type_info* refTarget = nullptr;
  Object* (*getRef)(const void* storage) = nullptr;
  bool (*setRef)(void* storage, Object* object) = nullptr;
  bool (*acceptsRef)(const Object* object) = nullptr;

  // List: the element type and the vector's size, resize (new elements start from their defaults) and
  // element addresses.
  const ValueType* element = nullptr;
  size_t (*listSize)(const void* storage) = nullptr;
  void (*listResize)(void* storage, size_t size) = nullptr;
  void* (*listAt)(void* storage, size_t index) = nullptr;
  const void* (*listAtConst)(const void* storage, size_t index) = nullptr;

  // EventList: the designer-bound entries (target, method name) and the event's argument count.
  int eventArgumentCount = 0;
  std::vector<PersistentCall> (*getCalls)(const void* storage) = nullptr;
  void (*setCalls)(void* storage, const std::vector<PersistentCall>& calls) = nullptr;

  // The registered enum of this type, or null when the enum was never registered.
  const EnumInfo* EnumType() const;
  // The registered class of the referenced objects, or null when it was never registered.
  const TypeInfo* RefTargetType() const;
};

// The descriptor of a C++ type (defined in ValueTypeOf.h).
template <class T>
const ValueType& ValueTypeOf();

}  // namespace engine
