#pragma once
// How references to engine objects are written to and read from JSON. A reference is `null` or an object:
//   {"resource": "Menus/Win"}            a resource (a data asset, or a template's root object)
//   {"resource": "Menus/Win", "id": 7}   the object or component with local id 7 inside that template
//   {"id": 7}                            the object or component with local id 7 in the same file
// Saves and plain assets use resource names only; scene and template files add their local ids.
#include "engine/data/Json.h"

namespace engine {

class Object;
struct ValueType;

class ReferenceMapper {
 public:
  virtual ~ReferenceMapper() = default;
  // JSON naming `object`; null when it can't be named from a file.
  virtual Json Encode(const Object& object) const;
  // The object a JSON reference (not null) names, or null when nothing by that name exists. False
  // when the reference is malformed.
  virtual bool Decode(const Json& reference, Object*& out) const;

  // The reference fitted to a field's class: the object itself, else (for a scene object) its first
  // component of that class, else (for a component) its scene object; null when none fits.
  static Object* FitToType(Object* object, const ValueType& type);
};

// The mapper that knows resource names only.
const ReferenceMapper& ResourceReferences();

}  // namespace engine
