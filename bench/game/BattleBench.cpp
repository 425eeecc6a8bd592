// One frame of a battle by number of characters, beside the same bodies walking without fighting (the
// physics and navigation share of the frame).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "VelkorTools/VibrationManager/RegisterTypes.h"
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
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/CoreTypes.h"

using namespace engine;
using namespace Qel;

namespace {

struct Battlefield {
  Engine engine;
  VisualCharacter* look = nullptr;
  CharactersStat* stats = nullptr;
  std::vector<Character*> units, enemies;

  Battlefield() {
    RegisterCoreTypes();
    RegisterAnimTypes();
    RegisterPhysicsTypes();
    VelkorTools::VibrationManager::RegisterTypes();
    RegisterCharacterTypes();
    SceneObject* ground = SceneObject::Create("Ground");
    ground->GetTransform().SetPosition({0, -0.1f, 0});
    ground->AddComponent<NavMeshSource>()->SetBox(Vector3::Zero(), {120, 0.2f, 200});
    SceneObject* lookObject = SceneObject::Create("Look");
    lookObject->GetTransform().SetPosition({500, 0, 500});
    Animator* animator = lookObject->AddComponent<Animator>();
    for (const char* trigger : {"Attack", "Damage", "Death", "Win"}) animator->AddParameter(trigger, AnimatorParameterType::Trigger);
    animator->AddParameter("isWalking", AnimatorParameterType::Bool);
    animator->AddParameter("idleSpeed", AnimatorParameterType::Float);
    look = lookObject->AddComponent<VisualCharacter>();
    stats = DataAsset::Create<CharactersStat>();
    stats->Stats() = {{100000, 1}};  // nobody dies while the frames are measured
  }

  // A body that walks toward the other side: with the character component it fights, without it only
  // the agent and the trigger collider work.
  template <class T>
  Character* Add(const std::string& name, const Vector3& position, float yaw, bool fights) {
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetRotation(Quaternion::Euler(0, yaw, 0));
    NavMeshAgent* agent = object->AddComponent<NavMeshAgent>();
    agent->SetAvoidanceType(ObstacleAvoidanceType::NoObstacleAvoidance);
    SphereCollider* body = object->AddComponent<SphereCollider>();
    body->SetRadius(1.2f);
    body->SetIsTrigger(true);
    if (!fights) {
      agent->SetDestination(Vector3(position.x, 0, -position.z));
      return nullptr;
    }
    object->AddComponent<Life>();
    T* character = object->AddComponent<T>();
    character->SetStats(stats);
    character->InitVisual(look);
    character->Init(1);
    return character;
  }

  void Populate(int count, bool fight) {
    const int perSide = count / 2;
    for (int i = 0; i < perSide; ++i) {
      const float x = -50.0f + 100.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(perSide);
      if (Character* e = Add<EnemyWarrior>("Enemy_" + std::to_string(i), {x, 0, 30}, 180.0f, fight)) enemies.push_back(e);
      if (Character* u = Add<Warrior>("Unit_" + std::to_string(i), {x, 0, -30}, 0.0f, fight)) units.push_back(u);
    }
    for (Character* unit : units) {
      unit->SetEnemies(enemies);
      unit->SetSpeedUp();
    }
    engine.RunFrames(120);  // the mesh is built, everybody under way
  }
};

void BM_BattleFrame(benchmark::State& state) {
  Battlefield field;
  field.Populate(static_cast<int>(state.range(0)), true);
  for (auto _ : state) field.engine.Step();
  state.SetLabel("units fight enemies");
}
BENCHMARK(BM_BattleFrame)->Arg(20)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_AgentsOnlyFrame(benchmark::State& state) {
  Battlefield field;
  field.Populate(static_cast<int>(state.range(0)), false);
  for (auto _ : state) field.engine.Step();
  state.SetLabel("the same bodies walking: physics and navigation alone");
}
BENCHMARK(BM_AgentsOnlyFrame)->Arg(20)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
