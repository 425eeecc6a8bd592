#pragma once
// Position, rotation and scale of a scene object, with its parent and ordered children. Every scene object
// has exactly one; a subclass (the UI's rect transform) may take its place.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
 public:
  Transform();

  // Hierarchy.
  Transform* Parent() const { return m_parent; }
  // Keeps the world pose unless told otherwise.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(m_children.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& Children() const { return m_children; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  Transform& Root();
  bool IsChildOf(const Transform& other) const;
  // The first direct child with this name ("a/b" walks down), or null.
  Transform* Find(const std::string& path) const;
  void DetachChildren();

  // Local pose.
  const Vector3& LocalPosition() const { return m_localPosition; }
  void SetLocalPosition(const Vector3& p);
  const Quaternion& LocalRotation() const { return m_localRotation; }
  void SetLocalRotation(const Quaternion& q);
  const Vector3& LocalScale() const { return m_localScale; }
  void SetLocalScale(const Vector3& s);
  Vector3 LocalEulerAngles() const { return m_localRotation.EulerAngles(); }
  void SetLocalEulerAngles(const Vector3& e);

  // World pose. The reads are inline: a frame asks for world poses far more often than it changes them.
  Vector3 Position() const {
    if (!m_parent) return m_localPosition;
    if (!Remembers(c_worldPosition)) RememberWorldPosition();
    return m_worldPosition;
  }
  void SetPosition(const Vector3& p);
  Quaternion Rotation() const {
    if (!Remembers(c_worldRotation)) RememberWorldRotation();
    return m_worldRotation;
  }
  void SetRotation(const Quaternion& q);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(const Vector3& e);
  // Remembered under a parent: it changes only with a local scale or a parent on the way to the root.
  Vector3 LossyScale() const {
    if (!m_parent) return m_localScale;
    if (!m_lossyScaleKnown) RememberLossyScale();
    return m_lossyScale;
  }
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
  Vector3 Right() const { return Rotation() * Vector3::Right(); }
  Vector3 Up() const { return Rotation() * Vector3::Up(); }
  void SetForward(const Vector3& forward);
  void SetUp(const Vector3& up);
  void SetRight(const Vector3& right);

  Matrix4x4 LocalToWorldMatrix() const { return WorldMatrix(); }
  Matrix4x4 WorldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& p) const { return WorldMatrix().MultiplyPoint3x4(p); }
  Vector3 InverseTransformPoint(const Vector3& p) const;
  // Rotation only (no scale).
  Vector3 TransformDirection(const Vector3& d) const;
  Vector3 InverseTransformDirection(const Vector3& d) const;
  // Rotation and scale (no translation).
  Vector3 TransformVector(const Vector3& v) const;
  Vector3 InverseTransformVector(const Vector3& v) const;

  void Translate(const Vector3& delta, Space space = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  void LookAt(const Vector3& target, const Vector3& up = Vector3::Up());
  void LookAt(const Transform& target, const Vector3& up = Vector3::Up()) { LookAt(target.Position(), up); }

  // Changes whenever the world pose may have changed: a pose change of this transform or of any transform
  // above it, or a new parent on the way to the root. It never comes back to an earlier value, so a cache
  // that follows a transform compares it for equality only (it is no count: its steps mean nothing).
  uint64_t PoseVersion() const {
    if (!Remembers(c_poseVersion)) RememberPoseVersion();
    return m_worldPoseVersion;
  }
  // Counts pose changes of every transform (a new transform counts as one), so a cache can skip its checks
  // when nothing moved at all.
  static uint64_t PoseChangeCount() { return s_poseChanges; }
  // Counts the times a watched transform forgot its world pose (it or a parent moved, since the pose was last
  // read): while the count stays, the pose version of no watched transform read since can have moved.
  static uint64_t WatchedPoseChangeCount() { return s_watchedPoseChanges; }
  // Makes this transform (and any transform that takes its place) one that the count above watches.
  void WatchPose() { m_poseWatched = true; }

 protected:
  friend class SceneObject;
  friend class Engine;
  // Copies pose and links from the transform this one replaces.
  void TakeOver(Transform& previous);
  // Called after this transform's pose or parent changed; the UI layout hooks in here.
  virtual void OnPoseChanged() {}
  // Called by SetParent just before OnPoseChanged: a rect transform re-parented without keeping its world
  // pose keeps its layout values rather than its local position.
  virtual void OnParentSet(bool /*worldPositionStays*/) {}

 private:
  void RemoveFromParent();
  void NotifyParentChanged();
  void Touch() {
    m_localMatrixKnown = false;
    m_poseStamp = NextPoseStamp();
    ForgetWorldPose();
    OnPoseChanged();
  }
  // The parts of the world pose a transform remembers. One byte, so that forgetting them all, or asking
  // whether any is known, is a single test.
  enum WorldPart : uint8_t {
    c_worldMatrix = 1,
    c_worldInverse = 2,  // only with the world matrix (setting a world position reads it)
    c_worldPosition = 4,  // only under a parent whose world matrix is known
    c_worldRotation = 8,
    c_poseVersion = 16,
  };
  bool Remembers(WorldPart part) const { return (m_remembered & part) != 0; }
  // Drops the cached world pose of this transform and of every descendant. A transform whose cache is
  // empty has descendants with empty caches too (a child fills its cache from its parent's), so the walk
  // stops there.
  void ForgetWorldPose();
  // Drops the remembered lossy scale of this transform and of every descendant. A root remembers none (it
  // reads its local scale), so its children are always visited; below them the walk stops at a transform
  // that has none, as its descendants have none either (a child fills its memo from its parent's).
  void ForgetLossyScale();
  void ForgetRememberedLossyScale();
  // The remembered world matrix and its inverse, worked out when forgotten: read in place, not copied.
  const Matrix4x4& WorldMatrix() const {
    if (!Remembers(c_worldMatrix)) RememberWorldMatrix();
    return m_worldMatrix;
  }
  const Matrix4x4& WorldInverse() const;
  void RememberWorldMatrix() const;
  // TRS of the local pose, remembered until the local pose changes: a child whose parent moved needs its
  // world matrix again, but its own TRS is the same product of the same values.
  const Matrix4x4& LocalMatrix() const;
  void RememberLossyScale() const;
  // Work out the world position (under a parent), world rotation and pose version, and remember them until
  // the pose of this transform or a parent changes.
  void RememberWorldPosition() const;
  void RememberWorldRotation() const;
  void RememberPoseVersion() const;
  // Stamps are the process-wide count of pose changes (a new transform counts as one), so a new stamp is
  // above every stamp any transform holds.
  static uint64_t NextPoseStamp() { return ++s_poseChanges; }

  static inline uint64_t s_poseChanges = 0;
  static inline uint64_t s_watchedPoseChanges = 0;

  Transform* m_parent = nullptr;
  std::vector<Transform*> m_children;
  Vector3 m_localPosition{0, 0, 0};
  Quaternion m_localRotation = Quaternion::Identity();
  Vector3 m_localScale{1, 1, 1};
  uint64_t m_poseStamp = NextPoseStamp();  // drawn anew at each change of the local pose or the parent

  // The world pose, computed on first read after a change of this transform or a parent.
  mutable Matrix4x4 m_localMatrix;  // known only while the local pose is unchanged
  mutable Matrix4x4 m_worldMatrix;
  mutable Matrix4x4 m_worldInverse;  // known only while the world matrix is (setting a world position reads it)
  mutable Vector3 m_worldPosition;   // known only under a parent whose world matrix is known
  mutable Quaternion m_worldRotation;
  mutable Vector3 m_lossyScale;  // known only under a parent, and only while its scale chain is unchanged
  mutable uint64_t m_worldPoseVersion = 0;  // the highest stamp on the way to the root
  mutable bool m_localMatrixKnown = false;
  mutable bool m_lossyScaleKnown = false;
  mutable uint8_t m_remembered = 0;  // the parts of the world pose known now, as WorldPart bits
  bool m_poseWatched = false;
};

// Here rather than in SceneObject.h, which needs Transform complete for it and includes this header.
inline SceneObject* SceneObject::ParentObject() const {
  const Transform* parent = m_transform ? m_transform->Parent() : nullptr;
  return parent ? &parent->GetSceneObject() : nullptr;
}

}  // namespace engine
