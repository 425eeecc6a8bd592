#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {
// The local position and rotation that place a transform under this parent (or at the top) at a world
// pose. Each reads the parent's pose only, never the transform's own.
Vector3 LocalPositionUnder(const Transform* parent, const Vector3& world) {
  return parent ? parent->InverseTransformPoint(world) : world;
}
Quaternion LocalRotationUnder(const Transform* parent, const Quaternion& world) {
  return parent ? (parent->Rotation().Inverse() * world).Normalized() : world.Normalized();
}
}  // namespace

Transform::Transform() { SetFrameCallbacks(0); }

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) {
    Log::Error("Transform child index out of range: " + std::to_string(index));
    return nullptr;
  }
  return m_children[static_cast<size_t>(index)];
}

void Transform::RemoveFromParent() {
  if (!m_parent) return;
  auto& siblings = m_parent->m_children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  m_parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == m_parent) return;
  if (parent && (parent == this || parent->IsChildOf(*this))) {
    Log::Error("Can't parent " + Name() + " under its own descendant", this);
    return;
  }
  Engine& engine = Engine::Current();
  SceneObject& object = GetSceneObject();
  const Vector3 worldPosition = Position();
  const Quaternion worldRotation = Rotation();
  const Vector3 worldScale = LossyScale();

  if (m_parent) {
    RemoveFromParent();
  } else {
    engine.RemoveRoot(object);
  }
  if (parent) {
    m_parent = parent;
    parent->m_children.push_back(this);
    object.SetSceneRecursive(parent->GetSceneObject().GetScene());
  } else {
    Scene* scene = object.GetScene();
    if (!scene || !scene->IsLoaded()) scene = engine.ActiveScene();
    engine.AddRoot(object, *scene);
    object.SetSceneRecursive(scene);
  }

  if (worldPositionStays) {
    if (m_parent) {
      const Quaternion parentRotation = m_parent->Rotation();
      m_localPosition = m_parent->InverseTransformPoint(worldPosition);
      m_localRotation = (parentRotation.Inverse() * worldRotation).Normalized();
      const Vector3 parentScale = m_parent->LossyScale();
      auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
      m_localScale = Vector3(divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                             divide(worldScale.z, parentScale.z));
    } else {
      m_localPosition = worldPosition;
      m_localRotation = worldRotation;
      m_localScale = worldScale;
    }
  }
  // The parent changed, and maybe the local pose with it.
  m_localMatrixKnown = false;
  ForgetLossyScale();
  OnParentSet(worldPositionStays);
  Touch();

  const bool parentActive = m_parent ? m_parent->GetSceneObject().ActiveInHierarchy() : true;
  const bool wasActive = object.ActiveInHierarchy();
  engine.RefreshActiveInHierarchy(object, parentActive);
  if (wasActive != object.ActiveInHierarchy()) {
    if (object.ActiveInHierarchy()) {
      engine.OnActivated(object);
    } else {
      engine.OnDeactivated(object);
    }
  }
  NotifyParentChanged();
}

void Transform::NotifyParentChanged() {
  std::vector<SceneObject*> objects;
  GetSceneObject().CollectDepthFirst(objects, true);
  for (SceneObject* o : objects) {
    for (Component* c : o->Components()) {
      Engine::Guard(c, [c] { c->OnTransformParentChanged(); });
    }
  }
}

int Transform::GetSiblingIndex() const {
  if (m_parent) {
    const auto& s = m_parent->m_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
  }
  const Scene* scene = GetSceneObject().GetScene();
  if (!scene) return 0;
  const auto& roots = scene->RootObjects();
  return static_cast<int>(std::find(roots.begin(), roots.end(), &GetSceneObject()) - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto move = [index](auto& list, auto* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, item);
  };
  if (m_parent) {
    move(m_parent->m_children, this);
  } else if (Scene* scene = GetSceneObject().GetScene()) {
    move(scene->m_roots, &GetSceneObject());
  }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform& Transform::Root() {
  Transform* t = this;
  while (t->m_parent) t = t->m_parent;
  return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->m_parent) {
    if (t == &other) return true;
  }
  return false;
}

Transform* Transform::Find(const std::string& path) const {
  const size_t slash = path.find('/');
  const std::string head = path.substr(0, slash);
  for (Transform* child : m_children) {
    if (child->GetSceneObject().Name() != head) continue;
    if (slash == std::string::npos) return child;
    if (Transform* deeper = child->Find(path.substr(slash + 1))) return deeper;
  }
  return nullptr;
}

void Transform::DetachChildren() {
  const std::vector<Transform*> children = m_children;
  for (Transform* child : children) child->SetParent(nullptr, true);
}

void Transform::TakeOver(Transform& previous) {
  m_parent = previous.m_parent;
  m_children = previous.m_children;
  m_localPosition = previous.m_localPosition;
  m_localRotation = previous.m_localRotation;
  m_localScale = previous.m_localScale;
  if (m_parent) std::replace(m_parent->m_children.begin(), m_parent->m_children.end(), &previous, this);
  for (Transform* child : m_children) child->m_parent = this;
  previous.m_parent = nullptr;
  previous.m_children.clear();
  m_localMatrixKnown = false;
  ForgetLossyScale();
  // A watcher of the one it replaces must look again, at a pose version that moved on.
  m_poseStamp = NextPoseStamp();
  if (previous.m_poseWatched) {
    m_poseWatched = true;
    ++s_watchedPoseChanges;
  }
  ForgetWorldPose();
  // The children's remembered poses and versions came from the replaced transform, and this one remembers
  // nothing yet, so its own forgetting would stop before reaching them.
  for (Transform* child : m_children) child->ForgetWorldPose();
  OnPoseChanged();  // the new transform derives its own state (a rect's anchored position) from the pose
}

