#pragma once
// Writes object hierarchies as a scene or template document (content/README.md has the format). Objects
// and components get local ids in depth-first order; references inside the written hierarchies use
// them, others use resource names, and anything else is written as none.
#include <string>
#include <vector>

#include "engine/data/Json.h"

namespace engine {

class SceneObject;

class ObjectGraphWriter {
 public:
  static Json Write(const std::vector<SceneObject*>& roots, const std::string& kind);
};

}  // namespace engine
