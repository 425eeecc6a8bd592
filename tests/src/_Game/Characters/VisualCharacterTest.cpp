// Character looks: walking flag events, the cone and the turn toward a target, tints by life (one material
// copy per renderer), the death sink, labels, the idle speed drift and the board piece's level label.
#include <gtest/gtest.h>

#include <cmath>

#include "CharacterScene.h"
#include "Fendrel/MergeElement3D.h"
#include "_Game/Scripts/Characters/VisualCharacterEnnemy.h"
#include "_Game/Scripts/Characters/VisualMergeableCharacter.h"
#include "engine/math/Mathf.h"

namespace battle_test {
namespace {

// Drives a character's look through its own methods or through the unit that owns it, steps the
// engine so that timed effects advance, then reads the result back from the transform, the
// renderer's material, the animator's triggers or the label. The fixture spawns one warrior at the
// origin and steps once, so its tests begin with a started look. Tests on the plain scene fixture
// build their own objects instead, because they need several units, another kind of look or a
// board piece.
class VisualCharacterTest : public CharacterScene {
 protected:
  void SetUp() override {
    unit = Spawn<Warrior>("Warrior_07(Clone)", Vector3::Zero());
    look = unit->GetVisualCharacter();
    renderer = look->GetComponentInChildren<MeshRenderer>();
    look->Renderers();  // gathered, as the first look-up does
    engine.Step();      // the look's start
  }

  // Asks the renderer for its material on every call, since the first tint swaps that material for
  // a copy; a pointer kept from before would go on reading white.
  Color TintNow() const { return renderer->SharedMaterial()->GetColor(); }

