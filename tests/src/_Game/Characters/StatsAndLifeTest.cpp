// The per-level stats table and the life component: row clamping, damage and healing clamped to the
// maximum, equality with a number, and the ratio the look's tint follows.
#include <gtest/gtest.h>

#include <climits>

#include "_Game/Scripts/Characters/CharactersStat.h"
#include "_Game/Scripts/Characters/Life.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace {

using namespace engine;
using Qel::CharactersStat;
using Qel::Life;

TEST(CharactersStatTest, ALevelOutsideTheTableTakesTheNearestEndRow) {
  Engine engine;
  CharactersStat* stats = DataAsset::Create<CharactersStat>();
  stats->Stats() = {{3, 1}, {6, 2}, {12, 4}};
  EXPECT_EQ(stats->Length(), 3);
  struct Case {
    int level;
    int life;
    int damage;
  };
  for (const Case& c : {Case{-5, 3, 1}, Case{0, 3, 1}, Case{1, 6, 2}, Case{2, 12, 4}, Case{9, 12, 4}}) {
    const CharactersStat::CharacterStat row = stats->GetStat(c.level);
    EXPECT_EQ(row.Life(), c.life) << c.level;
    EXPECT_EQ(row.Damage(), c.damage) << c.level;
  }

  CharactersStat* empty = DataAsset::Create<CharactersStat>();
  LogCapture log;
  EXPECT_EQ(empty->GetStat(0).Life(), 1);
  EXPECT_EQ(log.Count(LogType::Error), 1);
}

class LifeTest : public ::testing::Test {
 protected:
  Engine engine;
  Life* life = SceneObject::Create("Unit")->AddComponent<Life>();
};

TEST_F(LifeTest, DamageAndHealingStayWithinZeroAndTheMaximum) {
  EXPECT_EQ(life->CurrentLife(), 1);  // the maximum, from the wake
  life->SetMaxLife(5);
  EXPECT_EQ(life->CurrentLife(), 5);
  *life -= 3;
  EXPECT_EQ(life->CurrentLife(), 2);
  EXPECT_FALSE(life->FullHealth());
  EXPECT_FLOAT_EQ(life->Ratio(), 0.4f);
  *life -= 10;
  EXPECT_EQ(life->CurrentLife(), 0);
  EXPECT_TRUE(*life == 0);
  EXPECT_FALSE(*life != 0);
  *life += 100;
  EXPECT_EQ(life->CurrentLife(), 5);
  EXPECT_TRUE(life->FullHealth());
  // Extreme amounts don't wrap around: the largest damage empties the life, and taking away the most
  // negative amount heals it to the maximum, as any negative damage does.
  *life -= INT_MAX;
  EXPECT_EQ(life->CurrentLife(), 0);
  *life -= INT_MIN;
  EXPECT_EQ(life->CurrentLife(), 5);
}

TEST_F(LifeTest, FiveHitsOfOneEmptyALifeOfFive) {
  life->SetMaxLife(5);
  for (int hit = 0; hit < 4; ++hit) *life -= 1;
  EXPECT_TRUE(*life != 0);
  *life -= 1;
  EXPECT_TRUE(*life == 0);
}

TEST_F(LifeTest, AMaximumOfZeroGivesARatioOfZero) {
  life->SetMaxLife(0);
  EXPECT_EQ(life->Ratio(), 0.0f);
  *life -= 1;
  EXPECT_EQ(life->CurrentLife(), 0);
  EXPECT_EQ(life->Ratio(), 0.0f);
}

}  // namespace