void Transform::SetLocalPosition(const Vector3& p) {
  m_localPosition = p;
  Touch();
}

void Transform::SetLocalRotation(const Quaternion& q) {
  m_localRotation = q.Normalized();
  Touch();
}

void Transform::SetLocalScale(const Vector3& s) {
  m_localScale = s;
  ForgetLossyScale();
  Touch();
}

void Transform::SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

void Transform::ForgetWorldPose() {
  if (m_remembered == 0) return;
  m_remembered = 0;
  if (m_poseWatched) ++s_watchedPoseChanges;
  // A child that remembers nothing is passed over here rather than called (the call would return at once,
  // before counting anything).
  for (Transform* child : m_children) {
    if (child->m_remembered != 0) child->ForgetWorldPose();
  }
}

void Transform::ForgetLossyScale() {
  m_lossyScaleKnown = false;
  for (Transform* child : m_children) child->ForgetRememberedLossyScale();
}

void Transform::ForgetRememberedLossyScale() {
  if (m_lossyScaleKnown) ForgetLossyScale();
}

const Matrix4x4& Transform::LocalMatrix() const {
  if (!m_localMatrixKnown) {
    m_localMatrix = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
    m_localMatrixKnown = true;
  }
  return m_localMatrix;
}

void Transform::RememberWorldMatrix() const {
  // A root forgets its world matrix exactly when its local pose changes, so it keeps no local copy.
  m_worldMatrix = m_parent ? m_parent->WorldMatrix() * LocalMatrix()
                           : Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
  m_remembered |= c_worldMatrix;
}

const Matrix4x4& Transform::WorldInverse() const {
  if (!Remembers(c_worldInverse)) {
    m_worldInverse = WorldMatrix().Inverse();
    m_remembered |= c_worldInverse;
  }
  return m_worldInverse;
}

Matrix4x4 Transform::WorldToLocalMatrix() const { return WorldInverse(); }

// The same product each time the position is worked out: the memo holds exactly what a fresh read gives.
void Transform::RememberWorldPosition() const {
  m_worldPosition = m_parent->WorldMatrix().MultiplyPoint3x4(m_localPosition);
  m_remembered |= c_worldPosition;
}

void Transform::SetPosition(const Vector3& p) {
  m_localPosition = LocalPositionUnder(m_parent, p);
  Touch();
}

void Transform::RememberWorldRotation() const {
  m_worldRotation = m_parent ? m_parent->Rotation() * m_localRotation : m_localRotation;
  m_remembered |= c_worldRotation;
}

void Transform::SetRotation(const Quaternion& q) {
  m_localRotation = LocalRotationUnder(m_parent, q);
  Touch();
}

void Transform::SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }

// The same product each time it is worked out, so the memo holds what a fresh walk to the root gives.
void Transform::RememberLossyScale() const {
  const Vector3 p = m_parent->LossyScale();
  m_lossyScale = Vector3(p.x * m_localScale.x, p.y * m_localScale.y, p.z * m_localScale.z);
  m_lossyScaleKnown = true;
}

// One pose change for both: each local value comes from the parent's pose alone, and the pose hook (a
// rect's) derives its state from the final local pose, so this ends where a change for each would.
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  m_localPosition = LocalPositionUnder(m_parent, p);
  m_localRotation = LocalRotationUnder(m_parent, q);
  Touch();
}

void Transform::SetForward(const Vector3& forward) { SetRotation(Quaternion::LookRotation(forward, Vector3::Up())); }

void Transform::SetUp(const Vector3& up) {
  SetRotation(Quaternion::FromToRotation(Vector3::Up(), up));
}

void Transform::SetRight(const Vector3& right) {
  SetRotation(Quaternion::FromToRotation(Vector3::Right(), right));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const { return WorldInverse().MultiplyPoint3x4(p); }

Vector3 Transform::TransformDirection(const Vector3& d) const { return Rotation() * d; }

Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Rotation().Inverse() * d; }

Vector3 Transform::TransformVector(const Vector3& v) const { return WorldMatrix().MultiplyVector(v); }

Vector3 Transform::InverseTransformVector(const Vector3& v) const { return WorldInverse().MultiplyVector(v); }

void Transform::Translate(const Vector3& delta, Space space) {
  if (space == Space::Self) {
    SetPosition(Position() + TransformDirection(delta));
  } else {
    SetPosition(Position() + delta);
  }
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
  const Quaternion r = Quaternion::Euler(eulerDegrees);
  if (space == Space::Self) {
    SetLocalRotation(m_localRotation * r);
  } else {
    SetRotation(r * Rotation());
  }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  const Quaternion q = Quaternion::AngleAxis(degrees, axis);
  SetPosition(point + q * (Position() - point));
  SetRotation(q * Rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
  const Vector3 forward = target - Position();
  if (forward.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(forward, up));
}

// Any change on the way to the root draws a stamp above every stamp on it, so the highest one moves to a
// value it never held; while none is drawn there and no parent changes, it stays.
void Transform::RememberPoseVersion() const {
  m_worldPoseVersion = m_parent ? std::max(m_parent->PoseVersion(), m_poseStamp) : m_poseStamp;
  m_remembered |= c_poseVersion;
}

}  // namespace engine
