// Characters: set-up from the stats table, names and widths, target choice, the swing cadence and hit
// timing, the cone, retaliation, death and its listeners, finishing and walking to a destination.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CharacterScene.h"
#include "engine/core/Log.h"

namespace battle_test {
namespace {

using CharacterTest = CharacterScene;

constexpr float c_frame = 1.0f / 60.0f;

TEST_F(CharacterTest, NamesGiveTheCharacterNameAndTheLevelDigits) {
  struct Case {
    const char* name;
    const char* characterName;
    const char* level;
  };
  for (const Case& c : {Case{"Unit_03(Clone)", "Unit", "3"}, Case{"Unit_10", "Unit", "10"},
                        Case{"Warrior_07(Clone)(Clone)", "Warrior", "7"}, Case{"Boss", "Boss", "Boss"},
                        Case{"Unit_", "Unit", ""}, Case{"Big_Unit_0", "Big", ""}}) {
    Warrior* warrior = Make<Warrior>(c.name, Vector3::Zero());
    EXPECT_EQ(warrior->CharacterName(), c.characterName) << c.name;
    EXPECT_EQ(Character::GetLevelByName(c.name), c.level) << c.name;
  }
}

TEST_F(CharacterTest, WidthIsTheAgentRadiusTimesTheLargerOfScaleYAndX) {
  Warrior* warrior = Make<Warrior>("Unit_01", Vector3::Zero());
  struct Case {
    Vector3 scale;
    float width;
  };
  for (const Case& c : {Case{{1, 1, 1}, 0.5f}, Case{{1, 2, 1}, 1.0f}, Case{{3, 1, 1}, 1.5f}, Case{{1, 1, 5}, 0.5f}}) {
    warrior->GetTransform().SetLocalScale(c.scale);
    EXPECT_FLOAT_EQ(warrior->Width(), c.width);
  }
}

TEST_F(CharacterTest, InitTakesTheLevelsRowClampedToTheTable) {
  struct Case {
    int level;
    int life;
    int damage;
  };
  for (const Case& c : {Case{1, 3, 1}, Case{2, 6, 2}, Case{7, 12, 4}, Case{0, 3, 1}}) {
    Warrior* warrior = Spawn<Warrior>("Unit", Vector3::Zero(), 0.0f, c.level);
    EXPECT_EQ(warrior->Level(), c.level);
    EXPECT_EQ(warrior->GetLife()->MaxLife(), c.life) << c.level;
    EXPECT_EQ(warrior->GetLife()->CurrentLife(), c.life) << c.level;
    EXPECT_EQ(warrior->Damage(), c.damage) << c.level;
    EXPECT_TRUE(warrior->NavAgent()->Enabled());
    // The level goes to the look's label, which InitVisual hid for good.
    EXPECT_EQ(warrior->GetVisualCharacter()->LabelText(), std::to_string(c.level));
    EXPECT_FALSE(warrior->GetVisualCharacter()->IsTextDisplayed());
  }
}

TEST_F(CharacterTest, InitWithoutStatsRowsKeepsTheDefaultsAndLogs) {
  Warrior* unsupplied = Make<Warrior>("Unit", Vector3::Zero());
  unsupplied->SetStats(nullptr);
  Warrior* empty = Make<Warrior>("Unit", Vector3::Zero());
  empty->SetStats(DataAsset::Create<CharactersStat>());
  empty->SetDrawLevelOnHealth(true);
  LogCapture log;
  unsupplied->Init(3);
  empty->Init(3);
  EXPECT_EQ(log.Count(LogType::Error), 2);
  for (const Warrior* warrior : {unsupplied, empty}) {
    EXPECT_EQ(warrior->GetLife()->MaxLife(), 1);
    EXPECT_EQ(warrior->Damage(), 1);
    EXPECT_EQ(warrior->Level(), 3);
    EXPECT_TRUE(warrior->IsInit());
  }
  EXPECT_EQ(empty->GetLife()->Text(), "3");
}

TEST_F(CharacterTest, ACharacterWithItsOwnSettingsKeepsThemAndInitialisesItselfAtStart) {
  SceneObject* object = SceneObject::Create("Boss_05");
  object->AddComponent<NavMeshAgent>();
  object->AddComponent<Life>()->SetMaxLife(40);
  object->AddComponent<SphereCollider>();
  SceneObject* lookObject = SceneObject::Create("Look");
  lookObject->GetTransform().SetParent(&object->GetTransform(), false);
  lookObject->GetTransform().SetLocalPosition({0, 3, 0});
  VisualCharacter* look = lookObject->AddComponent<VisualCharacter>();
  SceneObject* mesh = CreatePrimitive(PrimitiveType::Cube, "Mesh");
  mesh->GetTransform().SetParent(&lookObject->GetTransform(), false);
  EnemyWarrior* boss = object->AddComponent<EnemyWarrior>();
  boss->SetOverrideSettings(true);
  boss->SetStats(stats);

  boss->InitVisual(nullptr);
  EXPECT_EQ(boss->GetVisualCharacter(), look);
  EXPECT_EQ(lookObject->GetTransform().LocalPosition(), Vector3::Zero());
  EXPECT_EQ(mesh->Layer(), Character::c_visualLayer);
  engine.Step();  // the start initialises it at its own level
  EXPECT_TRUE(boss->IsInit());
  EXPECT_EQ(boss->Level(), 1);
  EXPECT_EQ(boss->GetLife()->MaxLife(), 40);
  boss->Init(3);
  EXPECT_EQ(boss->Level(), 1);
  EXPECT_EQ(boss->GetLife()->MaxLife(), 40);
}

TEST_F(CharacterTest, TheNearestEnemyIsChosenAndATieGoesToTheEarlierOne) {
  EnemyWarrior* right = Make<EnemyWarrior>("Right", {3, 0, 4});  // 5 away
  EnemyWarrior* left = Make<EnemyWarrior>("Left", {-3, 0, 4});   // 5 away
  EnemyWarrior* far = Make<EnemyWarrior>("Far", {0, 0, 6});
  EnemyWarrior* near = Make<EnemyWarrior>("Near", {0, 0, 4.5f});
  struct Case {
    std::vector<Character*> enemies;
    Character* chosen;
  };
  const Case cases[] = {{{right, left, far}, right}, {{left, right, far}, left}, {{far, right, near}, near}, {{far}, far}};
  for (const Case& c : cases) {
    Warrior* unit = Spawn<Warrior>("Unit", Vector3::Zero());
    unit->SetEnemies(c.enemies);
    EXPECT_EQ(unit->CurrentTarget(), c.chosen) << c.chosen->Name();
    EXPECT_EQ(unit->Targets().size(), c.enemies.size() - 1);
  }
}

// A unit 1.5 behind an enemy that looks away, so only the unit swings for a while.
class SwingTest : public CharacterScene {
 protected:
  void SetUp() override {
    enemy = Spawn<EnemyWarrior>("Enemy_03", {0, 0, 1.5f}, 0.0f, 3);
    enemy->GetLife()->SetMaxLife(100);
    unit = Spawn<Warrior>("Unit_01", {0, 0, 0}, 0.0f, 1);
    unit->AddOnAttackListerner([this](Character* target) {
      swings.push_back(Time::GameTime());
      EXPECT_EQ(target, enemy);
    });
    enemy->AddOnHitListener([this] { hits.push_back(Time::GameTime()); });
  }

