#pragma once
// A capsule around Center along one local axis: Height is the full length including both caps.
// The axis scale stretches the height; the larger of the other two scales applies to the radius.
#include "engine/physics/Collider.h"

namespace engine {

enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

class CapsuleCollider : public Collider {
 public:
  static void Describe(TypeBuilder<CapsuleCollider>& type);

  float Radius() const { return m_radius; }
  void SetRadius(float radius);
  // A height below twice the radius gives a sphere.
  float Height() const { return m_height; }
  void SetHeight(float height);
  CapsuleDirection Direction() const { return m_direction; }
  void SetDirection(CapsuleDirection direction);

  Bounds GetBounds() const override;

 protected:
  void Awake() override { RepairFields(); }
  ColliderShape BuildShape(const Vector3& scale) const override;

 private:
  // Brings values read from a file into range (after every read, and again at wake).
  void RepairFields();

  // Radius and half the straight part between the caps, after the given scale.
  void ScaledDimensions(const Vector3& scale, float& radius, float& halfSegment) const;

  float m_radius = 0.5f;                            // object-local
  float m_height = 2.0f;                            // full length with caps, object-local
  CapsuleDirection m_direction = CapsuleDirection::Y;
};

}  // namespace engine
