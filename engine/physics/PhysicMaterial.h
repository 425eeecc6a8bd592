#pragma once
// Surface properties of a collider: friction and bounciness, and how two touching surfaces combine them.
// A material is a data asset, shared: colliders point at it and never own it.
#include <string>

#include "engine/reflect/DataAsset.h"

namespace engine {

// When the two surfaces name different modes, the one later in this priority wins:
// Average < Minimum < Multiply < Maximum.
enum class PhysicMaterialCombine { Average = 0, Multiply = 1, Minimum = 2, Maximum = 3 };

template <class T>
class TypeBuilder;

class PhysicMaterial : public DataAsset {
 public:
  static constexpr float c_defaultFriction = 0.6f;

  explicit PhysicMaterial(const std::string& name = "PhysicMaterial");
  static void Describe(TypeBuilder<PhysicMaterial>& type);

  // Friction while sliding, usually 0 to 1 (negative values read as 0). The simulation uses this one.
  float DynamicFriction() const { return m_dynamicFriction; }
  void SetDynamicFriction(float friction);
  // Friction at rest, kept for content; the simulation has a single coefficient (the dynamic one).
  float StaticFriction() const { return m_staticFriction; }
  void SetStaticFriction(float friction);
  // 0 (no bounce) to 1 (no energy lost); clamped into that range.
  float Bounciness() const { return m_bounciness; }
  void SetBounciness(float bounciness);

  PhysicMaterialCombine FrictionCombine() const { return m_frictionCombine; }
  void SetFrictionCombine(PhysicMaterialCombine mode) { m_frictionCombine = mode; }
  PhysicMaterialCombine BounceCombine() const { return m_bounceCombine; }
  void SetBounceCombine(PhysicMaterialCombine mode) { m_bounceCombine = mode; }

  // The coefficient two touching surfaces use.
  static float Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB);

 protected:
  void Awake() override { RepairFields(); }

 private:
  // Brings values read from a file into range (after every read, and again at wake).
  void RepairFields();

  float m_dynamicFriction = c_defaultFriction;  // sliding friction
  float m_staticFriction = c_defaultFriction;   // resting friction (content only)
  float m_bounciness = 0.0f;                    // restitution, 0 to 1
  PhysicMaterialCombine m_frictionCombine = PhysicMaterialCombine::Average;
  PhysicMaterialCombine m_bounceCombine = PhysicMaterialCombine::Average;
};

}  // namespace engine
