/*
 * Adds the animation enum and the described structs and classes to the global type registry, each
 * element type ahead of the type whose fields hold it.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterAnimTypes() {
  TypeRegistry& registry = TypeRegistry::Global();
  registry.RegisterEnum<AnimatorParameterType>(
      "engine.AnimatorParameterType", {{"Float", 0}, {"Int", 1}, {"Bool", 2}, {"Trigger", 3}});
  registry.Register<Keyframe>();
  registry.Register<AnimationCurve>();
  registry.Register<AnimatorParameter>();
  registry.Register<Animator>();
}

}  // namespace engine
