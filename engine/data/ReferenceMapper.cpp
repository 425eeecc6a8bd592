/*
 * Translates between objects and their JSON references by way of the loaded resources: encoding
 * looks up the name an object was loaded under, decoding finds or loads the named resource.
 * FitToType is a separate step that swaps an object for a related one a field accepts.
 */
#include "engine/data/ReferenceMapper.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FileSystem.h"
#include "engine/data/JsonText.h"
#include "engine/data/Path.h"
#include "engine/data/Resources.h"
#include "engine/reflect/ValueType.h"

namespace engine {

Json ReferenceMapper::Encode(const Object& object) const {
  std::string name;
  int64_t localId = 0;
  if (!Resources::NameOf(object, name, localId)) return nullptr;
  Json out = Json::object();
  out["resource"] = name;
  // Id 0 stands for the resource itself and is left out; Decode reads a missing id back as 0.
  if (localId != 0) out["id"] = localId;
  return out;
}

bool ReferenceMapper::Decode(const Json& reference, Object*& out) const {
  out = nullptr;
  if (!reference.is_object()) return false;
  const Json* resource = JsonText::Member(reference, "resource");
  const Json* id = JsonText::Member(reference, "id");
  if (id && !id->is_number_integer()) return false;
  // So {"id": 7} is well formed but reads as none, while {} is malformed.
  if (!resource) return id != nullptr;  // a local id means nothing here
  if (!resource->is_string()) return false;
  const int64_t localId = id ? id->get<int64_t>() : 0;
  const std::string& name = resource->get<std::string>();
  // May load the file. The store logs malformed files itself but stays silent about absent ones,
  // which is why only those are reported below.
  out = Resources::Find(name, localId);
  // The file still reads (the reference is none), but content pointing at a file that isn't there is
  // broken and must say which.
  if (!out && localId == 0 && Resources::FilePath(name, ".json").empty()) {
    Log::Error("The resource " + name + " (" + Path::Combine(FileSystem::ContentFolder(), name + ".json") +
               ") is missing; the reference to it reads as none");
  }
  return true;
}

Object* ReferenceMapper::FitToType(Object* object, const ValueType& type) {
  if (!object || type.acceptsRef(object)) return object;
  if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
    for (Component* c : sceneObject->Components()) {
      if (type.acceptsRef(c)) return c;
    }
    return nullptr;
  }
  // A component is exchanged only for its host, not for a sibling: a field that wants another
  // component of the same object gets null.
  if (auto* component = dynamic_cast<Component*>(object)) {
    Object* host = &component->GetSceneObject();
    if (type.acceptsRef(host)) return host;
  }
  return nullptr;
}

const ReferenceMapper& ResourceReferences() {
  // One shared instance, made on first use; the class has no fields, so sharing it carries no
  // state between callers.
  static const ReferenceMapper mapper;
  return mapper;
}

}  // namespace engine
