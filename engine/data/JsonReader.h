#pragma once
// Reads JSON into registered objects. The overwrite reader changes only the serialized fields named in
// the text and ignores members the class doesn't have; an array replaces a list, its elements starting
// from their type's defaults; an object overwrites a nested class or vector member by member. It is all
// or nothing: malformed text, a member of the wrong JSON type or a number that doesn't fit its field
// (a fraction for an integer, a value out of range) changes nothing and returns false with the reason.
// Input is untrusted: nothing throws. These functions don't log; their callers decide how to report.
#include <string>

#include "engine/data/Json.h"
#include "engine/data/ReferenceMapper.h"

namespace engine {

class DataAsset;
class Object;
class TypeInfo;
struct ValueType;

class JsonReader {
 public:
  static bool Overwrite(const std::string& text, Object& object, const ReferenceMapper& references = ResourceReferences(),
                        std::string* error = nullptr);
  static bool Overwrite(const Json& json, Object& object, const ReferenceMapper& references, std::string* error);
  // An instance of a registered class at `instance` (a plain class, or an object's address for `type`).
  static bool Overwrite(const Json& json, const TypeInfo& type, void* instance, const ReferenceMapper& references,
                        std::string* error);
  // One value into storage of `type`, all or nothing.
  static bool ReadValue(const Json& json, const ValueType& type, void* storage, const ReferenceMapper& references,
                        std::string* error);

  // A new data asset of class `type` read from the text and woken; null (nothing left behind) on failure.
  static DataAsset* CreateAsset(const std::string& text, const TypeInfo& type,
                                const ReferenceMapper& references = ResourceReferences(), std::string* error = nullptr);
  template <class T>
  static T* CreateAsset(const std::string& text, std::string* error = nullptr);
};

}  // namespace engine

#include "engine/reflect/TypeRegistry.h"

namespace engine {
template <class T>
T* JsonReader::CreateAsset(const std::string& text, std::string* error) {
  return static_cast<T*>(CreateAsset(text, TypeRegistry::Global().Register<T>(), ResourceReferences(), error));
}
}  // namespace engine
