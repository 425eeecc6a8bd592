/*
 * Keeps a sphere's radius in object space and scales it when the world bounds or the Bullet shape
 * are needed. Axis scales count by absolute value, so a mirrored object keeps a positive size:
 * radius 0.5 under scale (1, -3, 2) gives 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/FieldRepair.h"
#include "engine/physics/PhysicsBinding.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

constexpr float c_minRadius = 1e-4f;

float LargestAxis(const Vector3& scale) {
  return std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

}  // namespace

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
  type.Name("engine.SphereCollider").Base<Collider>().AfterRead(&SphereCollider::RepairFields);
  type.Field("m_radius", &SphereCollider::m_radius).Private().Serialized();
}

void SphereCollider::SetRadius(float radius) {
  // With 0 as the first argument a NaN also becomes 0, since the comparison 0 < NaN is false.
  m_radius = std::max(0.0f, radius);
  ShapeChanged();
}

float SphereCollider::WorldRadius() const { return m_radius * LargestAxis(GetTransform().LossyScale()); }

Bounds SphereCollider::GetBounds() const {
  const float radius = WorldRadius();
  return Bounds(WorldCenter(), Vector3(radius, radius, radius) * 2.0f);
}

void SphereCollider::RepairFields() { RepairRange(m_radius, 0.0f, 1e6f, 0.5f, *this, "radius"); }

ColliderShape SphereCollider::BuildShape(const Vector3& scale) const {
  ColliderShape shape;
  // A radius of 0 still gives Bullet a sphere of c_minRadius, while WorldRadius and the bounds
  // report 0.
  shape.shape = std::make_unique<btSphereShape>(std::max(m_radius * LargestAxis(scale), c_minRadius));
  return shape;
}

}  // namespace engine
