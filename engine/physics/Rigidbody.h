#pragma once
// A simulated body. Colliders on its object and on children (down to the next Rigidbody) move with it.
// A dynamic body is moved by gravity, forces and contacts; a kinematic one only by MovePosition /
// MoveRotation or by moving its transform, and it pushes dynamic bodies out of its way.
//
// Each fixed step, before the simulation, a dynamic body's velocity becomes
//   v' = (v + (gravity + F/m) * dt + impulses / m) * max(0, 1 - drag * dt)
// and likewise for the angular velocity with the angular drag, so drag is "fraction of speed lost per
// second" and values such as 4 or 6 work.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct BodyBinding;
template <class T>
class TypeBuilder;

enum class ForceMode {
  Force = 0,           // continuous force (N), scaled by the step and the mass
  Impulse = 1,         // instant impulse (N·s), scaled by the mass
  VelocityChange = 2,  // instant change of velocity (m/s), mass ignored
  Acceleration = 5,    // continuous acceleration (m/s²), scaled by the step
};

// Bit flags that lock world axes.
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;
  static void Describe(TypeBuilder<Rigidbody>& type);

  // --- Mass and damping
  // Kilograms, usually 1; values at or below 0 are refused with a warning.
  float Mass() const { return m_mass; }
  void SetMass(float mass);
  // Fraction of the linear speed lost per second (0 = none); negative values read as 0.
  float Drag() const { return m_drag; }
  void SetDrag(float drag);
  // The same for the angular speed; default 0.05.
  float AngularDrag() const { return m_angularDrag; }
  void SetAngularDrag(float drag);

  // --- Kind
  bool UseGravity() const { return m_useGravity; }
  void SetUseGravity(bool useGravity);
  bool IsKinematic() const { return m_isKinematic; }
  void SetIsKinematic(bool isKinematic);
  RigidbodyConstraints Constraints() const { return m_constraints; }
  void SetConstraints(RigidbodyConstraints constraints);

  // --- Pose. The centre of mass is the object's origin.
  // The simulated pose (the transform follows it after each step).
  Vector3 Position() const;
  Quaternion Rotation() const;
  // Teleports body and transform now; velocities are kept.
  void SetPosition(const Vector3& position);
  void SetRotation(const Quaternion& rotation);
  // Moves to the pose during the next simulation step. A kinematic body sweeps there and pushes dynamic
  // bodies; a dynamic body is placed there. Called from a physics-step callback, it applies in that step.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  // --- Velocities (world space; angular in radians per second)
  Vector3 Velocity() const;
  void SetVelocity(const Vector3& velocity);
  Vector3 AngularVelocity() const;
  void SetAngularVelocity(const Vector3& angularVelocity);

  // --- Forces, applied at the next simulation step (no effect on a kinematic body)
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  // Torque about the centre of mass; the Force and Impulse modes go through the inertia.
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  // A force at a world point: the force plus the torque it makes about the centre of mass.
  void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);

  // --- Sleep: a body that stays slow for a while stops being simulated until something wakes it.
  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

 protected:
  void Awake() override { RepairFields(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 private:
  friend class PhysicsWorld;
  friend class ContactTracker;

  // Settings changed that need the body rebuilt in the simulation (mass, kind, constraints).
  void SettingsChanged();
  // Brings values read from a file into range (after every read, and again at wake).
  void RepairFields();
  // After a read or a copy wrote the fields: repaired, and the simulated body rebuilt from them.
  void FieldsRead();

  float m_mass = 1.0f;                 // kg
  float m_drag = 0.0f;                 // per second
  float m_angularDrag = 0.05f;         // per second
  bool m_useGravity = true;
  bool m_isKinematic = false;
  RigidbodyConstraints m_constraints = RigidbodyConstraints::None;

  // Kept while not in the simulation (object inactive), handed over when it joins.
  Vector3 m_velocity;
  Vector3 m_angularVelocity;

  // Requests for the next step.
  Vector3 m_pendingVelocityChange;         // linear, m/s
  Vector3 m_pendingAngularVelocityChange;  // rad/s
  bool m_hasMovePosition = false;
  bool m_hasMoveRotation = false;
  Vector3 m_movePosition;
  Quaternion m_moveRotation;

  std::unique_ptr<BodyBinding> m_binding;  // simulation state while enabled
};

}  // namespace engine
