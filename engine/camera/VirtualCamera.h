#pragma once
// A virtual camera: a candidate view for the camera brain. The brain renders from the live virtual camera
// of highest priority (a tie goes to the one activated most recently) and blends when that changes.
// It is live while it is enabled and its object is active. With a follow target its object sits at the
// target's position plus the follow offset (world axes); with a look-at target it faces that target.
// Without targets its object's own pose is the view.
#include <cstdint>

#include "engine/camera/CameraLens.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;
template <class T>
class TypeBuilder;

class VirtualCamera : public Component {
 public:
  static constexpr int c_defaultPriority = 10;

  VirtualCamera();

  int Priority() const { return m_priority; }
  void SetPriority(int priority) { m_priority = priority; }
  bool IsLive() const { return IsActiveAndEnabled(); }
  // Grows each time a virtual camera goes live; the larger, the more recent.
  uint64_t ActivationSequence() const { return m_activationSequence; }

  // Targets.
  Transform* FollowTarget() const { return m_followTarget.Get(); }
  void SetFollowTarget(Transform* target) { m_followTarget = Ref<Transform>(target); }
  Transform* LookAtTarget() const { return m_lookAtTarget.Get(); }
  void SetLookAtTarget(Transform* target) { m_lookAtTarget = Ref<Transform>(target); }
  // The body offset from the follow target, in world axes.
  const Vector3& FollowOffset() const { return m_followOffset; }
  void SetFollowOffset(const Vector3& offset) { m_followOffset = offset; }

  // Lens. The field of view is clamped to (0, 179]: a larger one becomes 179, a non-positive one is refused.
  const CameraLens& Lens() const { return m_lens; }
  void SetLens(const CameraLens& lens);
  void SetFieldOfView(float degrees);

  // The view this camera gives the brain now: its object's pose and its lens.
  CameraPose Pose() const;
  // Moves its object after the follow and look-at targets; the brain's phase calls this for live cameras.
  void UpdatePlacement();

  static void Describe(TypeBuilder<VirtualCamera>& type);

 protected:
  // A field of view read from a scene file skips the setter: an out-of-range one is repaired here.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // A world pose of the camera's object, with the transform's pose version it goes with.
  struct VersionedPose {
    bool known = false;
    uint64_t poseVersion = 0;
    Vector3 position;
    Quaternion rotation;
  };

  // The transform's world pose, read once per pose version.
  const VersionedPose& WorldPose() const;
  void PlaceAt(Transform& transform, const Vector3& position, const Quaternion& rotation);
  bool RepeatsLastPlacement(const Transform& transform, const Vector3& position, const Quaternion& rotation) const;
  void PoseAgainWithTheSameValues(Transform& transform);

  int m_priority = c_defaultPriority;
  Ref<Transform> m_followTarget;
  Ref<Transform> m_lookAtTarget;
  Vector3 m_followOffset;
  CameraLens m_lens;
  uint64_t m_activationSequence = 0;  // set when it goes live
  VersionedPose m_placement;          // the pose last given to the transform, and its version right after
  mutable VersionedPose m_readPose;   // the transform's world pose as Pose() last read it
};

}  // namespace engine
