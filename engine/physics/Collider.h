#pragma once
// Base of the shapes that take part in physics: box, sphere, capsule and mesh. A collider follows its
// transform (moving or scaling the transform moves or scales the shape) and moves with the nearest
// Rigidbody on its object or a parent; without one it is static. A trigger reports overlaps instead of
// pushing back.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {

class Rigidbody;
struct ColliderBinding;
struct ColliderShape;
template <class T>
class TypeBuilder;

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;
  static void Describe(TypeBuilder<Collider>& type);

  bool IsTrigger() const { return m_isTrigger; }
  void SetIsTrigger(bool isTrigger);

  // The shape's offset from the object's origin, in the object's local space (so it scales with it).
  const Vector3& Center() const { return m_center; }
  void SetCenter(const Vector3& center);

  // Shared, not copied; null means the default surface (friction 0.6, no bounce, averaged).
  PhysicMaterial* Material() const { return m_material.Get(); }
  void SetMaterial(PhysicMaterial* material) { m_material = material; }

  // The body this collider moves with, or null when it is static or not enabled.
  Rigidbody* AttachedRigidbody() const;

  // World-space box around the shape at the transform's current pose.
  virtual Bounds GetBounds() const = 0;
  Vector3 ClosestPointOnBounds(const Vector3& point) const { return GetBounds().ClosestPoint(point); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

  // The collision shape at the given world scale (the transform's lossy scale), centred on the origin of
  // the shape's frame (Center is applied by the caller).
  virtual ColliderShape BuildShape(const Vector3& scale) const = 0;
  // Mesh colliders can't be part of a moving body: they stay static.
  virtual bool CanMoveWithBody() const { return true; }
  // Subclasses call this when a size changes.
  void ShapeChanged();
  // The shape frame in world space: the transform's rotation, at the scaled centre.
  Vector3 WorldCenter() const;

 private:
  friend class PhysicsWorld;
  friend class ContactTracker;

  // After a read or a copy wrote the fields of an enabled collider: what the simulation built is stale.
  void FieldsRead();

  bool m_isTrigger = false;                   // reports overlaps, no push-back
  Vector3 m_center;                           // shape offset, object-local
  Ref<PhysicMaterial> m_material;             // shared surface, may be absent
  std::unique_ptr<ColliderBinding> m_binding;  // simulation state while enabled
};

}  // namespace engine
