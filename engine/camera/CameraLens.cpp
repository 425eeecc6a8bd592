/*
 * Mixes two lenses or two camera poses by one fraction. The pose mix passes its t on to the lens
 * mix, so place, direction and view change in step. Neither limits t itself; the camera brain
 * passes the blend's weight.
 */
#include "engine/camera/CameraLens.h"

#include "engine/math/Mathf.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

CameraLens CameraLens::Lerp(const CameraLens& a, const CameraLens& b, float t) {
  CameraLens lens;
  lens.fieldOfView = Mathf::LerpUnclamped(a.fieldOfView, b.fieldOfView, t);
  lens.orthographicSize = Mathf::LerpUnclamped(a.orthographicSize, b.orthographicSize, t);
  lens.nearClipPlane = Mathf::LerpUnclamped(a.nearClipPlane, b.nearClipPlane, t);
  lens.farClipPlane = Mathf::LerpUnclamped(a.farClipPlane, b.farClipPlane, t);
  return lens;
}

CameraPose CameraPose::Lerp(const CameraPose& a, const CameraPose& b, float t) {
  CameraPose pose;
  pose.position = Vector3::LerpUnclamped(a.position, b.position, t);
  // Mixing the four components linearly would not keep a unit quaternion or an even turning speed,
  // so rotation takes its own path.
  pose.rotation = Quaternion::Slerp(a.rotation, b.rotation, t);
  pose.lens = CameraLens::Lerp(a.lens, b.lens, t);
  return pose;
}

void CameraLens::Describe(TypeBuilder<CameraLens>& type) {
  type.Name("engine.CameraLens");
  type.Field("fieldOfView", &CameraLens::fieldOfView);
  type.Field("orthographicSize", &CameraLens::orthographicSize);
  type.Field("nearClipPlane", &CameraLens::nearClipPlane);
  type.Field("farClipPlane", &CameraLens::farClipPlane);
}

}  // namespace engine
