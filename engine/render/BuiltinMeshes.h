#pragma once
// The built-in meshes, made once and shared. Sizes follow the engines' primitives: a unit cube, a sphere
// of diameter 1, a cylinder and a capsule 2 high and 1 wide (both along y), a 10 x 10 plane facing +y and
// a 1 x 1 quad in the xy plane facing -z (towards a camera that looks along +z).
#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

enum class PrimitiveType { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

class BuiltinMeshes {
 public:
  static std::shared_ptr<const Mesh> Get(PrimitiveType type);
  static const char* Name(PrimitiveType type);
};

}  // namespace engine
