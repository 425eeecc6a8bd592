#pragma once
// A spherical trigger under a 3D piece that pushes other bodies out of it: while a collider stays inside,
// each physics step its body gets a push away from the field's centre, the full force at the centre
// falling linearly to nothing at the radius. Its object carries the sphere collider (a trigger) whose
// radius matches the field's.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

class RejectField : public engine::Component {
 public:
  RejectField();
  static void Describe(engine::TypeBuilder<RejectField>& type);

  // The push on a body whose closest bounds point lies at `offset` from the centre: none at the centre
  // itself, at or beyond the radius, or when the radius is not positive.
  engine::Vector3 ForceAt(const engine::Vector3& offset) const;

  float RejectForce() const { return m_rejectForce; }
  float Radius() const { return m_radius; }
  // Settings, for fields built in code.
  void SetRejectForce(float force) { m_rejectForce = force; }
  void SetRadius(float radius) { m_radius = radius; }
  void SetForceMode(engine::ForceMode mode) { m_forceMode = mode; }

 protected:
  void OnTriggerStay(engine::Collider& other) override;

 private:
  float m_rejectForce = 1.0f;  // force at the centre
  float m_radius = 1.0f;       // world units; also the sphere collider's radius
  engine::ForceMode m_forceMode = engine::ForceMode::Force;
};
