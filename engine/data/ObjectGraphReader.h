#pragma once
// Builds the objects of a scene or template document (content/README.md has the format): objects with
// name, layer, active flag, parent and local pose; components with their class, enabled flag and
// serialized fields, read after every object exists so references between them resolve. Wakes are
// batched and run at the end (managers first, by execution order). All or nothing: on failure every
// object made is destroyed before anything woke, and `error` says why.
#include <string>

#include "engine/data/Json.h"
#include "engine/data/ObjectGraph.h"

namespace engine {

class Scene;
class Transform;

class ObjectGraphReader {
 public:
  // Roots go to the root of `scene`, or under `parent` when one is given (in its scene).
  static bool Build(const Json& document, Scene* scene, Transform* parent, ObjectGraph& out, std::string& error);
  // The document's "kind" when present must be `kind`.
  static bool CheckKind(const Json& document, const std::string& kind, std::string& error);
};

}  // namespace engine
