// The three level sequences: wrapping, the hub, and the seeded, cached loop-and-step order.
#include <gtest/gtest.h>

#include "LevelFixtures.h"
#include "VelkorTools/LevelManager/Levels/LevelSequences/LevelSequenceByLoop.h"
#include "VelkorTools/LevelManager/Levels/LevelSequences/LevelSequenceByLoopAndHub.h"
#include "VelkorTools/LevelManager/Levels/LevelSequences/LevelSequenceByLoopAndStep.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace LevelTests {

using namespace VelkorTools::LevelManager::Levels;
using namespace VelkorTools::LevelManager::Levels::LevelSequences;

// Builds small sequences from levels with one-letter ids and compares the ids served over a range
// of indexes with the expected order. The ids run upwards from A, so an expected list reads as
// positions in the level list. Walk includes both of its end indexes.
class LevelSequenceTest : public ::testing::Test {
 protected:
  std::vector<engine::Ref<LevelData>> Levels(int n) {
    std::vector<engine::Ref<LevelData>> out;
    for (int i = 0; i < n; ++i) out.emplace_back(MakeLevel(std::string(1, static_cast<char>('A' + i))));
    return out;
  }
  std::vector<std::string> Walk(LevelSequence& s, int from, int to) {
    std::vector<LevelData*> out;
    for (int i = from; i <= to; ++i) out.push_back(s.GetLevel(i));
    return Ids(out);
  }
  engine::Engine engine;
};

// Past the end, an index maps to reset + (index - count) mod (count - reset). With five levels and
// reset 2, index 8 gives 2 + 3 mod 3 = 2, which is C. A reset of 9 is clamped to 4 and repeats E
// for good, and one of -3 is clamped to 0 and repeats the whole list.
TEST_F(LevelSequenceTest, PlainLoopWrapsFromTheClampedResetIndex) {
  struct Case {
    int resetIndex;
    std::vector<std::string> indexes0to9;
    int storedReset;
  };
  const Case cases[] = {
      {2, {"A", "B", "C", "D", "E", "C", "D", "E", "C", "D"}, 2},
      {9, {"A", "B", "C", "D", "E", "E", "E", "E", "E", "E"}, 4},
      {-3, {"A", "B", "C", "D", "E", "A", "B", "C", "D", "E"}, 0},
  };
  for (const Case& c : cases) {
    LevelSequenceByLoop* loop = engine::DataAsset::Create<LevelSequenceByLoop>();
    loop->m_levelsData = Levels(5);
    loop->m_resetIndex = c.resetIndex;
    EXPECT_EQ(Walk(*loop, 0, 9), c.indexes0to9) << c.resetIndex;
    EXPECT_EQ(loop->ResetIndex(), c.storedReset);
  }
}

TEST_F(LevelSequenceTest, HubServesNegativeIndexes) {
  LevelSequenceByLoopAndHub* hub = engine::DataAsset::Create<LevelSequenceByLoopAndHub>();
  hub->m_hubData = MakeLevel("Hub");
  hub->m_levelsData = Levels(3);
  hub->m_resetIndex = 1;
  // From index 3 on, only B and C repeat: index 5 gives 1 + (5 - 3) mod 2 = 1, which is B.
  EXPECT_EQ(Walk(*hub, -2, 5), (std::vector<std::string>{"Hub", "Hub", "A", "B", "C", "B", "C", "B"}));
}

TEST_F(LevelSequenceTest, BrokenDataLogsAnErrorAndGivesNone) {
  engine::LogCapture capture;
  LevelSequenceByLoop* empty = engine::DataAsset::Create<LevelSequenceByLoop>();
  EXPECT_EQ(empty->GetLevel(0), nullptr);
  LevelSequenceByLoop* loop = engine::DataAsset::Create<LevelSequenceByLoop>();
  loop->m_levelsData = Levels(2);
  EXPECT_EQ(loop->GetLevel(-1), nullptr);
  LevelSequenceByLoopAndHub* hub = engine::DataAsset::Create<LevelSequenceByLoopAndHub>();
  hub->m_levelsData = Levels(2);
  // Unlike the plain loop, the hub sequence does not clamp its reset index. Index 3 lies past the
  // two levels and so needs the reset, which points outside the list.
  hub->m_resetIndex = 5;
  EXPECT_EQ(hub->GetLevel(3), nullptr);
  LevelSequenceByLoopAndStep* steps = engine::DataAsset::Create<LevelSequenceByLoopAndStep>();
  steps->m_loops.push_back(LevelSequenceByLoopAndStep::Loop{});  // a loop without steps
  EXPECT_EQ(steps->GetLevel(3), nullptr);
  EXPECT_EQ(steps->GetLevel(-4), nullptr);  // the raise would never end
  LevelSequenceByLoopAndStep::Step emptyStep;
  EXPECT_EQ(emptyStep.GetLevel(0, 0), nullptr);
  // One error for each of the six failed requests above.
  EXPECT_EQ(capture.Count(engine::LogType::Error), 6);
}

