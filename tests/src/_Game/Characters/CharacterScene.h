#pragma once
// Small battlefields built in code: a walkable ground slab, and characters made as the templates make
// them (agent, life, a trigger sphere and the character component on the root; the look cloned from a
// template as a child, with its animator and a cube to tint).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "VelkorTools/VibrationManager/RegisterTypes.h"
#include "VelkorTools/VibrationManager/VibrationManager.h"
#include "_Game/Scripts/Characters/Character.h"
#include "_Game/Scripts/Characters/CharactersStat.h"
#include "_Game/Scripts/Characters/EnemyWarrior.h"
#include "_Game/Scripts/Characters/Life.h"
#include "_Game/Scripts/Characters/RegisterCharacterTypes.h"
#include "_Game/Scripts/Characters/VisualCharacter.h"
#include "_Game/Scripts/Characters/Warrior.h"
#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace battle_test {

using namespace engine;
using namespace Qel;

inline void RegisterBattleTypes() {
  RegisterCoreTypes();
  RegisterAnimTypes();
  RegisterPhysicsTypes();
  VelkorTools::VibrationManager::RegisterTypes();
  RegisterCharacterTypes();
}

class CharacterScene : public ::testing::Test {
 protected:
  CharacterScene() {
    RegisterBattleTypes();
    VelkorTools::VibrationManager::VibrationManager::ResetStaticStateForTests();
    SceneObject* ground = SceneObject::Create("Ground");
    ground->GetTransform().SetPosition({0, -0.1f, 0});
    ground->AddComponent<NavMeshSource>()->SetBox(Vector3::Zero(), {40, 0.2f, 40});
    lookTemplate = MakeLookTemplate();
    stats = DataAsset::Create<CharactersStat>();
    stats->Stats() = {{3, 1}, {6, 2}, {12, 4}};
  }

  // The look every character clones: an animator with the parameters the look drives.
  static VisualCharacter* MakeLookTemplate() {
    SceneObject* object = SceneObject::Create("LookTemplate");
    object->GetTransform().SetPosition({100, 0, 100});
    Animator* animator = object->AddComponent<Animator>();
    for (const char* trigger : {"Attack", "Damage", "Death", "Win"}) animator->AddParameter(trigger, AnimatorParameterType::Trigger);
    animator->AddParameter("isWalking", AnimatorParameterType::Bool);
    animator->AddParameter("idleSpeed", AnimatorParameterType::Float);
    return object->AddComponent<VisualCharacter>();
  }

  // A character of class T at position, facing along yaw degrees (0 is +z), not yet initialised; with
  // the template's look unless asked for none.
  template <class T>
  T* Make(const std::string& name, const Vector3& position, float yaw = 0.0f, bool withLook = true) {
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetRotation(Quaternion::Euler(0, yaw, 0));
    // The crowd's obstacle avoidance steers round a target standing still just past the approach gap and
    // makes the walker circle it: characters leave avoidance to the crowd's collision handling.
    object->AddComponent<NavMeshAgent>()->SetAvoidanceType(ObstacleAvoidanceType::NoObstacleAvoidance);
    object->AddComponent<Life>();
    SphereCollider* body = object->AddComponent<SphereCollider>();
    body->SetRadius(bodyRadius);
    body->SetIsTrigger(true);
    T* character = object->AddComponent<T>();
    character->SetStats(stats);
    if (!withLook) return character;
    character->InitVisual(lookTemplate);
    // Something to tint: the renderer is added after the clone, as the engine's renderers aren't cloned.
    SceneObject* mesh = CreatePrimitive(PrimitiveType::Cube, name + "_Mesh");
    mesh->GetTransform().SetParent(&character->GetVisualCharacter()->GetTransform(), false);
    return character;
  }

  // An initialised character of class T.
  template <class T>
  T* Spawn(const std::string& name, const Vector3& position, float yaw = 0.0f, int level = 1) {
    T* character = Make<T>(name, position, yaw);
    character->Init(level);
    return character;
  }

  static float FlatDistance(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
  }

  // Steps until the predicate holds or the seconds run out; true when it held.
  template <class F>
  bool RunUntil(F&& done, float seconds) {
    const int frames = static_cast<int>(seconds * 60.0f);
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      engine.Step();
    }
    return done();
  }

  Engine engine;
  // Bodies big enough for the short hit sphere (reach × width) to reach a neighbour standing at the
  // approach gap, as the content's colliders are.
  float bodyRadius = 1.2f;
  VisualCharacter* lookTemplate = nullptr;
  CharactersStat* stats = nullptr;
};

}  // namespace battle_test
