/*
 * Holds a body's settings and requests, and routes them to the Bullet body while m_binding exists
 * or to plain fields while it doesn't. Velocities, sleep and wake act on the Bullet body at once.
 * Mass, kind and constraint changes only mark it for rebuilding. Forces and move requests pile up
 * in members until the next physics step takes them.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/FieldRepair.h"
#include "engine/physics/PhysicsBinding.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

float NonNegative(float value) { return value > 0.0f ? value : 0.0f; }  // NaN reads as 0 too

constexpr int c_constraintBits = static_cast<int>(RigidbodyConstraints::FreezeAll);
constexpr float c_maxMass = 1e9f;
constexpr float c_maxDrag = 1e6f;

}  // namespace

Rigidbody::Rigidbody() { SetFrameCallbacks(0); }

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
  // Only settings are serialized; velocities and pending requests are not. WakeUp and Sleep are
  // registered as callable methods.
  type.Name("engine.Rigidbody").AfterRead(&Rigidbody::FieldsRead);
  type.Field("m_mass", &Rigidbody::m_mass).Private().Serialized();
  type.Field("m_drag", &Rigidbody::m_drag).Private().Serialized();
  type.Field("m_angularDrag", &Rigidbody::m_angularDrag).Private().Serialized();
  type.Field("m_useGravity", &Rigidbody::m_useGravity).Private().Serialized();
  type.Field("m_isKinematic", &Rigidbody::m_isKinematic).Private().Serialized();
  type.Field("m_constraints", &Rigidbody::m_constraints).Private().Serialized();
  type.Method("WakeUp", &Rigidbody::WakeUp);
  type.Method("Sleep", &Rigidbody::Sleep);
}

void Rigidbody::RepairFields() {
  // The lower bound keeps mass above zero, because AddForce and AddTorque divide by it.
  RepairRange(m_mass, 1e-6f, c_maxMass, 1.0f, *this, "mass");
  RepairRange(m_drag, 0.0f, c_maxDrag, 0.0f, *this, "drag");
  RepairRange(m_angularDrag, 0.0f, c_maxDrag, 0.05f, *this, "angular drag");
  const int constraints = static_cast<int>(m_constraints);
  // Bits outside FreezeAll (126) are dropped: 131 is 128 + 2 + 1, so it becomes 2,
  // FreezePositionX.
  if ((constraints & ~c_constraintBits) != 0) {
    Log::Warning("Rigidbody on " + Name() + ": constraints " + std::to_string(constraints) +
                     " name unknown axes; keeping the known ones",
                 this);
    m_constraints = static_cast<RigidbodyConstraints>(constraints & c_constraintBits);
  }
}

// Repair comes first so that the rebuild works from values in range. Without a binding the other
// two calls do nothing.
void Rigidbody::FieldsRead() {
  RepairFields();
  SettingsChanged();
  WakeUp();
}

Rigidbody::~Rigidbody() {
  // Disabling normally took it out of the world already.
  if (!m_binding) return;
  // Looks the world up instead of calling PhysicsWorld::Current(), which would create one if none
  // existed.
  if (Engine* engine = Engine::CurrentOrNull()) {
    if (PhysicsWorld* world = engine->FindService<PhysicsWorld>()) world->RemoveBody(*this);
  }
}

void Rigidbody::SetMass(float mass) {
  // The negated comparison also refuses NaN, and isfinite refuses infinity; the old mass stays in
  // force.
  if (!(mass > 0.0f) || !std::isfinite(mass)) {
    Log::Warning("Rigidbody mass must be above 0; " + Name() + " keeps " + std::to_string(m_mass), this);
    return;
  }
  m_mass = mass;
  SettingsChanged();
}

void Rigidbody::SetDrag(float drag) { m_drag = NonNegative(drag); }

void Rigidbody::SetAngularDrag(float drag) { m_angularDrag = NonNegative(drag); }

void Rigidbody::SetUseGravity(bool useGravity) {
  m_useGravity = useGravity;
  WakeUp();
}

// Setting the current kind again returns early, so it doesn't stop a moving body.
void Rigidbody::SetIsKinematic(bool isKinematic) {
  if (m_isKinematic == isKinematic) return;
  m_isKinematic = isKinematic;
  // Neither kind inherits the other's motion.
  SetVelocity(Vector3::Zero());
  SetAngularVelocity(Vector3::Zero());
  SettingsChanged();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  m_constraints = constraints;
  SettingsChanged();
}

// The binding's flag marks which body to rebuild, and the world's flag keeps the next step from
// skipping its sync. An unbound body has nothing to rebuild.
void Rigidbody::SettingsChanged() {
  if (!m_binding) return;
  m_binding->rebuild = true;
  PhysicsWorld::Current().BodySettingsChanged();
}

Vector3 Rigidbody::Position() const {
  // A transform moved since the last sync is where the body is about to be.
  if (!m_binding || GetTransform().PoseVersion() != m_binding->poseVersion) return GetTransform().Position();
  return FromBullet(m_binding->body->getWorldTransform().getOrigin());
}

Quaternion Rigidbody::Rotation() const {
  if (!m_binding || GetTransform().PoseVersion() != m_binding->poseVersion) return GetTransform().Rotation();
  return FromBullet(m_binding->body->getWorldTransform().getRotation());
}

// The transform is written first because TeleportBody places the body at its transform's pose.
void Rigidbody::SetPosition(const Vector3& position) {
  GetTransform().SetPosition(position);
  if (m_binding) PhysicsWorld::Current().TeleportBody(*this);
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
  GetTransform().SetRotation(rotation);
  if (m_binding) PhysicsWorld::Current().TeleportBody(*this);
}

// A later call before the step replaces the earlier target. Position and rotation have separate
// flags, so either can be requested alone.
void Rigidbody::MovePosition(const Vector3& position) {
  m_movePosition = position;
  m_hasMovePosition = true;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
  m_moveRotation = rotation;
  m_hasMoveRotation = true;
}

Vector3 Rigidbody::Velocity() const {
  return m_binding ? FromBullet(m_binding->body->getLinearVelocity()) : m_velocity;
}

// While bound, Bullet holds the velocity and m_velocity is left untouched, so Velocity() must read
// from the same side.
void Rigidbody::SetVelocity(const Vector3& velocity) {
  if (!m_binding) {
    m_velocity = velocity;
    return;
  }
  m_binding->body->setLinearVelocity(ToBullet(velocity));
  WakeUp();
}

Vector3 Rigidbody::AngularVelocity() const {
  return m_binding ? FromBullet(m_binding->body->getAngularVelocity()) : m_angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
  if (!m_binding) {
    m_angularVelocity = angularVelocity;
    return;
  }
  m_binding->body->setAngularVelocity(ToBullet(angularVelocity));
  WakeUp();
}

// Requests add up as a velocity change, using the mass at the time of the call. With a step of
// 0.02 s and a mass of 2 kg, a Force of 10 N adds 10 * 0.01 = 0.1 m/s, while an Impulse of 10 N·s
// adds 5 m/s.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (m_isKinematic) return;
  const float dt = Time::FixedDeltaTime();
  switch (mode) {
    case ForceMode::Force: m_pendingVelocityChange += force * (dt / m_mass); break;
    case ForceMode::Acceleration: m_pendingVelocityChange += force * dt; break;
    case ForceMode::Impulse: m_pendingVelocityChange += force / m_mass; break;
    case ForceMode::VelocityChange: m_pendingVelocityChange += force; break;
  }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (m_isKinematic) return;
  const float dt = Time::FixedDeltaTime();
  // Through the world-space inverse inertia when the body is simulated; a unit inertia per kilogram before.
  const auto throughInertia = [this](const Vector3& t) {
    if (!m_binding) return t / m_mass;
    // The world-space tensor depends on the body's current orientation, so the result is fixed at
    // the time of the call.
    return FromBullet(m_binding->body->getInvInertiaTensorWorld() * ToBullet(t));
  };
  switch (mode) {
    case ForceMode::Force: m_pendingAngularVelocityChange += throughInertia(torque * dt); break;
    case ForceMode::Acceleration: m_pendingAngularVelocityChange += torque * dt; break;
    case ForceMode::Impulse: m_pendingAngularVelocityChange += throughInertia(torque); break;
    case ForceMode::VelocityChange: m_pendingAngularVelocityChange += torque; break;
  }
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
  AddForce(force, mode);
  // The lever arm runs from the body's origin: a force (0, 10, 0) applied at offset (1, 0, 0)
  // gives torque (0, 0, 10). A force through the origin gives none.
  AddTorque(Vector3::Cross(position - Position(), force), mode);
}

bool Rigidbody::IsSleeping() const {
  return m_binding && m_binding->body->getActivationState() == ISLAND_SLEEPING;
}

// Velocities are cleared so that a later wake doesn't resume the old motion. Kinematic and unbound
// bodies are left alone.
void Rigidbody::Sleep() {
  if (!m_binding || m_isKinematic) return;
  btRigidBody& body = *m_binding->body;
  body.setLinearVelocity(btVector3(0, 0, 0));
  body.setAngularVelocity(btVector3(0, 0, 0));
  body.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  // The true argument forces activation even for kinematic bodies, which Bullet would otherwise
  // ignore here.
  if (m_binding) m_binding->body->activate(true);
}

void Rigidbody::OnEnable() { PhysicsWorld::Current().AddBody(*this); }

void Rigidbody::OnDisable() { PhysicsWorld::Current().RemoveBody(*this); }

// A new parent can change which body a collider belongs to. The world is only flagged, and
// resolves attachments before their next use.
void Rigidbody::OnTransformParentChanged() {
  if (!m_binding) return;
  PhysicsWorld::Current().AttachmentsChanged();
}

}  // namespace engine
