#pragma once
// A sphere around Center. Under a non-uniform scale the largest axis scale applies.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  static void Describe(TypeBuilder<SphereCollider>& type);

  float Radius() const { return m_radius; }
  // Negative radii read as 0.
  void SetRadius(float radius);

  Bounds GetBounds() const override;
  // The radius after the object's scale.
  float WorldRadius() const;

 protected:
  void Awake() override { RepairFields(); }
  ColliderShape BuildShape(const Vector3& scale) const override;

 private:
  // Brings values read from a file into range (after every read, and again at wake).
  void RepairFields();

  float m_radius = 0.5f;  // object-local
};

}  // namespace engine
