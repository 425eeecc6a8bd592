#pragma once
// What the overlay pools share: the main camera's view test and screen point of a world point, placing an
// entry there, and the small texts they write. Every owner asks every frame, so the main camera and its
// matrices are taken once a frame (again when the camera moves meanwhile), and nothing here allocates.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
}  // namespace engine

class OverlayPlacement {
 public:
  // A screen point as last worked out for one overlay entry, with the world point and the view it came
  // from. Most owners and the camera stand still from one frame to the next.
  struct RememberedScreenPoint {
    uint64_t viewGeneration = 0;  // 0: nothing remembered
    engine::Vector3 world;
    std::optional<engine::Vector3> screenPoint;
  };

  // The main camera's screen point (pixels from the bottom-left, depth in z) of a world point, or none
  // when there is no main camera or the point lies behind it or outside the view.
  static std::optional<engine::Vector3> ScreenPoint(const engine::Vector3& world);
  // The same, answered from `remembered` when it was worked out for the same world point (bit for bit) in
  // a view with the same matrices and pixel size, and remembered there otherwise; read in place, valid
  // until `remembered` is asked again. Inline: every owner asks every frame, and most of them stand still.
  static const std::optional<engine::Vector3>& ScreenPoint(const engine::Vector3& world,
                                                          RememberedScreenPoint& remembered) {
    const View* view = CurrentView();
    if (!view) return s_noScreenPoint;
    if (remembered.viewGeneration == view->generation && std::memcmp(&remembered.world, &world, sizeof world) == 0) {
      return remembered.screenPoint;
    }
    return Remember(*view, world, remembered);
  }
  // On an overlay canvas a rectangle's world position is in screen pixels. Unmoved entries (pieces on the
  // board that rides the camera) keep their world pose and their layout.
  static void PlaceAt(engine::Transform& entry, const engine::Vector3& screenPoint) {
    if (entry.Position() != screenPoint) entry.SetPosition(screenPoint);
  }
  // Names the object prefix + id in decimal, unless it already has that name.
  static void Rename(engine::SceneObject& object, const char* prefix, engine::InstanceId id);
  // The number rounded to a whole one (halves away from zero), in decimal; "0" for a value that isn't finite.
  static std::string WholeNumber(float value);

 private:
  // The local pose of a transform without a parent, which is all its world matrix is made of.
  struct RootPose {
    engine::Vector3 position;
    engine::Quaternion rotation;
    engine::Vector3 scale;
  };
  static_assert(sizeof(RootPose) == 10 * sizeof(float), "compared bit for bit: it has no padding");
  // The main camera's view of this frame.
  struct View {
    engine::Ref<engine::Camera> camera;
    int64_t frame = -1;
    uint64_t poseVersion = 0;
    engine::Matrix4x4 worldToCamera;
    // What worldToCamera was made from without an override: a root camera's local pose, else the camera's
    // world matrix.
    bool rootPoseKnown = false;
    RootPose rootPose;
    bool cameraWorldKnown = false;
    engine::Matrix4x4 cameraWorld;
    // The lens the projection was made from, once made.
    bool lensKnown = false;
    engine::Camera::Lens lens;
    engine::Matrix4x4 projection;
    float pixelWidth = 0.0f;
    float pixelHeight = 0.0f;
    // Moves whenever the matrices or the pixel size may have changed: a screen point is a function of the
    // world point and these alone, so one worked out under the same generation holds.
    uint64_t generation = 0;
  };
  // The main camera's view of this frame; null when there is no main camera. Within a frame the view holds
  // while its camera lives and has not moved.
  static const View* CurrentView() {
    const int64_t frame = engine::Time::FrameCount();
    engine::Camera* camera = s_view.frame == frame ? s_view.camera.Get() : nullptr;
    if (camera && camera->GetTransform().PoseVersion() == s_view.poseVersion) return &s_view;
    return MakeView(s_view, camera, frame);
  }
  // Works out the view of this frame from `camera` (null: the main camera), or null without one.
  static const View* MakeView(View& view, engine::Camera* camera, int64_t frame);
  // Sets the view's world-to-camera matrix from the camera; true when it may have changed. The camera
  // mostly stands still from frame to frame, so the matrix (an inverse) is made again only when the
  // camera's world matrix changed.
  static bool UpdateWorldToCamera(const engine::Camera& camera, View& view);
  // The same for a camera without a parent, keyed on its local pose.
  static bool UpdateWorldToRootCamera(const engine::Camera& camera, View& view);
  // Sets the view's projection from the camera's lens; true when it changed. The lens nearly never
  // changes, so the matrix is made again only when it did.
  static bool UpdateProjection(const engine::Camera& camera, View& view);
  // The view's screen point of a world point.
  static std::optional<engine::Vector3> ScreenPointIn(const View& view, const engine::Vector3& world);
  // Works out the screen point of `world` in `view` and remembers it.
  static const std::optional<engine::Vector3>& Remember(const View& view, const engine::Vector3& world,
                                                        RememberedScreenPoint& remembered);

  static View s_view;
  static inline const std::optional<engine::Vector3> s_noScreenPoint;
};

// Defined after the class: the view's member defaults are only usable once the class is complete.
inline OverlayPlacement::View OverlayPlacement::s_view;
