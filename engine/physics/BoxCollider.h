#pragma once
// A box around Center, Size long on each local axis (before the object's scale).
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  static void Describe(TypeBuilder<BoxCollider>& type);

  const Vector3& Size() const { return m_size; }
  // Negative lengths read as their absolute value.
  void SetSize(const Vector3& size);

  Bounds GetBounds() const override;

 protected:
  void Awake() override { RepairFields(); }
  ColliderShape BuildShape(const Vector3& scale) const override;

 private:
  // Brings values read from a file into range (after every read, and again at wake).
  void RepairFields();

  Vector3 m_size{1.0f, 1.0f, 1.0f};  // full lengths, object-local
};

}  // namespace engine
