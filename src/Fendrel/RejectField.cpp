#include "Fendrel/RejectField.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"

RejectField::RejectField() { SetFrameCallbacks(0); }

void RejectField::Describe(engine::TypeBuilder<RejectField>& type) {
  type.Name("RejectField");
  type.Field("m_rejectForce", &RejectField::m_rejectForce).Private().Serialized();
  type.Field("m_radius", &RejectField::m_radius).Private().Serialized();
  type.Field("m_forceMode", &RejectField::m_forceMode).Private().Serialized();
}

engine::Vector3 RejectField::ForceAt(const engine::Vector3& offset) const {
  // Outside the radius (a collider larger than the field reaches there) the falloff would turn negative
  // and pull; a radius of 0 or less has no inside at all.
  const float distance = offset.Magnitude();
  if (m_radius <= 0.0f || distance <= 0.0f || distance >= m_radius) return engine::Vector3::Zero();
  return offset / distance * (m_rejectForce * (1.0f - distance / m_radius));
}

void RejectField::OnTriggerStay(engine::Collider& other) {
  engine::Rigidbody* body = other.GetComponent<engine::Rigidbody>();
  if (!body) return;
  const engine::Vector3 centre = GetTransform().Position();
  const engine::Vector3 force = ForceAt(other.ClosestPointOnBounds(centre) - centre);
  if (force != engine::Vector3::Zero()) body->AddForce(force, m_forceMode);
}