  Warrior* unit = nullptr;
  VisualCharacter* look = nullptr;
  MeshRenderer* renderer = nullptr;
};

// Of the seven walking changes requested, counting the one inside the death, four differ from the
// current state and raise an event. The last request comes after the death and is dropped, as is
// the attack.
TEST_F(VisualCharacterTest, WalkingRaisesRunAndStopOnlyOnChangesAndNotOnceDead) {
  std::vector<std::string> events;
  look->AddOnRunListener([&] { events.push_back("run"); });
  look->AddOnStopListener([&] { events.push_back("stop"); });
  look->SetIsWalking(true);
  look->SetIsWalking(true);
  EXPECT_TRUE(look->IsWalking());
  look->SetIsWalking(false);
  look->SetIsWalking(false);
  look->SetIsWalking(true);
  look->PlayDeath();  // stops walking first
  look->SetIsWalking(true);
  EXPECT_EQ(events, (std::vector<std::string>{"run", "stop", "run", "stop"}));
  EXPECT_FALSE(look->IsWalking());
  EXPECT_FALSE(look->PlayAttack());
}

TEST_F(VisualCharacterTest, TheConeAcceptsTargetsUnderHalfItsWidthToEitherSide) {
  const Vector3 origin = look->GetTransform().Position();
  auto at = [&](float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    return origin + Vector3(std::sin(r), 0.0f, std::cos(r)) * 3.0f;
  };
  EXPECT_TRUE(look->IsLookingTo(at(4.9f), 10.0f));
  EXPECT_TRUE(look->IsLookingTo(at(-4.9f), 10.0f));
  EXPECT_FALSE(look->IsLookingTo(at(5.1f), 10.0f));
  EXPECT_FALSE(look->IsLookingTo(at(-90.0f), 10.0f));
}

// Sixty frames make one second, so a speed of 10 degrees a second covers only 10 of the 90 degrees
// to the target. Aiming at the look's own position leaves no direction to turn to, and the
// rotation must stay exactly as it was.
TEST_F(VisualCharacterTest, LookToTurnsAtMostItsSpeedAndIgnoresAZeroDirection) {
  const Vector3 origin = look->GetTransform().Position();
  for (int frame = 0; frame < 60; ++frame) {
    engine.Step();
    look->LookTo(origin + Vector3(1, 0, 0), 10.0f);
  }
  EXPECT_NEAR(look->GetTransform().EulerAngles().y, 10.0f, 0.05f);
  const Quaternion before = look->GetTransform().Rotation();
  look->LookTo(look->GetTransform().Position(), 10.0f);
  EXPECT_EQ(look->GetTransform().Rotation(), before);
}

// The tint's grey runs from 0.5 at no life to 1 at full life, so half life gives 0.5 + 0.5 * 0.5 =
// 0.75. The shared material must stay white, or other renderers using it would change color too.
TEST_F(VisualCharacterTest, DamageTintsFromGreyToWhiteByLifeOnOneMaterialCopy) {
  look->SetActiveColorModifier(true);
  const std::shared_ptr<Material> shared = renderer->SharedMaterial();
  struct Case {
    float lifePercent;
    Color tint;
  };
  // Holding the first copy keeps it alive, so a later copy could not reuse its address and pass
  // for the same one.
  std::shared_ptr<Material> copy;
  for (const Case& c : {Case{1.0f, Color::White()}, Case{0.0f, Color(0.5f, 0.5f, 0.5f, 1)},
                        Case{0.5f, Color(0.75f, 0.75f, 0.75f, 1)}}) {
    look->PlayDamage(c.lifePercent);
    EXPECT_TRUE(Color::Approximately(TintNow(), c.tint)) << c.lifePercent;
    if (!copy) copy = renderer->SharedMaterial();
    EXPECT_EQ(renderer->SharedMaterial(), copy);  // the same copy every hit
  }
  EXPECT_NE(copy, shared);
  EXPECT_EQ(shared->GetColor(), Color::White());
  EXPECT_TRUE(look->Animator()->IsTriggerSet("Damage"));
}

// The tint and the trigger come at once, the sink later: after 60 frames (1 s) the body hasn't
// moved, and by frame 122 it has reached its final depth and a tenth of its height.
TEST_F(VisualCharacterTest, DeathTintsAndSinksTheBodyAfterItsDelay) {
  look->SetActiveColorModifier(true);
  const float startY = look->GetTransform().Position().y;
  look->PlayDeath();
  EXPECT_TRUE(Color::Approximately(TintNow(), Color(0.4f, 0.4f, 0.4f, 1)));
  EXPECT_TRUE(look->Animator()->IsTriggerSet("Death"));
  engine.RunFrames(60);
  EXPECT_NEAR(look->GetTransform().Position().y, startY, 1e-3f);  // still waiting
  EXPECT_NEAR(look->GetTransform().LocalScale().y, 1.0f, 1e-3f);
  engine.RunFrames(62);
  EXPECT_NEAR(look->GetTransform().Position().y, -1.25f, 1e-3f);
  EXPECT_NEAR(look->GetTransform().LocalScale().y, 0.1f, 1e-3f);
}

// The "07" in the warrior's name becomes "7", without the leading zero. After a hide, a request to
// show still replaces the text but doesn't bring the label back.
TEST_F(VisualCharacterTest, TheLabelStartsWithTheLevelOfTheCharactersNameAndStaysHiddenOnceHidden) {
  EXPECT_EQ(look->LabelText(), "7");
  look->DisplayText(false, "y");
  look->DisplayText(true, "x");
  EXPECT_EQ(look->LabelText(), "x");
  EXPECT_FALSE(look->IsTextDisplayed());
}

// The swing lasts about one second of real time, bracketed by frames 59 and 61. At a time scale of
// 0.25 a scaled clock would have reached only a quarter second by then, and no end would be
// raised.
TEST_F(VisualCharacterTest, WinAndSwingSetTheirTriggersAndTheSwingEndsOnTheUnscaledClock) {
  int ends = 0;
  look->AddOnEndAttackListener([&] { ++ends; });
  EXPECT_TRUE(look->PlayAttack());
  EXPECT_TRUE(look->Animator()->IsTriggerSet("Attack"));
  Time::SetTimeScale(0.25f);
  engine.RunFrames(59);
  EXPECT_EQ(ends, 0);
  engine.RunFrames(2);
  EXPECT_EQ(ends, 1);
  unit->Win();
  EXPECT_TRUE(look->Animator()->IsTriggerSet("Win"));
}

TEST_F(CharacterScene, IdleVarianceDrawsTheIdleSpeedWithinItsRange) {
  for (int i = 0; i < 8; ++i) {
    Warrior* unit = Make<Warrior>("Unit_01", Vector3::Zero());
    unit->GetVisualCharacter()->SetUseIdleVariance(true);
  }
  engine.Step();
  for (VisualCharacter* look : FindObjectsOfType<VisualCharacter>()) {
    // The search also finds the template the looks are made from, on which this test never turned
    // the variance on.
    if (look == lookTemplate) continue;
    const float speed = look->Animator()->GetFloat("idleSpeed");
    EXPECT_GE(speed, 0.9f);
    EXPECT_LE(speed, 1.1f);
  }
}

TEST_F(CharacterScene, AnEnemysLookKeepsItsChosenChildInPlaceWhileTheBodySinks) {
  SceneObject* templateObject = SceneObject::Create("EnemyLook");
  templateObject->AddComponent<Animator>();
  VisualCharacterEnnemy* enemyLook = templateObject->AddComponent<VisualCharacterEnnemy>();
  EnemyWarrior* enemy = Make<EnemyWarrior>("Enemy_01", {2, 0, 2});
  // The look that came with the enemy is destroyed at once, so that the one made from the enemy
  // template takes its place.
  Object::DestroyImmediate(&enemy->GetVisualCharacter()->GetSceneObject());
  enemy->InitVisual(enemyLook);
  auto* look = dynamic_cast<VisualCharacterEnnemy*>(enemy->GetVisualCharacter());
  ASSERT_NE(look, nullptr);
  SceneObject* shield = SceneObject::Create("Shield");
  shield->GetTransform().SetParent(&look->GetTransform(), false);
  look->SetChildToAvoidDuringDeath(shield);
  look->PlayDeath();
  // The death hands the child over to the enemy right away, before the sink begins; left under the
  // look, it would go down and shrink with it.
  EXPECT_EQ(shield->GetTransform().Parent(), &enemy->GetTransform());
  engine.RunFrames(130);
  EXPECT_NEAR(shield->GetTransform().Position().y, enemy->Position().y, 1e-3f);
}

}  // namespace
}  // namespace battle_test

namespace battle_test {
namespace {

TEST_F(CharacterScene, APiecesLevelLabelReadsTheLevelOfThePieceAboveIt) {
  SceneObject* pieceObject = SceneObject::Create("Piece");
  Fendrel::MergeElement3D* piece = pieceObject->AddComponent<Fendrel::MergeElement3D>();
  piece->Level = 3;
  SceneObject* labelObject = SceneObject::Create("Label");
  labelObject->GetTransform().SetParent(&pieceObject->GetTransform(), false);
  auto* label = labelObject->AddComponent<VisualMergeableCharacter>();
  EXPECT_EQ(label->Level(), 3);
  // Without a piece among its parents the label answers 0.
  EXPECT_EQ(SceneObject::Create("Loose")->AddComponent<VisualMergeableCharacter>()->Level(), 0);
}

}  // namespace
}  // namespace battle_test
