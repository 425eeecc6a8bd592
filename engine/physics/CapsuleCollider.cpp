/*
 * Implements a capsule sized by a radius, a full height and a local axis. Setters clamp sizes at
 * zero and call ShapeChanged, which flags the simulation shape as stale while a binding exists.
 * GetBounds and BuildShape both take their sizes from ScaledDimensions, so the reported box and
 * the simulated shape follow one scaling rule.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/Log.h"
#include "engine/physics/FieldRepair.h"
#include "engine/physics/PhysicsBinding.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

// Keeps the scaled radius above zero even when the radius or the cross-axis scale is zero.
constexpr float c_minRadius = 1e-4f;

Vector3 AxisOf(CapsuleDirection direction) {
  switch (direction) {
    case CapsuleDirection::X: return Vector3::Right();
    case CapsuleDirection::Y: return Vector3::Up();
    case CapsuleDirection::Z: return Vector3::Forward();
  }
  return Vector3::Up();
}

}  // namespace

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
  type.Name("engine.CapsuleCollider").Base<Collider>().AfterRead(&CapsuleCollider::RepairFields);
  type.Field("m_radius", &CapsuleCollider::m_radius).Private().Serialized();
  type.Field("m_height", &CapsuleCollider::m_height).Private().Serialized();
  type.Field("m_direction", &CapsuleCollider::m_direction).Private().Serialized();
}

void CapsuleCollider::SetRadius(float radius) {
  // With the constant first, std::max turns a NaN into 0: it returns its first argument when the
  // comparison fails.
  m_radius = std::max(0.0f, radius);
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  m_height = std::max(0.0f, height);
  ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
  m_direction = direction;
  ShapeChanged();
}

void CapsuleCollider::RepairFields() {
  RepairRange(m_radius, 0.0f, 1e6f, 0.5f, *this, "radius");
  RepairRange(m_height, 0.0f, 1e6f, 2.0f, *this, "height");
  // ScaledDimensions uses this value as an index into the scale, so it must be 0, 1 or 2.
  const int direction = static_cast<int>(m_direction);
  if (direction < 0 || direction > 2) {
    Log::Warning("CapsuleCollider on " + Name() + ": direction " + std::to_string(direction) + " is unknown; using y",
                 this);
    m_direction = CapsuleDirection::Y;
  }
}

// Mirrored scales count by magnitude. Example: direction Y, radius 0.5, height 2, scale (1, 3, 2)
// gives radius 1 and halfSegment 2 * 3 * 0.5 - 1 = 2.
void CapsuleCollider::ScaledDimensions(const Vector3& scale, float& radius, float& halfSegment) const {
  const int axis = static_cast<int>(m_direction);
  const float along = std::fabs(scale[axis]);
  const float across = std::max(std::fabs(scale[(axis + 1) % 3]), std::fabs(scale[(axis + 2) % 3]));
  radius = std::max(m_radius * across, c_minRadius);
  halfSegment = std::max(0.0f, m_height * along * 0.5f - radius);
}

Bounds CapsuleCollider::GetBounds() const {
  const Transform& transform = GetTransform();
  float radius = 0.0f;
  float halfSegment = 0.0f;
  ScaledDimensions(transform.LossyScale(), radius, halfSegment);
  const Vector3 center = WorldCenter();
  // Reaches from the centre to one cap's centre; its components may be negative, hence the Min and
  // Max below.
  const Vector3 axis = transform.Rotation() * AxisOf(m_direction) * halfSegment;
  const Vector3 reach(radius, radius, radius);
  Bounds bounds;
  bounds.SetMinMax(Vector3::Min(center - axis, center + axis) - reach, Vector3::Max(center - axis, center + axis) + reach);
  return bounds;
}

ColliderShape CapsuleCollider::BuildShape(const Vector3& scale) const {
  float radius = 0.0f;
  float halfSegment = 0.0f;
  ScaledDimensions(scale, radius, halfSegment);
  ColliderShape shape;
  switch (m_direction) {
    // Bullet's capsule height is the distance between the cap centres, so the caps are left out
    // here.
    case CapsuleDirection::X: shape.shape = std::make_unique<btCapsuleShapeX>(radius, halfSegment * 2.0f); break;
    case CapsuleDirection::Y: shape.shape = std::make_unique<btCapsuleShape>(radius, halfSegment * 2.0f); break;
    case CapsuleDirection::Z: shape.shape = std::make_unique<btCapsuleShapeZ>(radius, halfSegment * 2.0f); break;
  }
  return shape;
}

}  // namespace engine
