/*
 * Builds a scene object whose MeshRenderer shows a built-in mesh, naming it after that mesh when
 * the given name is empty.
 */
#include "engine/render/Primitives.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

SceneObject* CreatePrimitive(PrimitiveType type, const std::string& name) {
  SceneObject* object = SceneObject::Create(name.empty() ? BuiltinMeshes::Name(type) : name);
  object->AddComponent<MeshRenderer>()->SetMesh(BuiltinMeshes::Get(type));
  return object;
}

}  // namespace engine
