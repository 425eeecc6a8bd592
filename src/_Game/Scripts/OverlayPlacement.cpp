#include "_Game/Scripts/OverlayPlacement.h"

#include <cmath>
#include <cstring>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector4.h"

namespace {

template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Every part of the lens is compared: this stops the build when the lens grows, so a new part is not left out.
static_assert(sizeof(engine::Camera::Lens) == 6 * sizeof(float), "SameLens compares every part of the lens");

bool SameLens(const engine::Camera::Lens& a, const engine::Camera::Lens& b) {
  return a.orthographic == b.orthographic && SameBits(a.fieldOfView, b.fieldOfView) &&
         SameBits(a.orthographicSize, b.orthographicSize) && SameBits(a.nearClipPlane, b.nearClipPlane) &&
         SameBits(a.farClipPlane, b.farClipPlane) && SameBits(a.aspect, b.aspect);
}

}  // namespace

const OverlayPlacement::View* OverlayPlacement::MakeView(View& view, engine::Camera* camera, int64_t frame) {
  if (!camera) camera = engine::Camera::Main();
  if (!camera) return nullptr;
  view.camera = camera;
  view.frame = frame;
  view.poseVersion = camera->GetTransform().PoseVersion();
  // Both updates run: each keeps its own part of the view.
  const bool matricesChanged = UpdateWorldToCamera(*camera, view) | UpdateProjection(*camera, view);
  const float pixelWidth = static_cast<float>(camera->PixelWidth());
  const float pixelHeight = static_cast<float>(camera->PixelHeight());
  const bool changed = view.generation == 0 || matricesChanged || !SameBits(pixelWidth, view.pixelWidth) ||
                       !SameBits(pixelHeight, view.pixelHeight);
  view.pixelWidth = pixelWidth;
  view.pixelHeight = pixelHeight;
  if (changed) ++view.generation;
  return &view;
}

bool OverlayPlacement::UpdateWorldToCamera(const engine::Camera& camera, View& view) {
  if (camera.HasWorldToCameraOverride()) {
    const engine::Matrix4x4 worldToCamera = camera.WorldToCameraMatrix();
    view.rootPoseKnown = false;
    view.cameraWorldKnown = false;
    if (SameBits(worldToCamera, view.worldToCamera)) return false;
    view.worldToCamera = worldToCamera;
    return true;
  }
  // Without an override the matrix is the depth-flipped inverse of the camera's world matrix and nothing
  // else, so the same world matrix bit for bit gives the same matrix bit for bit, whichever camera it is.
  const engine::Transform& eye = camera.GetTransform();
  if (!eye.Parent()) return UpdateWorldToRootCamera(camera, view);
  view.rootPoseKnown = false;
  const engine::Matrix4x4 world = eye.LocalToWorldMatrix();
  if (view.cameraWorldKnown && SameBits(world, view.cameraWorld)) return false;
  view.worldToCamera = camera.WorldToCameraMatrix();
  view.cameraWorld = world;
  view.cameraWorldKnown = true;
  return true;
}

bool OverlayPlacement::UpdateWorldToRootCamera(const engine::Camera& camera, View& view) {
  // A root's world matrix is the product of its local position, rotation and scale alone, so the same
  // three bit for bit give the same world matrix. The camera rig poses the camera every frame, mostly
  // where it was: comparing the pose spares working out the world matrix only to find it the same.
  const engine::Transform& eye = camera.GetTransform();
  const RootPose pose{eye.LocalPosition(), eye.LocalRotation(), eye.LocalScale()};
  view.cameraWorldKnown = false;
  if (view.rootPoseKnown && SameBits(pose, view.rootPose)) return false;
  view.worldToCamera = camera.WorldToCameraMatrix();
  view.rootPose = pose;
  view.rootPoseKnown = true;
  return true;
}

bool OverlayPlacement::UpdateProjection(const engine::Camera& camera, View& view) {
  const engine::Camera::Lens lens = camera.CurrentLens();
  if (view.lensKnown && SameLens(lens, view.lens)) return false;
  view.projection = engine::Camera::ProjectionMatrixOf(lens);
  view.lens = lens;
  view.lensKnown = true;
  return true;
}

std::optional<engine::Vector3> OverlayPlacement::ScreenPoint(const engine::Vector3& world) {
  const View* view = CurrentView();
  if (!view) return std::nullopt;
  return ScreenPointIn(*view, world);
}

const std::optional<engine::Vector3>& OverlayPlacement::Remember(const View& view, const engine::Vector3& world,
                                                                  RememberedScreenPoint& remembered) {
  remembered = {view.generation, world, ScreenPointIn(view, world)};
  return remembered.screenPoint;
}

std::optional<engine::Vector3> OverlayPlacement::ScreenPointIn(const View& view, const engine::Vector3& world) {
  // As the camera's world-to-viewport conversion, on this frame's matrices.
  const engine::Vector3 eye = view.worldToCamera.MultiplyPoint3x4(world);
  const engine::Vector4 clip = view.projection * engine::Vector4(eye, 1.0f);
  const float w = std::fabs(clip.w) < 1e-7f ? (clip.w < 0.0f ? -1e-7f : 1e-7f) : clip.w;
  const float x = (clip.x / w + 1.0f) * 0.5f;
  const float y = (clip.y / w + 1.0f) * 0.5f;
  const float depth = -eye.z;
  if (depth < 0.0f || x < 0.0f || x > 1.0f || y < 0.0f || y > 1.0f) return std::nullopt;
  return engine::Vector3(x * view.pixelWidth, y * view.pixelHeight, depth);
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
