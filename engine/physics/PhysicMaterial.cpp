/*
 * Keeps a surface material's numbers usable and works out the one coefficient that two touching
 * surfaces share. Values reach the fields by two routes: the setters bound what code passes in,
 * while reflection fills the fields directly and relies on RepairFields afterwards. Combine is
 * static and reads no material, so the caller passes in both values and both modes.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/FieldRepair.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

// The rank differs from the enum's own numbers: Minimum is 2 and Multiply is 1 there, but Multiply
// outranks Minimum here. Comparing raw enum values would pick the wrong mode for that pair.
int Priority(PhysicMaterialCombine mode) {
  switch (mode) {
    case PhysicMaterialCombine::Average: return 0;
    case PhysicMaterialCombine::Minimum: return 1;
    case PhysicMaterialCombine::Multiply: return 2;
    case PhysicMaterialCombine::Maximum: return 3;
  }
  return 0;
}


// Far beyond any real surface; keeps the solver's numbers sane.
constexpr float c_maxFriction = 1000.0f;

// Relies on the modes being numbered from 0 without gaps and on Maximum staying the last.
bool KnownMode(PhysicMaterialCombine mode) {
  const int value = static_cast<int>(mode);
  return value >= 0 && value <= static_cast<int>(PhysicMaterialCombine::Maximum);
}

}  // namespace

PhysicMaterial::PhysicMaterial(const std::string& name) { SetName(name); }

void PhysicMaterial::Describe(TypeBuilder<PhysicMaterial>& type) {
  type.Name("engine.PhysicMaterial").AfterRead(&PhysicMaterial::RepairFields);
  type.Field("m_dynamicFriction", &PhysicMaterial::m_dynamicFriction).Private().Serialized();
  type.Field("m_staticFriction", &PhysicMaterial::m_staticFriction).Private().Serialized();
  type.Field("m_bounciness", &PhysicMaterial::m_bounciness).Private().Serialized();
  type.Field("m_frictionCombine", &PhysicMaterial::m_frictionCombine).Private().Serialized();
  type.Field("m_bounceCombine", &PhysicMaterial::m_bounceCombine).Private().Serialized();
}

void PhysicMaterial::RepairFields() {
  RepairRange(m_dynamicFriction, 0.0f, c_maxFriction, c_defaultFriction, *this, "dynamic friction");
  RepairRange(m_staticFriction, 0.0f, c_maxFriction, c_defaultFriction, *this, "static friction");
  RepairRange(m_bounciness, 0.0f, 1.0f, 0.0f, *this, "bounciness");
  // Pointers let the loop correct both fields in place; a known mode is left alone.
  for (PhysicMaterialCombine* mode : {&m_frictionCombine, &m_bounceCombine}) {
    if (KnownMode(*mode)) continue;
    Log::Warning("PhysicMaterial " + Name() + ": combine mode " + std::to_string(static_cast<int>(*mode)) +
                     " is unknown; averaging",
                 this);
    *mode = PhysicMaterialCombine::Average;
  }
}

// With 0.0f as the first argument, std::max also turns NaN into 0.
void PhysicMaterial::SetDynamicFriction(float friction) { m_dynamicFriction = std::max(0.0f, friction); }

void PhysicMaterial::SetStaticFriction(float friction) { m_staticFriction = std::max(0.0f, friction); }

void PhysicMaterial::SetBounciness(float bounciness) { m_bounciness = std::clamp(bounciness, 0.0f, 1.0f); }

// Swapping the two surfaces gives the same result. For example, 0.6 with Average against 0.2 with
// Multiply multiplies, giving 0.12.
float PhysicMaterial::Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB) {
  const PhysicMaterialCombine mode = Priority(modeA) >= Priority(modeB) ? modeA : modeB;
  switch (mode) {
    case PhysicMaterialCombine::Average: return (a + b) * 0.5f;
    case PhysicMaterialCombine::Minimum: return std::min(a, b);
    case PhysicMaterialCombine::Multiply: return a * b;
    case PhysicMaterialCombine::Maximum: return std::max(a, b);
  }
  // Reached only when the chosen mode is outside the enum, which then averages.
  return (a + b) * 0.5f;
}

}  // namespace engine