  EnemyWarrior* enemy = nullptr;
  Warrior* unit = nullptr;
  std::vector<float> swings;
  std::vector<float> hits;
};

TEST_F(SwingTest, SwingsComeEveryAttackRateAndEachHitsAnAttackDelayLater) {
  unit->SetEnemies({enemy});
  unit->SetSpeedUp();
  EXPECT_EQ(unit->NavAgent()->Speed(), 10.0f);
  engine.Step();
  ASSERT_EQ(swings.size(), 1u);  // engaged at once: the repeating timer starts without delay
  EXPECT_TRUE(unit->IsAttacking());
  EXPECT_FALSE(unit->NavAgent()->IsStopped());  // starting a fight does not stop the agent
  EXPECT_EQ(unit->NavAgent()->Speed(), 3.5f);   // sprint until the first swing
  EXPECT_TRUE(unit->GetVisualCharacter()->Animator()->IsTriggerSet("Attack"));
  engine.RunFrames(160);  // to 2.7 s

  ASSERT_EQ(swings.size(), 3u);
  ASSERT_EQ(hits.size(), 3u);
  for (size_t i = 0; i < swings.size(); ++i) {
    EXPECT_NEAR(swings[i] - swings[0], 1.15f * static_cast<float>(i), c_frame + 1e-4f);
    EXPECT_GE(hits[i] - swings[i], 0.3f - 1e-4f);
    EXPECT_LE(hits[i] - swings[i], 0.3f + c_frame + 1e-4f);
  }
  EXPECT_EQ(enemy->GetLife()->CurrentLife(), 97);
  EXPECT_TRUE(enemy->GetVisualCharacter()->Animator()->IsTriggerSet("Damage"));

  unit->SetSpeedUp();  // sent on to another chunk: sprinting again
  EXPECT_EQ(unit->NavAgent()->Speed(), 10.0f);
}

TEST_F(SwingTest, AnAttackRateOfZeroOrLessFallsBackToTheDefaultWithAnError) {
  for (const float rate : {0.0f, -2.0f}) {
    unit->SetAttackRate(rate);
    swings.clear();
    LogCapture log;
    unit->SetEnemies({enemy});
    engine.RunFrames(75);
    EXPECT_TRUE(log.Contains(LogType::Error, "attack rate")) << rate;
    EXPECT_EQ(unit->AttackRate(), Character::c_defaultAttackRate);
    ASSERT_EQ(swings.size(), 2u) << rate;
    EXPECT_NEAR(swings[1] - swings[0], 1.15f, c_frame + 1e-4f);
    unit->SetIsFinish(false);
  }
}

TEST_F(SwingTest, AnEnemyHitFromBehindTurnsAtItsRotationSpeedThenSwingsBack) {
  std::vector<float> enemySwings;
  enemy->AddOnAttackListerner([&](Character* target) {
    enemySwings.push_back(Time::GameTime());
    EXPECT_EQ(target, unit);
  });
  unit->SetEnemies({enemy});
  engine.RunFrames(30);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(enemy->CurrentTarget(), unit);
  EXPECT_FALSE(enemy->IsAttacking());
  ASSERT_TRUE(RunUntil([&] { return !enemySwings.empty(); }, 20.0f));
  // 175 of the 180 degrees at 10 degrees a second: it faces the unit within its 10 degree cone.
  EXPECT_NEAR(enemySwings[0] - hits[0], 17.5f, 0.1f);
  EXPECT_TRUE(enemy->IsAttacking());
}

TEST_F(SwingTest, ATargetThatDiesBetweenTheSwingAndTheHitIsNotHitAgainAndTheUnitMovesOn) {
  int deaths = 0;
  enemy->AddOnDeathListerner([&](Character*) { ++deaths; });
  unit->SetEnemies({enemy});
  engine.Step();
  ASSERT_EQ(swings.size(), 1u);
  Warrior* other = Spawn<Warrior>("Other", {5, 0, 5});
  while (!enemy->IsDead()) enemy->GetDamageBy(other);  // killed elsewhere before the hit lands
  const size_t hitsBefore = hits.size();
  engine.RunFrames(30);  // past the hit's moment
  EXPECT_EQ(hits.size(), hitsBefore);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(enemy->GetLife()->CurrentLife(), 0);
  EXPECT_TRUE(unit->IsFinish());
  EXPECT_FALSE(unit->IsAttacking());
  EXPECT_EQ(swings.size(), 1u);
}

// Characters whose level has no look fight without visuals: they aim straight at their target, so
// neither turning nor a look decides a swing, and the cone around that aim decides the hit.
TEST_F(CharacterTest, CharactersWithoutALookAimStraightAtTheirTargetAndFight) {
  EnemyWarrior* ahead = Make<EnemyWarrior>("Ahead", {0, 0, 1.5f}, 0.0f, false);  // looks away
  EnemyWarrior* inAim = Make<EnemyWarrior>("InAim", {0.1f, 0, 1.5f});             // 3.8 degrees off the aim
  EnemyWarrior* aside = Make<EnemyWarrior>("Aside", {0.2f, 0, 1.5f});             // 7.6 degrees off
  ahead->Init(1);
  for (Character* c : std::vector<Character*>{ahead, inAim, aside}) c->GetLife()->SetMaxLife(10);
  Warrior* unit = Make<Warrior>("Unit", Vector3::Zero(), 90.0f, false);  // faces along +x
  unit->Init(1);
  int enemySwings = 0;
  ahead->AddOnAttackListerner([&](Character* target) {
    EXPECT_EQ(target, unit);
    ++enemySwings;
  });
  unit->SetEnemies({ahead});
  engine.RunFrames(25);  // one swing and its hit
  EXPECT_EQ(ahead->GetLife()->CurrentLife(), 9);
  EXPECT_EQ(inAim->GetLife()->CurrentLife(), 9);
  EXPECT_EQ(aside->GetLife()->CurrentLife(), 10);
  // The enemy hit from behind swings back at once, without turning first.
  EXPECT_GE(enemySwings, 1);
  engine.RunFrames(30);
  EXPECT_LT(unit->GetLife()->CurrentLife(), unit->GetLife()->MaxLife());
}

TEST_F(CharacterTest, OneHitDamagesEveryOpponentInTheConeAndNoAlly) {
  EnemyWarrior* ahead = Make<EnemyWarrior>("Ahead", {0, 0, 1.5f});
  EnemyWarrior* inCone = Make<EnemyWarrior>("InCone", {0.1f, 0, 1.5f});   // 3.8 degrees off
  EnemyWarrior* outside = Make<EnemyWarrior>("Outside", {0.2f, 0, 1.5f}); // 7.6 degrees off
  EnemyWarrior* behind = Make<EnemyWarrior>("Behind", {0, 0, -1.0f});
  Warrior* ally = Make<Warrior>("Ally", {-0.1f, 0, 1.5f});
  for (Character* c : std::vector<Character*>{ahead, inCone, outside, behind, ally}) c->GetLife()->SetMaxLife(10);
  Warrior* unit = Spawn<Warrior>("Unit", Vector3::Zero());
  unit->SetEnemies({ahead});
  engine.RunFrames(25);  // one swing and its hit
  EXPECT_EQ(ahead->GetLife()->CurrentLife(), 9);
  EXPECT_EQ(inCone->GetLife()->CurrentLife(), 9);
  EXPECT_EQ(outside->GetLife()->CurrentLife(), 10);
  EXPECT_EQ(behind->GetLife()->CurrentLife(), 10);
  EXPECT_EQ(ally->GetLife()->CurrentLife(), 10);
}

TEST_F(CharacterTest, TheHitReachesOnlyReachTimesWidthWhileEngagementReachesReachPlusWidth) {
  bodyRadius = 0.5f;
  // 1.2 away: inside the engagement sphere (0.85 + 0.5 around the unit, plus the body's 0.5) but out of
  // the hit sphere (0.85 × 0.5 = 0.425, plus 0.5).
  EnemyWarrior* enemy = Make<EnemyWarrior>("Enemy", {0, 0, 1.2f});
  enemy->GetLife()->SetMaxLife(10);
  Warrior* unit = Spawn<Warrior>("Unit", Vector3::Zero());
  int swings = 0;
  unit->AddOnAttackListerner([&](Character*) { ++swings; });
  unit->NavAgent()->SetSpeed(0.0f);  // keeps the gap as set
  unit->SetEnemies({enemy});
  engine.RunFrames(30);
  EXPECT_EQ(swings, 1);
  EXPECT_EQ(enemy->GetLife()->CurrentLife(), 10);
}

TEST_F(CharacterTest, DeathRunsTheListenersInOrderThenLosesTheAgentAndLaterTheObject) {
  EnemyWarrior* enemy = Spawn<EnemyWarrior>("Enemy", {0, 0, 1.5f}, 180.0f);
  EnemyWarrior* next = Spawn<EnemyWarrior>("Next", {6, 0, 6}, 180.0f);
  enemy->GetLife()->SetMaxLife(1);
  Warrior* unit = Spawn<Warrior>("Unit", Vector3::Zero());
  std::vector<std::string> order;
  enemy->AddOnDeathListerner([&](Character* dying) {
    order.push_back("chunk");
    EXPECT_EQ(dying, enemy);
    EXPECT_EQ(unit->CurrentTarget(), enemy);  // the unit's own listeners come later
    EXPECT_NE(enemy->NavAgent(), nullptr);
  });
  unit->SetEnemies({enemy, next});
  enemy->AddOnDeathListerner([&](Character*) {
    order.push_back("late");
    EXPECT_EQ(unit->CurrentTarget(), next);
  });
  ASSERT_TRUE(RunUntil([&] { return enemy->IsDead(); }, 2.0f));
  EXPECT_EQ(order, (std::vector<std::string>{"chunk", "late"}));
  EXPECT_EQ(enemy->NavAgent(), nullptr);  // destroyed at the end of the frame of its death
  EXPECT_FALSE(enemy->GetComponent<NavMeshAgent>());
  EXPECT_FALSE(enemy->GetLife()->EnableDisplay());
  EXPECT_TRUE(enemy->GetVisualCharacter()->IsDead());
  EXPECT_TRUE(enemy->GetVisualCharacter()->Animator()->IsTriggerSet("Death"));

  const Ref<SceneObject> body(&enemy->GetSceneObject());
  Time::SetTimeScale(0.5f);  // the removal counts unscaled seconds
  engine.RunFrames(597);
  EXPECT_TRUE(body);
  engine.RunFrames(4);
  EXPECT_FALSE(body);
}

TEST_F(CharacterTest, TheLastTargetsDeathFinishesTheUnitForGood) {
  EnemyWarrior* enemy = Spawn<EnemyWarrior>("Enemy", {0, 0, 1.5f}, 180.0f);
  enemy->GetLife()->SetMaxLife(1);
  Warrior* unit = Spawn<Warrior>("Unit", Vector3::Zero());
  unit->SetEnemies({enemy});
  ASSERT_TRUE(RunUntil([&] { return enemy->IsDead(); }, 2.0f));
  EXPECT_TRUE(unit->IsFinish());
  EXPECT_FALSE(unit->IsAttacking());

  EXPECT_EQ(unit->CurrentTarget(), nullptr);  // cleared by the hit that left it at 0

  EnemyWarrior* later = Spawn<EnemyWarrior>("Later", {0, 0, 3}, 180.0f);
  unit->SetEnemies({later});  // a finished character never engages again
  EXPECT_EQ(unit->CurrentTarget(), nullptr);
  engine.RunFrames(120);
  EXPECT_EQ(later->GetLife()->CurrentLife(), later->GetLife()->MaxLife());
}

TEST_F(CharacterTest, AUnitGivenNoEnemiesIsFinishedAtOnceAndStaysIdle) {
  Warrior* unit = Spawn<Warrior>("Unit", Vector3::Zero());
  unit->SetEnemies({});
  EXPECT_TRUE(unit->IsFinish());
  EnemyWarrior* enemy = Spawn<EnemyWarrior>("Enemy", {0, 0, 1.5f}, 180.0f);
  unit->SetEnemies({enemy});
  EXPECT_EQ(unit->CurrentTarget(), nullptr);
  engine.RunFrames(90);
  EXPECT_EQ(enemy->GetLife()->CurrentLife(), enemy->GetLife()->MaxLife());
}

TEST_F(CharacterTest, TheEnemyThatDidNotLandTheKillSwingsOnceMoreThenStops) {
  bodyRadius = 2.5f;  // every hit sphere reaches every body here
  Warrior* unit = Spawn<Warrior>("Unit", Vector3::Zero(), 0.0f, 1);
  unit->GetLife()->SetMaxLife(5);
  // Both in the unit's cone, so its first hit makes both retaliate at once; both face it. Their hits land
  // in the same frame, 4 and 1 of the 5: the first one to land does not kill.
  EnemyWarrior* a = Spawn<EnemyWarrior>("A", {0, 0, 1.5f}, 180.0f, 3);
  EnemyWarrior* b = Spawn<EnemyWarrior>("B", {0, 0, 2.5f}, 180.0f, 1);
  int swingsAfterDeath[2] = {0, 0};
  a->AddOnAttackListerner([&](Character*) { swingsAfterDeath[0] += unit->IsDead() ? 1 : 0; });
  b->AddOnAttackListerner([&](Character*) { swingsAfterDeath[1] += unit->IsDead() ? 1 : 0; });
  unit->SetEnemies({a, b});
  ASSERT_TRUE(RunUntil([&] { return unit->IsDead(); }, 3.0f));
  engine.RunFrames(300);
  EXPECT_EQ(swingsAfterDeath[0] + swingsAfterDeath[1], 1);
  EXPECT_EQ(a->CurrentTarget(), nullptr);
  EXPECT_EQ(b->CurrentTarget(), nullptr);
  EXPECT_FALSE(a->IsAttacking());
  EXPECT_FALSE(b->IsAttacking());
}

TEST_F(CharacterTest, GoToWalksToThePointAndCallsBackOnceWithoutRetargetingOnTheTargetsDeath) {
  EnemyWarrior* first = Spawn<EnemyWarrior>("First", {0, 0, 12}, 180.0f);
  EnemyWarrior* second = Spawn<EnemyWarrior>("Second", {4, 0, 12}, 180.0f);
  Warrior* unit = Spawn<Warrior>("Unit", Vector3::Zero());
  unit->SetEnemies({first, second});
  ASSERT_EQ(unit->CurrentTarget(), first);
  int arrivals = 0;
  const Vector3 castle{-6, 0, 4};
  unit->SetIsFinish(true);
  unit->GoTo(castle, [&](Character* arrived) {
    ++arrivals;
    EXPECT_EQ(arrived, unit);
  });
  EXPECT_TRUE(unit->GetVisualCharacter()->IsWalking());
  first->GetLife()->SetMaxLife(1);
  first->GetDamageBy(second);  // killed by anything: the walking unit keeps its dead target
  EXPECT_TRUE(first->IsDead());
  EXPECT_EQ(unit->CurrentTarget(), first);

  ASSERT_TRUE(RunUntil([&] { return arrivals > 0; }, 6.0f));
  EXPECT_LT(FlatDistance(unit->Position(), castle), Character::c_arrivalDistance);
  EXPECT_FALSE(unit->IsWalkingToDestination());
  EXPECT_FALSE(unit->GetVisualCharacter()->IsWalking());
  engine.RunFrames(30);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(CharacterTest, AUnitSentForwardWithoutATargetWalksAlongItsFacing) {
  Warrior* unit = Spawn<Warrior>("Unit", Vector3::Zero(), 90.0f);
  unit->MoveForward();
  engine.RunFrames(60);
  EXPECT_GT(unit->Position().x, 1.0f);
  EXPECT_NEAR(unit->Position().z, 0.0f, 0.05f);
}

TEST_F(CharacterTest, AUnitWalksUpToItsTargetAndStopsAtTheirWidthsPlusTheGap) {
  bodyRadius = 0.5f;
  EnemyWarrior* enemy = Spawn<EnemyWarrior>("Enemy", {0, 0, 8}, 180.0f);
  enemy->GetLife()->SetMaxLife(1000);
  Warrior* unit = Spawn<Warrior>("Unit", Vector3::Zero());
  unit->SetEnemies({enemy});
  unit->SetSpeedUp();
  EXPECT_TRUE(unit->GetVisualCharacter()->IsWalking());
  engine.RunFrames(150);
  EXPECT_TRUE(unit->IsAttacking());
  EXPECT_FALSE(unit->NavAgent()->IsStopped());
  // It heads for the gap of widths plus 0.5; the crowd's separation from the standing enemy holds it a
  // little short, still inside the engagement sphere.
  const float gap = 0.5f + 0.5f + Character::c_destinationOffset;
  EXPECT_NEAR(unit->NavAgent()->Destination().z, enemy->Position().z - gap, 0.05f);
  const float distance = FlatDistance(unit->Position(), enemy->Position());
  EXPECT_GE(distance, gap - 0.05f);
  EXPECT_LE(distance, unit->AttackDistance() + unit->Width() + bodyRadius);
}

}  // namespace
}  // namespace battle_test
