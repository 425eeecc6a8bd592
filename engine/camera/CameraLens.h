#pragma once
// What a virtual camera asks of the rendering camera's lens, and the pose a camera brain outputs.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

template <class T>
class TypeBuilder;

struct CameraLens {
  float fieldOfView = 60.0f;      // vertical, degrees, in (0, 179]
  float orthographicSize = 5.0f;  // half the view height in world units, for orthographic cameras
  float nearClipPlane = 0.1f;
  float farClipPlane = 5000.0f;

  // Each field linearly from a to b.
  static CameraLens Lerp(const CameraLens& a, const CameraLens& b, float t);
  static void Describe(TypeBuilder<CameraLens>& type);
};

struct CameraPose {
  Vector3 position;
  Quaternion rotation;
  CameraLens lens;

  // Position and lens linearly, rotation along the shorter arc.
  static CameraPose Lerp(const CameraPose& a, const CameraPose& b, float t);
};

}  // namespace engine
