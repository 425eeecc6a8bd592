#pragma once
// Scene objects showing a built-in mesh with the default material, as the engines' CreatePrimitive makes.
#include <string>

#include "engine/render/BuiltinMeshes.h"

namespace engine {

class SceneObject;

// Creates an object named after the primitive (or `name`) at the root of the active scene.
SceneObject* CreatePrimitive(PrimitiveType type, const std::string& name = "");

}  // namespace engine
