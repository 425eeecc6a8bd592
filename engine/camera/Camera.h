#pragma once
// The rendering camera: a perspective or orthographic projection of what its object sees along its +z,
// with conversions between world points, viewport points (0 to 1 from the bottom-left) and screen points
// (pixels from the bottom-left). In every conversion z is the depth: world units in front of the camera.
// The aspect follows the screen unless set.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

template <class T>
class TypeBuilder;

enum class CameraClearFlags { Skybox = 0, SolidColor = 1, DepthOnly = 2, Nothing = 3 };

class Camera : public Component {
 public:
  static constexpr float c_maxFieldOfView = 179.0f;

  Camera();

  // The first enabled camera, in creation order, on an active object and marked as the main camera; null
  // when there is none.
  static Camera* Main();
  // Every enabled camera on an active object, by depth, then creation.
  static std::vector<Camera*> AllCameras();

  // Projection. Refused values keep the old one and log a warning.
  bool Orthographic() const { return m_orthographic; }
  void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
  // Vertical, degrees; clamped to at most 179, and must be positive.
  float FieldOfView() const { return m_fieldOfView; }
  void SetFieldOfView(float degrees);
  // Half the view height in world units.
  float OrthographicSize() const { return m_orthographicSize; }
  void SetOrthographicSize(float halfHeight);
  float NearClipPlane() const { return m_nearClipPlane; }
  void SetNearClipPlane(float distance);
  float FarClipPlane() const { return m_farClipPlane; }
  void SetFarClipPlane(float distance);
  // Width over height: the screen's unless set.
  float Aspect() const;
  void SetAspect(float aspect);
  void ResetAspect() { m_aspectOverride = 0.0f; }

  // What is drawn.
  // Bit n set: objects on layer n are drawn; -1 draws every layer.
  int CullingMask() const { return m_cullingMask; }
  void SetCullingMask(int mask) { m_cullingMask = mask; }
  bool DrawsLayer(int layer) const {
    return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(m_cullingMask) >> layer) & 1u) != 0;
  }
  // Cameras draw from the lowest depth to the highest.
  float Depth() const { return m_depth; }
  void SetDepth(float depth) { m_depth = depth; }
  CameraClearFlags ClearFlags() const { return m_clearFlags; }
  void SetClearFlags(CameraClearFlags flags) { m_clearFlags = flags; }
  const Color& BackgroundColor() const { return m_backgroundColor; }
  void SetBackgroundColor(const Color& color) { m_backgroundColor = color; }
  bool IsMainCamera() const { return m_mainCamera; }
  void SetMainCamera(bool main) { m_mainCamera = main; }

  // Matrices (OpenGL conventions: the view looks down -z).
  // The transform's world-to-local matrix with z negated, unless overridden.
  Matrix4x4 WorldToCameraMatrix() const;
  // Replaces the view until reset (camera shakes compose theirs here).
  void SetWorldToCameraMatrix(const Matrix4x4& view);
  void ResetWorldToCameraMatrix() { m_hasViewOverride = false; }
  bool HasWorldToCameraOverride() const { return m_hasViewOverride; }
  Matrix4x4 CameraToWorldMatrix() const { return WorldToCameraMatrix().Inverse(); }
  Matrix4x4 ProjectionMatrix() const { return ProjectionMatrixOf(CurrentLens()); }
  // Everything the projection is made of: the same lens, bit for bit, makes the same matrix bit for bit,
  // so a caller that keeps the lens and the matrix can tell that its matrix still holds.
  struct Lens {
    bool orthographic = false;
    float fieldOfView = 0.0f;
    float orthographicSize = 0.0f;
    float nearClipPlane = 0.0f;
    float farClipPlane = 0.0f;
    float aspect = 0.0f;
  };
  Lens CurrentLens() const;
  static Matrix4x4 ProjectionMatrixOf(const Lens& lens);

  // Conversions. Points behind the camera get a negative depth.
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // The ray from the near plane through a point: origin on the near plane, pointing away from the camera.
  Ray ViewportPointToRay(const Vector2& viewport) const;
  Ray ScreenPointToRay(const Vector2& screen) const;
  int PixelWidth() const;
  int PixelHeight() const;

  static void Describe(TypeBuilder<Camera>& type);

 protected:
  // Values read from a scene file skip the setters: out-of-range ones are repaired here.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // A viewport point through a camera-to-world matrix already worked out.
  Vector3 ViewportToWorldPoint(const Vector3& viewport, const Matrix4x4& cameraToWorld) const;

  bool m_orthographic = false;
  float m_fieldOfView = 60.0f;          // vertical, degrees
  float m_orthographicSize = 5.0f;      // half height, world units
  float m_nearClipPlane = 0.3f;
  float m_farClipPlane = 1000.0f;
  float m_aspectOverride = 0.0f;        // 0: follow the screen
  int m_cullingMask = -1;               // every layer
  float m_depth = 0.0f;
  CameraClearFlags m_clearFlags = CameraClearFlags::Skybox;
  Color m_backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
  bool m_mainCamera = false;            // Camera::Main looks for this mark
  bool m_hasViewOverride = false;
  Matrix4x4 m_viewOverride;
};

}  // namespace engine
