#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsBinding.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

Collider::Collider() { SetFrameCallbacks(0); }

void Collider::Describe(TypeBuilder<Collider>& type) {
  type.Name("engine.Collider").Abstract().AfterRead(&Collider::FieldsRead);
  type.Field("m_isTrigger", &Collider::m_isTrigger).Private().Serialized();
  type.Field("m_center", &Collider::m_center).Private().Serialized();
  type.Field("m_material", &Collider::m_material).Private().Serialized();
}

Collider::~Collider() {
  // Disabling normally took it out of the world already.
  if (!m_binding) return;
  if (Engine* engine = Engine::CurrentOrNull()) {
    if (PhysicsWorld* world = engine->FindService<PhysicsWorld>()) world->RemoveCollider(*this);
  }
}

void Collider::SetIsTrigger(bool isTrigger) {
  if (m_isTrigger == isTrigger) return;
  m_isTrigger = isTrigger;
  if (m_binding) PhysicsWorld::Current().AttachmentsChanged();
}

void Collider::SetCenter(const Vector3& center) {
  m_center = center;
  // The shape stays; its frame moves, which the next sync picks up like a moved transform.
  if (!m_binding) return;
  m_binding->poseVersion = ~uint64_t{0};
  PhysicsWorld::Current().MarkSyncNeeded();
}

Rigidbody* Collider::AttachedRigidbody() const { return m_binding ? m_binding->body : nullptr; }

void Collider::OnEnable() { PhysicsWorld::Current().AddCollider(*this); }

void Collider::OnDisable() { PhysicsWorld::Current().RemoveCollider(*this); }

void Collider::OnTransformParentChanged() {
  if (!m_binding) return;
  PhysicsWorld::Current().AttachmentsChanged();
}

void Collider::FieldsRead() {
  if (!m_binding) return;
  m_binding->shapeDirty = true;
  m_binding->poseVersion = ~uint64_t{0};
  PhysicsWorld& world = PhysicsWorld::Current();
  world.AttachmentsChanged();  // the trigger flag may have changed
  world.MarkSyncNeeded();
}

void Collider::ShapeChanged() {
  if (!m_binding) return;
  m_binding->shapeDirty = true;
  PhysicsWorld::Current().MarkSyncNeeded();
}

Vector3 Collider::WorldCenter() const {
  const Transform& transform = GetTransform();
  // At the root no parent can shear the scale, so the matrix is not needed.
  if (!transform.Parent()) {
    return transform.LocalPosition() + transform.LocalRotation() * Vector3::Scale(transform.LocalScale(), m_center);
  }
  return transform.TransformPoint(m_center);
}

}  // namespace engine
