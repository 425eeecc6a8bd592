#pragma once
// Resources of the running engine, loaded by name from the content folder: the name is the path under
// content/ without extension ("Debug/DebugInterstitial" is content/Debug/DebugInterstitial.json). A
// missing resource is none, silently; a malformed one logs an error and is none. Each resource loads
// once per engine: loading it again gives the same object.
//
// A resource file is a data asset ({"kind": "asset", "type": ..., "fields": {...}}) or a template
// ({"kind": "template", "objects": [...]}, one root object); content/README.md has the format. A
// template's objects are held inactive outside the loaded scenes, so they never wake; instantiate
// them to use them.
#include <cstdint>
#include <string>

namespace engine {

class Object;

class Resources {
 public:
  // A data asset, or a template's root scene object.
  static Object* Load(const std::string& name);
  // The resource as class T: the asset itself, or the template root's first component of class T (or
  // the root itself for T = SceneObject); none when it is something else.
  template <class T>
  static T* Load(const std::string& name);

  // The object (or component) with this local id inside a template (0: the resource itself).
  static Object* Find(const std::string& name, int64_t localId);
  // The name (and local id inside a template) a loaded resource object came from.
  static bool NameOf(const Object& object, std::string& name, int64_t& localId);
  // The full path of a resource file of another kind (a sound, a font), or "" when there is none.
  static std::string FilePath(const std::string& name, const std::string& extension);
};

}  // namespace engine

#include "engine/core/SceneObject.h"

namespace engine {
template <class T>
T* Resources::Load(const std::string& name) {
  Object* found = Load(name);
  if (!found) return nullptr;
  if (T* exact = dynamic_cast<T*>(found)) return exact;
  if constexpr (std::is_base_of_v<Component, T>) {
    if (auto* root = dynamic_cast<SceneObject*>(found)) return root->GetComponent<T>();
  }
  return nullptr;
}
}  // namespace engine
