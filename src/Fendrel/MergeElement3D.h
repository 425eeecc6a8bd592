#pragma once
// The piece the game uses: a rigidbody body with scale animations, the merge itself, tweened moves, a
// clamp into the visible ground area and contact bookkeeping. Its object carries a rigidbody and a
// collider. It runs before the drag controllers.
#include <array>
#include <vector>

#include "Fendrel/MergeElement.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"

class RejectField;

namespace engine {
class PhysicMaterial;
class Rigidbody;
struct Collision;
}  // namespace engine

namespace Fendrel {

class MergeElement3D : public MergeElement {
 public:
  static constexpr int c_executionOrder = 300;

  static void Describe(engine::TypeBuilder<MergeElement3D>& type);

  void Init(int level, MergeElementType* mergeElementType) override;
  engine::Vector3 Position() const override;
  void StartDrag() override {}
  void StopDrag() override {}
  void MovePosition(const engine::Vector3& position) override;
  engine::Tween MoveTo(const engine::Vector3& targetPosition, float duration) override;
  engine::Tween RotateTo(const engine::Quaternion& targetRotation, float duration) override;
  // From half size up to the bump and back to full size, over a third and two thirds of the duration.
  void Display(bool onDisplayByMerge, float duration) override;
  // Under a millisecond: zero scale at once; else a shrink to the hide scale (half size, not zero).
  void Hide(float duration) override;
  void Merge(MergeElement& mergeElement, float duration) override;
  // Keeps the piece inside the ground area the camera sees (and inside its game area, when it has one).
  void ClampPosition(engine::Camera& camera) override;

  // The nearest mergeable piece within the radius, among those a sphere query finds on this piece's layer.
  MergeElement3D* GetNearPeerElement(float radius);
  // Nearest first-found; with the radius test the walk stops at the first closer candidate beyond it.
  MergeElement3D* SelectClosestMergeElement(float radius, const std::vector<MergeElement3D*>& elements,
                                            bool withRadiusDistance) const;

  engine::Rigidbody* Rigidbody() const;
  engine::Collider* Collider() const;
  void SetPhysicMaterial(engine::PhysicMaterial* material);
  void SetShockParticle(engine::SceneObject* stavel);
  void SetRejectFieldStavel(RejectField* stavel);

  // The last piece of the same chain and level that touched this one.
  engine::Ref<MergeElement3D> CollidedMergePair;

  // A wire sphere of debug lines, p_segments divisions (at least 4), shown for p_duration seconds.
  void DrawSphere(const engine::Vector3& p_center, float p_radius, const engine::Color& p_color, int p_segments,
                  float p_duration, bool p_depthTest) const;

 protected:
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  std::vector<MergeElement3D*> FindMergeableElements(float mergeRadius);
  void DrawLine(const engine::Vector3& p_start, const engine::Vector3& p_end, const engine::Color& p_color,
                float p_duration, bool p_depthTest) const;

  // Puts an instance of the repulsion-field template under the piece, at the world's scale.
  void AddRejectField();

  engine::Ref<RejectField> m_rejectFieldStavel;
  engine::Ref<engine::PhysicMaterial> m_physicMat;
  engine::Ref<engine::SceneObject> m_shockParticle;
  engine::Ref<engine::Rigidbody> m_rigidbody;
  engine::Ref<engine::Collider> m_collider;

  // Clamp scratch: the screen's reference points (bottom-left, top-left, top-right, bottom-right,
  // bottom-middle, top-middle), where they leave the camera, and where they reach the piece's height.
  engine::Ray ray;
  std::array<engine::Vector3, 6> nearVertices{};
  std::array<engine::Vector3, 6> currentPlaneVertices{};
  std::array<engine::Vector2, 6> screenLimits{};
  float m_mergeElementX = 0.0f;
  float m_mergeElementZ = 0.0f;
  float m_areaLeftSizeXMin = 0.0f;
  float m_areaLeftSizeXMax = 0.0f;
  float m_areaRightSizeXMin = 0.0f;
  float m_areaRightSizeXMax = 0.0f;
  float m_areaSizeZ = 0.0f;
  float m_dragZAreaPosition = 0.0f;
  float m_xMin = 0.0f;
  float m_xMax = 0.0f;
  float m_zMin = 0.0f;
  float m_zMax = 0.0f;
};

}  // namespace Fendrel
