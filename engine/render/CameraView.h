#pragma once
// What one camera contributes to a frame: its matrices, where on the screen it draws and how it clears.
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class CameraClear { Skybox, SolidColor, DepthOnly, Nothing };

struct CameraView {
  Matrix4x4 view;            // world to eye space (GL convention: the eye looks down -z)
  Matrix4x4 projection;      // eye to clip space
  Vector3 position;          // the camera in world space
  Vector3 forward{0, 0, 1};  // world directions of the camera's axes, for camera-facing quads
  Vector3 up{0, 1, 0};
  Vector3 right{1, 0, 0};
  Rect viewport{0, 0, 1, 1}; // normalised: (0, 0, 1, 1) is the whole screen
  CameraClear clear = CameraClear::Skybox;
  Color background{0.19f, 0.30f, 0.47f, 1.0f};
  int cullingMask = ~0;      // layers drawn

  Matrix4x4 ViewProjection() const { return projection * view; }
};

}  // namespace engine
