#include "_Game/Scripts/OverlayPlacement.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

std::optional<engine::Vector3> OverlayPlacement::ScreenPoint(const engine::Vector3& world) {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return std::nullopt;
  const engine::Vector3 viewport = camera->WorldToViewportPoint(world);
  if (viewport.z < 0.0f || viewport.x < 0.0f || viewport.x > 1.0f || viewport.y < 0.0f || viewport.y > 1.0f) {
    return std::nullopt;
  }
  return camera->WorldToScreenPoint(world);
}

void OverlayPlacement::PlaceAt(engine::Transform& entry, const engine::Vector3& screenPoint) {
  entry.SetPosition(screenPoint);
}

void OverlayPlacement::Rename(engine::SceneObject& object, const char* prefix, engine::InstanceId id) {
  // prefix + a 32-bit number stays within the string's own buffer: no allocation.
  std::string name = prefix;
  name += std::to_string(id);
  if (object.Name() != name) object.SetName(name);
}

std::string OverlayPlacement::WholeNumber(float value) {
  if (!std::isfinite(value)) return "0";
  return std::to_string(std::llround(value));
}
