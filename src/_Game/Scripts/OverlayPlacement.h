#pragma once
// What the overlay pools share: the main camera's view test and screen point of a world point, placing an
// entry there, and the small texts they write. Nothing here allocates once a string's buffer is warm.
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class OverlayPlacement {
 public:
  // The main camera's screen point (pixels from the bottom-left, depth in z) of a world point, or none
  // when there is no main camera or the point lies behind it or outside the view.
  static std::optional<engine::Vector3> ScreenPoint(const engine::Vector3& world);
  // On an overlay canvas a rectangle's world position is in screen pixels.
  static void PlaceAt(engine::Transform& entry, const engine::Vector3& screenPoint);
  // Names the object prefix + id in decimal, unless it already has that name.
  static void Rename(engine::SceneObject& object, const char* prefix, engine::InstanceId id);
  // The number rounded to a whole one (halves away from zero), in decimal; "0" for a value that isn't finite.
  static std::string WholeNumber(float value);
};
