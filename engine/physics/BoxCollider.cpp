/*
 * Keeps a box as full local lengths and derives from them the Bullet shape and the world-space
 * bounds. The object's scale is applied only in those two calculations and never stored in the
 * size, so both must treat it alike: multiply, take the absolute value, then halve.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/FieldRepair.h"
#include "engine/physics/PhysicsBinding.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

// Bullet needs some thickness; a flat box is a thin slab.
constexpr float c_minHalfExtent = 1e-4f;
constexpr float c_maxLength = 1e6f;

Vector3 Abs(const Vector3& v) { return Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)); }

}  // namespace

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
  type.Name("engine.BoxCollider").Base<Collider>().AfterRead(&BoxCollider::RepairFields);
  type.Field("m_size", &BoxCollider::m_size).Private().Serialized();
}

void BoxCollider::SetSize(const Vector3& size) {
  m_size = Abs(size);
  ShapeChanged();
}

Bounds BoxCollider::GetBounds() const {
  const Transform& transform = GetTransform();
  // The absolute value comes after scaling, so a mirroring scale still gives positive lengths:
  // size 2 with scale -3 gives a half length of 3.
  const Vector3 half = Abs(Vector3::Scale(m_size, transform.LossyScale())) * 0.5f;
  const Quaternion rotation = transform.Rotation();
  // The box of a rotated box: each world axis gathers the projections of the three half axes.
  const Vector3 extents = Abs(rotation * Vector3::Right()) * half.x + Abs(rotation * Vector3::Up()) * half.y +
                          Abs(rotation * Vector3::Forward()) * half.z;
  // Doubled because the extents are half lengths. A box of size 2 on each axis, turned 45 degrees
  // about y, reaches 0.707 + 0.707 = 1.414 along x, so its bounds are about 2.83 wide but still 2
  // high.
  return Bounds(WorldCenter(), extents * 2.0f);
}

void BoxCollider::RepairFields() {
  RepairRange(m_size.x, 0.0f, c_maxLength, 1.0f, *this, "size x");
  RepairRange(m_size.y, 0.0f, c_maxLength, 1.0f, *this, "size y");
  RepairRange(m_size.z, 0.0f, c_maxLength, 1.0f, *this, "size z");
}

ColliderShape BoxCollider::BuildShape(const Vector3& scale) const {
  const Vector3 half = Abs(Vector3::Scale(m_size, scale)) * 0.5f;
  // Each axis is raised on its own: a size of 0 on y becomes a half extent of 0.0001, a slab
  // 0.0002 thick, while x and z keep their lengths.
  const Vector3 safe(std::max(half.x, c_minHalfExtent), std::max(half.y, c_minHalfExtent),
                     std::max(half.z, c_minHalfExtent));
  ColliderShape shape;
  shape.shape = std::make_unique<btBoxShape>(ToBullet(safe));
  return shape;
}

}  // namespace engine
