#include "engine/camera/VirtualCamera.h"

#include <cmath>
#include <cstring>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraService.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

VirtualCamera::VirtualCamera() { SetFrameCallbacks(0); }

void VirtualCamera::SetLens(const CameraLens& lens) {
  const float fieldOfView = m_lens.fieldOfView;
  m_lens = lens;
  m_lens.fieldOfView = fieldOfView;
  SetFieldOfView(lens.fieldOfView);
}

void VirtualCamera::SetFieldOfView(float degrees) {
  if (!(degrees > 0.0f) || !std::isfinite(degrees)) {
    Log::Warning("VirtualCamera '" + Name() + "': field of view " + std::to_string(degrees) +
                     " refused; it must lie in (0, 179].",
                 this);
    return;
  }
  if (degrees > Camera::c_maxFieldOfView) {
    Log::Warning("VirtualCamera '" + Name() + "': field of view " + std::to_string(degrees) + " clamped to 179.",
                 this);
    degrees = Camera::c_maxFieldOfView;
  }
  m_lens.fieldOfView = degrees;
}

CameraPose VirtualCamera::Pose() const {
  const VersionedPose& world = WorldPose();
  CameraPose pose;
  pose.position = world.position;
  pose.rotation = world.rotation;
  pose.lens = m_lens;
  return pose;
}

// Read again only when the pose version moved: a version that stands means nothing on the way to the root was
// posed or re-parented, so the world pose is what was read. (A placement that poses the transform again with
// its own values carries the reading over to the new version; see below.)
const VirtualCamera::VersionedPose& VirtualCamera::WorldPose() const {
  const Transform& transform = GetTransform();
  const uint64_t version = transform.PoseVersion();
  if (!m_readPose.known || m_readPose.poseVersion != version) {
    m_readPose = {true, version, transform.Position(), transform.Rotation()};
  }
  return m_readPose;
}

void VirtualCamera::UpdatePlacement() {
  Transform& transform = GetTransform();
  const Transform* follow = m_followTarget.Get();
  const Transform* lookAt = m_lookAtTarget.Get();
  if (!follow && !lookAt) return;
  const VersionedPose& world = WorldPose();
  const Vector3 position = follow ? follow->Position() + m_followOffset : world.position;
  Quaternion rotation = world.rotation;
  if (lookAt) {
    const Vector3 toTarget = lookAt->Position() - position;
    if (toTarget.SqrMagnitude() > 1e-10f) rotation = Quaternion::LookRotation(toTarget);
  }
  PlaceAt(transform, position, rotation);
}

void VirtualCamera::PlaceAt(Transform& transform, const Vector3& position, const Quaternion& rotation) {
  if (RepeatsLastPlacement(transform, position, rotation)) {
    PoseAgainWithTheSameValues(transform);
  } else {
    transform.SetPositionAndRotation(position, rotation);
  }
  m_placement = {true, transform.PoseVersion(), position, rotation};
}

// The local pose a set stores is worked out from the world pose given and the parents' poses alone. When the
// world pose is the last one bit for bit and the transform's pose version is the one it had right after
// that set, nothing on the way to the root has been posed or re-parented since (and the transform is the
// same one: a new transform draws a version never seen before), so the set would store the very local pose
// the transform holds.
bool VirtualCamera::RepeatsLastPlacement(const Transform& transform, const Vector3& position,
                                         const Quaternion& rotation) const {
  return m_placement.known && transform.PoseVersion() == m_placement.poseVersion &&
         std::memcmp(&position, &m_placement.position, sizeof position) == 0 &&
         std::memcmp(&rotation, &m_placement.rotation, sizeof rotation) == 0;
}

// What such a set still does, and so what this does: it stores the local pose as it is and counts as one
// pose change, as any set does (the pose version and the engine's pose count move, its remembered world pose
// is forgotten, the pose hook runs), without working the local pose out again. The world pose stays what it
// was, so Pose()'s reading of it holds for the new version too.
void VirtualCamera::PoseAgainWithTheSameValues(Transform& transform) {
  const bool readingHolds = m_readPose.known && m_readPose.poseVersion == transform.PoseVersion();
  transform.SetLocalPosition(transform.LocalPosition());
  if (readingHolds) m_readPose.poseVersion = transform.PoseVersion();
}

void VirtualCamera::Awake() {
  const float loaded = m_lens.fieldOfView;
  if (loaded > 0.0f && loaded <= Camera::c_maxFieldOfView) return;
  m_lens.fieldOfView = CameraLens().fieldOfView;
  SetFieldOfView(loaded);  // clamps a large value, or keeps the default after a warning
}

void VirtualCamera::OnEnable() {
  CameraService& service = CameraService::Current();
  m_activationSequence = service.NextActivationSequence();
  service.AddVirtualCamera(*this);
}

void VirtualCamera::OnDisable() {
  if (CameraService* service = CameraService::Find()) service->RemoveVirtualCamera(*this);
}

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type) {
  type.Name("engine.VirtualCamera");
  type.Field("m_priority", &VirtualCamera::m_priority).Private().Serialized();
  type.Field("m_followTarget", &VirtualCamera::m_followTarget).Private().Serialized();
  type.Field("m_lookAtTarget", &VirtualCamera::m_lookAtTarget).Private().Serialized();
  type.Field("m_followOffset", &VirtualCamera::m_followOffset).Private().Serialized();
  type.Field("m_lens", &VirtualCamera::m_lens).Private().Serialized();
  type.Method("SetPriority", &VirtualCamera::SetPriority).Params({"priority"});
}

}  // namespace engine