// The first item stays in place. A single draw then serves every later pick, taken modulo the
// number of items left. For seed 42 the rest is B, C, D: mod 3 = 2 takes D, then mod 2 = 0 takes B
// from B and C, and C is left over.
TEST_F(LevelSequenceTest, ShuffleOrderedKeepsTheFirstAndTakesTheRestByOneDraw) {
  // Seed 0 draws 1559595546: 1559595546 mod 3 = 0, mod 2 = 0.
  EXPECT_EQ(LevelSequenceByLoopAndStep::ShuffleOrdered(std::vector<char>{'A', 'B', 'C', 'D'}, 0),
            (std::vector<char>{'A', 'B', 'C', 'D'}));
  // Seed 1 draws 534011718: mod 3 = 0, mod 2 = 0 as well; seed 42 draws 1434747710: mod 3 = 2, mod 2 = 0.
  EXPECT_EQ(LevelSequenceByLoopAndStep::ShuffleOrdered(std::vector<char>{'A', 'B', 'C', 'D'}, 42),
            (std::vector<char>{'A', 'D', 'B', 'C'}));
  EXPECT_TRUE(LevelSequenceByLoopAndStep::ShuffleOrdered(std::vector<char>{}, 3).empty());
}

TEST_F(LevelSequenceTest, LoopAndStepPicksTheLastLoopAtOrBelowTheIndexAndCaches) {
  LevelSequenceByLoopAndStep* seq = engine::DataAsset::Create<LevelSequenceByLoopAndStep>();
  seq->m_defaultlevel = MakeLevel("Default");
  // With no loops set, the default level answers.
  EXPECT_EQ(seq->GetLevel(7)->Id(), "Default");

  LevelSequenceByLoopAndStep::Step early, late;
  early.m_levels = Levels(1);
  late.m_levels = {MakeLevel("Z")};
  LevelSequenceByLoopAndStep::Loop first{0, {early}};
  LevelSequenceByLoopAndStep::Loop second{10, {late}};
  seq->m_loops = {first, second};
  // Index 9 is still below the second loop's start of 10, so the first loop serves it. Answers are
  // cached by index, so these requests avoid index 7, which was already asked for above.
  EXPECT_EQ(seq->GetLevel(9)->Id(), "A");
  EXPECT_EQ(seq->GetLevel(10)->Id(), "Z");
  EXPECT_EQ(seq->GetLevel(500)->Id(), "Z");
}

TEST_F(LevelSequenceTest, IndexBelowEveryLoopIsRaisedAndCachedUnderTheRaisedIndex) {
  LevelSequenceByLoopAndStep* seq = engine::DataAsset::Create<LevelSequenceByLoopAndStep>();
  LevelSequenceByLoopAndStep::Step a, b, c;
  a.m_levels = {MakeLevel("a")};
  b.m_levels = {MakeLevel("b")};
  c.m_levels = {MakeLevel("c")};
  seq->m_loops = {LevelSequenceByLoopAndStep::Loop{10, {a, b, c}}};
  // 4 + 3 + 3 = 10: step (10 − 10) mod 3 = 0.
  EXPECT_EQ(seq->GetLevel(4)->Id(), "a");
  // The steps change afterwards: index 10 still gives the answer cached for it by the raised request,
  // while an index never asked is worked out from the new steps.
  seq->m_loops = {LevelSequenceByLoopAndStep::Loop{10, {c, b, a}}};
  // Worked out from the new steps, index 10 would give c, so "a" can only come from the cache.
  // Index 11 is step 1 and index 12 is step 2 of the new order c, b, a.
  EXPECT_EQ(seq->GetLevel(10)->Id(), "a");
  EXPECT_EQ(seq->GetLevel(11)->Id(), "b");
  EXPECT_EQ(seq->GetLevel(12)->Id(), "a");
}

TEST_F(LevelSequenceTest, ALoopsStepOutsideItsStepsLogsAnErrorAndGivesNone) {
  LevelSequenceByLoopAndStep::Step step;
  step.m_levels = {MakeLevel("s")};
  const LevelSequenceByLoopAndStep::Loop loop{0, {step}};
  engine::LogCapture capture;
  // An assertion rather than an expectation, because the next line dereferences the step.
  ASSERT_NE(loop.GetStep(0), nullptr);
  EXPECT_EQ(loop.GetStep(0)->GetLevel(0)->Id(), "s");
  EXPECT_EQ(loop.GetStep(1), nullptr);
  EXPECT_EQ(loop.GetStep(-1), nullptr);
  EXPECT_EQ(capture.Count(engine::LogType::Error), 2);
}

// The index splits into a block, index / 4, and a place in it, index mod 4; the block number is
// added to the seed. Index 5 with seed 41 is therefore place 1 of the order for seed 42, which is
// D.
TEST_F(LevelSequenceTest, StepDealsOneSeededOrderPerBlockAndIsReproducible) {
  LevelSequenceByLoopAndStep::Step step;
  step.m_levels = Levels(4);
  std::vector<LevelData*> firstRun, secondRun;
  for (int i = 0; i < 8; ++i) firstRun.push_back(step.GetLevel(i, 41));
  for (int i = 0; i < 8; ++i) secondRun.push_back(step.GetLevel(i, 41));
  EXPECT_EQ(firstRun, secondRun);
  // Block 0 uses seed 41, block 1 seed 42 (A, D, B, C); each block holds every level once, A first.
  EXPECT_EQ(Ids({firstRun.begin() + 4, firstRun.end()}), (std::vector<std::string>{"A", "D", "B", "C"}));
  EXPECT_EQ(firstRun[0]->Id(), "A");
}

}  // namespace LevelTests
