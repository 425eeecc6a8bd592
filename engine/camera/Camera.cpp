/*
 * Derives view and projection matrices from the transform and the lens settings, and converts
 * points between world, viewport and screen. Matrices are worked out on each call, so there is no
 * cache to invalidate after a change. The viewport is the hub: screen conversions pass through it,
 * and rays are built from two viewport points. Setters refuse bad lens values and Awake repairs
 * those that bypassed them, which the projection code depends on. Main and AllCameras see only
 * cameras registered with the camera service.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/camera/CameraService.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

namespace {

// NaN fails the comparison and infinity fails isfinite, so both are refused along with zero and
// negative values.
bool IsPositive(float value) { return value > 0.0f && std::isfinite(value); }

void WarnRefused(const Camera& camera, const std::string& what, float value) {
  Log::Warning("Camera '" + camera.Name() + "': " + what + " " + std::to_string(value) + " refused; kept " +
                   "the previous value.",
               &camera);
}

}  // namespace

Camera::Camera() { SetFrameCallbacks(0); }

Camera* Camera::Main() {
  const CameraService* service = CameraService::Find();
  return service ? service->MainCamera() : nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
  const CameraService* service = CameraService::Find();
  if (!service) return {};
  std::vector<Camera*> cameras = service->Cameras();
  // Sorts a copy, leaving the service's own order alone. The stable sort keeps that order among
  // equal depths: depths 1, 0, 1 come out as second, first, third.
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
  return cameras;
}

void Camera::SetFieldOfView(float degrees) {
  if (!IsPositive(degrees)) {
    WarnRefused(*this, "field of view", degrees);
    return;
  }
  // Too wide an angle is clamped, not refused: 200 becomes 179. At 180 the tangent of the half
  // angle has no finite value.
  if (degrees > c_maxFieldOfView) {
    Log::Warning("Camera '" + Name() + "': field of view " + std::to_string(degrees) + " clamped to 179.", this);
    degrees = c_maxFieldOfView;
  }
  m_fieldOfView = degrees;
}

void Camera::SetOrthographicSize(float halfHeight) {
  if (!IsPositive(halfHeight)) {
    WarnRefused(*this, "orthographic size", halfHeight);
    return;
  }
  m_orthographicSize = halfHeight;
}

void Camera::SetNearClipPlane(float distance) {
  if (!IsPositive(distance)) {
    WarnRefused(*this, "near clip plane", distance);
    return;
  }
  m_nearClipPlane = distance;
}

// Not compared with the near plane, so the two can be set in either order; ProjectionMatrixOf
// handles a far plane that isn't beyond the near one.
void Camera::SetFarClipPlane(float distance) {
  if (!IsPositive(distance)) {
    WarnRefused(*this, "far clip plane", distance);
    return;
  }
  m_farClipPlane = distance;
}

float Camera::Aspect() const {
  if (m_aspectOverride > 0.0f) return m_aspectOverride;
  const int height = Screen::Height();
  // A screen without height gives a square aspect instead of a division by zero.
  return height > 0 ? static_cast<float>(Screen::Width()) / static_cast<float>(height) : 1.0f;
}

void Camera::SetAspect(float aspect) {
  if (!IsPositive(aspect)) {
    WarnRefused(*this, "aspect", aspect);
    return;
  }
  m_aspectOverride = aspect;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
  if (m_hasViewOverride) return m_viewOverride;
  // The world-to-local matrix applies first, then z flips: a point 5 units ahead is at local z 5
  // and view z -5.
  return Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f)) * GetTransform().WorldToLocalMatrix();
}

// While the override holds, moving the transform has no effect on the view, and conversions in
// both directions follow the override because CameraToWorldMatrix inverts it.
void Camera::SetWorldToCameraMatrix(const Matrix4x4& view) {
  m_viewOverride = view;
  m_hasViewOverride = true;
}

Camera::Lens Camera::CurrentLens() const {
  // Stores the resolved aspect, so a screen resize changes the lens even if no camera setting was
  // touched, unless an aspect was set.
  return {m_orthographic, m_fieldOfView, m_orthographicSize, m_nearClipPlane, m_farClipPlane, Aspect()};
}

Matrix4x4 Camera::ProjectionMatrixOf(const Lens& lens) {
  // A far plane at or before the near one would make a degenerate projection.
  const float farPlane = std::max(lens.farClipPlane, lens.nearClipPlane * 1.001f);
  if (lens.orthographic) {
    const float halfHeight = lens.orthographicSize;
    const float halfWidth = halfHeight * lens.aspect;
    return Matrix4x4::Ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, lens.nearClipPlane, farPlane);
  }
  return Matrix4x4::Perspective(lens.fieldOfView, lens.aspect, lens.nearClipPlane, farPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector3 eye = WorldToCameraMatrix().MultiplyPoint3x4(world);
  const Vector4 clip = ProjectionMatrix() * Vector4(eye, 1.0f);
  // On the camera's own plane a perspective point has no direction; a tiny w keeps the result finite.
  const float w = std::fabs(clip.w) < 1e-7f ? (clip.w < 0.0f ? -1e-7f : 1e-7f) : clip.w;
  // Maps -1..1 to 0..1, so the view's centre is 0.5. Depth comes from the view-space z, negated
  // because the view looks down -z, and so stays in world units instead of the projection's
  // nonlinear depth.
  return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -eye.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  return ViewportToWorldPoint(viewport, CameraToWorldMatrix());
}

// Undoes the projection from the lens settings without inverting its matrix. With a 60 degree
// view, aspect 2 and depth 10, half the height is about 5.77, so viewport (1, 0.5) becomes view
// point (11.55, 0, -10). In perspective, depth 0 collapses all viewport positions onto the
// camera's own point; in orthographic mode depth doesn't affect x and y.
Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport, const Matrix4x4& cameraToWorld) const {
  const float ndcX = viewport.x * 2.0f - 1.0f;
  const float ndcY = viewport.y * 2.0f - 1.0f;
  const float depth = viewport.z;
  const float aspect = Aspect();
  // Half the view's height at this depth.
  const float halfHeight = m_orthographic ? m_orthographicSize : depth * std::tan(m_fieldOfView * Mathf::Deg2Rad * 0.5f);
  const Vector3 eye(ndcX * halfHeight * aspect, ndcY * halfHeight, -depth);
  return cameraToWorld.MultiplyPoint3x4(eye);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  // At least one pixel, so an empty screen doesn't divide by zero. The opposite conversion only
  // multiplies and needs no such guard.
  const float width = static_cast<float>(std::max(PixelWidth(), 1));
  const float height = static_cast<float>(std::max(PixelHeight(), 1));
  return {screen.x / width, screen.y / height, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  return {viewport.x * static_cast<float>(PixelWidth()), viewport.y * static_cast<float>(PixelHeight()), viewport.z};
}

Ray Camera::ViewportPointToRay(const Vector2& viewport) const {
  // Both points go through the same matrix (an inversion): it is worked out once.
  const Matrix4x4 cameraToWorld = CameraToWorldMatrix();
  const Vector3 nearPoint = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, m_nearClipPlane), cameraToWorld);
  // A second point one unit deeper gives the direction. In perspective it lies further from the
  // axis, so rays spread out; in orthographic mode x and y match the near point and rays run
  // parallel.
  const Vector3 farPoint = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, m_nearClipPlane + 1.0f), cameraToWorld);
  return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
  // The depth of 0 is only a filler: just x and y are passed on.
  const Vector3 viewport = ScreenToViewportPoint(Vector3(screen.x, screen.y, 0.0f));
  return ViewportPointToRay(Vector2(viewport.x, viewport.y));
}

int Camera::PixelWidth() const { return Screen::Width(); }
int Camera::PixelHeight() const { return Screen::Height(); }

void Camera::Awake() {
  // Writes the field directly because the setters would refuse the bad value and keep it. The
  // fallbacks match the members' initial values.
  const auto repair = [this](float& value, float fallback, const char* what) {
    if (IsPositive(value)) return;
    Log::Warning("Camera '" + Name() + "': " + what + " " + std::to_string(value) + " is not positive; " +
                     std::to_string(fallback) + " is used.",
                 this);
    value = fallback;
  };
  repair(m_fieldOfView, 60.0f, "field of view");
  repair(m_orthographicSize, 5.0f, "orthographic size");
  repair(m_nearClipPlane, 0.3f, "near clip plane");
  repair(m_farClipPlane, 1000.0f, "far clip plane");
  // Runs after the repairs, so the value is positive and finite here and the setter clamps it to
  // the maximum with a warning.
  if (m_fieldOfView > c_maxFieldOfView) SetFieldOfView(m_fieldOfView);
}

void Camera::OnEnable() { CameraService::Current().AddCamera(*this); }

void Camera::OnDisable() {
  // Looks the service up without requiring it, so disabling a camera when there is no service does
  // nothing.
  if (CameraService* service = CameraService::Find()) service->RemoveCamera(*this);
}

// The aspect and view overrides are not described, so they aren't serialized with the other
// settings.
void Camera::Describe(TypeBuilder<Camera>& type) {
  type.Name("engine.Camera");
  type.Field("m_orthographic", &Camera::m_orthographic).Private().Serialized();
  type.Field("m_fieldOfView", &Camera::m_fieldOfView).Private().Serialized();
  type.Field("m_orthographicSize", &Camera::m_orthographicSize).Private().Serialized();
  type.Field("m_nearClipPlane", &Camera::m_nearClipPlane).Private().Serialized();
  type.Field("m_farClipPlane", &Camera::m_farClipPlane).Private().Serialized();
  type.Field("m_cullingMask", &Camera::m_cullingMask).Private().Serialized();
  type.Field("m_depth", &Camera::m_depth).Private().Serialized();
  type.Field("m_clearFlags", &Camera::m_clearFlags).Private().Serialized();
  type.Field("m_backgroundColor", &Camera::m_backgroundColor).Private().Serialized();
  type.Field("m_mainCamera", &Camera::m_mainCamera).Private().Serialized();
}

}  // namespace engine
