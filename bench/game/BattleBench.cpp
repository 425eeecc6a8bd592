// One frame of a battle by number of characters, beside the same number of bodies walking without fighting
// (the physics and navigation share of the frame). Both cases measure a fixed window of frames after the
// same lead-in, so the benchmark library cannot stretch either into a different phase of play.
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
  std::vector<NavMeshAgent*> walkers;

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

  // A body that walks to destination: with the character component it fights (and chooses its own way),
  // without it only the agent and the trigger collider work.
  template <class T>
  Character* Add(const std::string& name, const Vector3& position, float yaw, const Vector3& destination, bool fights) {
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetRotation(Quaternion::Euler(0, yaw, 0));
    NavMeshAgent* agent = object->AddComponent<NavMeshAgent>();
    agent->SetAvoidanceType(ObstacleAvoidanceType::NoObstacleAvoidance);
    SphereCollider* body = object->AddComponent<SphereCollider>();
    body->SetRadius(1.2f);
    body->SetIsTrigger(true);
    if (!fights) {
      agent->SetDestination(destination);
      walkers.push_back(agent);
      return nullptr;
    }
    object->AddComponent<Life>();
    T* character = object->AddComponent<T>();
    character->SetStats(stats);
    character->InitVisual(look);
    character->Init(1);
    return character;
  }

  // Units and enemies face each other across the field and close in to fight.
  void PopulateFight(int count) {
    const int perSide = count / 2;
    for (int i = 0; i < perSide; ++i) {
      const float x = -50.0f + 100.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(perSide);
      enemies.push_back(Add<EnemyWarrior>("Enemy_" + std::to_string(i), {x, 0, 30}, 180.0f, {}, true));
      units.push_back(Add<Warrior>("Unit_" + std::to_string(i), {x, 0, -30}, 0.0f, {}, true));
    }
    for (Character* unit : units) {
      unit->SetEnemies(enemies);
      unit->SetSpeedUp();
    }
    engine.RunFrames(c_leadInFrames);
  }

  // The same bodies walking the length of the field in lanes of their own, each side in its own half: no
  // pair ever meets head-on (with avoidance off two agents meeting in one lane stop each other for good),
  // and the ones in one lane follow each other at the same speed.
  void PopulateWalk(int count) {
    const int perSide = count / 2;
    for (int i = 0; i < perSide; ++i) {
      const float lane = -55.0f + c_laneWidth * static_cast<float>(i % c_lanesPerSide);
      const float row = c_laneWidth * static_cast<float>(i / c_lanesPerSide);
      Add<EnemyWarrior>("Enemy_" + std::to_string(i), {lane + 60.0f, 0, 60 + row}, 180.0f, {lane + 60.0f, 0, -95}, false);
      Add<Warrior>("Unit_" + std::to_string(i), {lane, 0, -60 - row}, 0.0f, {lane, 0, 95}, false);
    }
    engine.RunFrames(c_leadInFrames);
  }

  // Share of the walkers still moving at more than half their top speed: the figure is only walking when
  // this stays near 1.
  double WalkingShare() const {
    int moving = 0;
    for (const NavMeshAgent* agent : walkers) moving += agent->Velocity().Magnitude() > 0.5f * agent->Speed() ? 1 : 0;
    return walkers.empty() ? 0.0 : static_cast<double>(moving) / static_cast<double>(walkers.size());
  }

  static constexpr int c_leadInFrames = 120;  // the mesh is built, everybody under way
  static constexpr float c_laneWidth = 2.0f;   // m, four agent radii
  static constexpr int c_lanesPerSide = 25;    // 50 m of each side's half of the field
};

// Frames measured after the lead-in: 10 s of game time, in which a walker covers 35 m of its 155 m.
constexpr int c_measuredFrames = 600;

void BM_BattleFrame(benchmark::State& state) {
  Battlefield field;
  field.PopulateFight(static_cast<int>(state.range(0)));
  for (auto _ : state) field.engine.Step();
  state.SetLabel("units fight enemies");
}
BENCHMARK(BM_BattleFrame)->Arg(20)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond)->Iterations(c_measuredFrames);

void BM_AgentsOnlyFrame(benchmark::State& state) {
  Battlefield field;
  field.PopulateWalk(static_cast<int>(state.range(0)));
  for (auto _ : state) field.engine.Step();
  state.counters["walking_share"] = field.WalkingShare();
  state.SetLabel("the same bodies walking: physics and navigation alone");
}
BENCHMARK(BM_AgentsOnlyFrame)->Arg(20)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond)->Iterations(c_measuredFrames);

}  // namespace
