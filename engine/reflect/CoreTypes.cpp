/*
 * Describes SceneObject and Transform to the global type registry, with the methods that can be
 * called on them by name. The strings given here are what lookups match, so an event entry holding
 * an old name stops resolving when one is changed.
 */
#include "engine/reflect/CoreTypes.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

void DescribeSceneObject(TypeBuilder<SceneObject>& type) {
  type.Name("engine.SceneObject").Abstract();  // made by the engine, never by a factory
  type.Method("SetActive", &SceneObject::SetActive).Params({"active"});
  type.Method("SetLayer", &SceneObject::SetLayer).Params({"layer"});
}

void DescribeTransform(TypeBuilder<Transform>& type) {
  type.Name("engine.Transform").Abstract();  // every object has one already
  type.Method("SetAsFirstSibling", &Transform::SetAsFirstSibling);
  type.Method("SetAsLastSibling", &Transform::SetAsLastSibling);
  type.Method("SetSiblingIndex", &Transform::SetSiblingIndex).Params({"index"});
}

}  // namespace

// ResolvePersistentCall gives up with a warning on a target whose type the registry doesn't know,
// so this has to run before such entries are resolved.
void RegisterCoreTypes() {
  TypeRegistry& registry = TypeRegistry::Global();
  registry.Register<SceneObject>(&DescribeSceneObject);
  registry.Register<Transform>(&DescribeTransform);
}

}  // namespace engine
