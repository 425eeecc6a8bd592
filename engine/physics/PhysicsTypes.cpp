/*
 * Fills the process-wide type registry with the physics enums first, then the material, body and
 * collider types. It keeps no state of its own and returns nothing, so its whole effect is on the
 * registry.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterPhysicsTypes() {
  TypeRegistry& registry = TypeRegistry::Global();
  // The numbers are literals, not taken from the enum, so a changed enumerator has to be changed
  // here too. They needn't be consecutive: 2 is followed by 5.
  registry.RegisterEnum<ForceMode>("engine.ForceMode",
                                   {{"Force", 0}, {"Impulse", 1}, {"VelocityChange", 2}, {"Acceleration", 5}});
  // Each axis has its own bit, so values combine by OR: FreezePosition is 2+4+8 = 14,
  // FreezeRotation 16+32+64 = 112, and FreezeAll 14+112 = 126.
  registry.RegisterEnum<RigidbodyConstraints>("engine.RigidbodyConstraints",
                                              {{"None", 0},
                                               {"FreezePositionX", 2},
                                               {"FreezePositionY", 4},
                                               {"FreezePositionZ", 8},
                                               {"FreezeRotationX", 16},
                                               {"FreezeRotationY", 32},
                                               {"FreezeRotationZ", 64},
                                               {"FreezePosition", 14},
                                               {"FreezeRotation", 112},
                                               {"FreezeAll", 126}});
  registry.RegisterEnum<PhysicMaterialCombine>("engine.PhysicMaterialCombine",
                                               {{"Average", 0}, {"Multiply", 1}, {"Minimum", 2}, {"Maximum", 3}});
  registry.RegisterEnum<CapsuleDirection>("engine.CapsuleDirection", {{"X", 0}, {"Y", 1}, {"Z", 2}});
  registry.RegisterEnum<QueryTriggerInteraction>("engine.QueryTriggerInteraction",
                                                 {{"UseGlobal", 0}, {"Ignore", 1}, {"Collide", 2}});
  // These calls pass no name or values, so the registry must get what it needs from the type
  // itself.
  registry.Register<PhysicMaterial>();
  registry.Register<Rigidbody>();
  registry.Register<Collider>();
  registry.Register<BoxCollider>();
  registry.Register<SphereCollider>();
  registry.Register<CapsuleCollider>();
  registry.Register<MeshCollider>();
}

}  // namespace engine
