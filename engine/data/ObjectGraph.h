#pragma once
// The objects built from one scene or template file: its root objects in file order, and every object
// and component that has a local id.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

struct ObjectGraph {
  std::vector<SceneObject*> roots;
  std::unordered_map<int64_t, Ref<Object>> byId;
};

}  // namespace engine
