// List helpers: the shuffle's draw order and determinism, seeded picks, empty-list errors, set-like edits.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "VelkorTools/Core/Extensions/ListX.h"
#include "engine/core/Engine.h"

namespace ListXTests {

using VelkorTools::Core::Extensions::ListX;

// Checks the list helpers against fixed orders, against each other and on lists of 0 to n-1, where
// a lost or doubled value shows at once. Shuffle and the add and remove helpers change the list
// they are given; the picks only read it. Tests that call a form without a seed create an engine
// first, since the unseeded shuffle depends on the engine's random seed and on how many frames
// have run.
std::vector<int> Iota(int n) {
  std::vector<int> v(static_cast<size_t>(n));
  std::iota(v.begin(), v.end(), 0);
  return v;
}

// Seeded orders are part of what a game stores and replays (a level order dealt from a seed): they stay
// the same from build to build.
TEST(ListXTest, ASeededShuffleGivesItsKnownOrder) {
  std::vector<int> list = Iota(10);
  ListX::Shuffle(list, 42);
  EXPECT_EQ(list, (std::vector<int>{9, 0, 4, 2, 5, 7, 3, 8, 1, 6}));
  std::vector<char> letters{'A', 'B', 'C', 'D', 'E'};
  // Zero is a seed like any other and gives a fixed order, here with just the last two letters
  // exchanged.
  ListX::Shuffle(letters, 0);
  EXPECT_EQ(letters, (std::vector<char>{'A', 'B', 'C', 'E', 'D'}));
}

TEST(ListXTest, ShuffleKeepsTheElementsAndTheSameSeedGivesTheSameOrder) {
  std::vector<int> a = Iota(50);
  std::vector<int> b = Iota(50);
  ListX::Shuffle(a, 7);
  ListX::Shuffle(b, 7);
  EXPECT_EQ(a, b);
  // Without this, a shuffle that did nothing would pass the other checks.
  EXPECT_NE(a, Iota(50));
  std::vector<int> sorted = a;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, Iota(50));
}

TEST(ListXTest, ShuffleOfEmptyOrSingleListChangesNothing) {
  std::vector<int> empty;
  std::vector<int> one{5};
  ListX::Shuffle(empty, 3);
  ListX::Shuffle(one, 3);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(one, std::vector<int>{5});
}

TEST(ListXTest, ClockSeededShuffleIsReproducibleOnTheVirtualClock) {
  // Every call builds and destroys its own engine, so two calls share only their arguments: the
  // seed and the number of frames run before the shuffle.
  auto shuffleAtFrame = [](uint32_t seed, int frames) {
    engine::EngineSettings settings;
    settings.randomSeed = seed;
    engine::Engine engine(settings);
    engine.RunFrames(frames);
    std::vector<int> list = Iota(20);
    ListX::Shuffle(list);
    return list;
  };
  EXPECT_EQ(shuffleAtFrame(1, 30), shuffleAtFrame(1, 30));
  EXPECT_NE(shuffleAtFrame(1, 30), shuffleAtFrame(2, 30));
  // One more frame is enough to change the order.
  EXPECT_NE(shuffleAtFrame(1, 30), shuffleAtFrame(1, 31));
}

TEST(ListXTest, RandomPicksStayInRangeAndSeededPicksRepeat) {
  engine::Engine engine;
  const std::vector<std::string> list{"a", "b", "c"};
  for (int i = 0; i < 100; ++i) {
    const int index = ListX::RandomIndex(list);
    EXPECT_GE(index, 0);
    EXPECT_LT(index, 3);
  }
  EXPECT_EQ(ListX::RandomIndex(list, 99), ListX::RandomIndex(list, 99));
  EXPECT_EQ(ListX::RandomItem(list, 99), list[static_cast<size_t>(ListX::RandomIndex(list, 99))]);
}

TEST(ListXTest, ShuffleRandomItemVisitsEveryItemOnceWithinOneBlockOfSeeds) {
  const std::vector<int> list = Iota(6);
  for (int block : {0, 3, -2}) {
    std::vector<int> picked;
    // The seed holds both a block and a position: with six items, seed 20 is block 3, position 2,
    // the third item of the list shuffled with seed 3. Block -2 covers seeds -12 to -7, so the
    // division has to round down: -7 / 6 truncates to -1 in C++, but belongs to block -2, position
    // 5.
    for (int i = 0; i < 6; ++i) picked.push_back(ListX::ShuffleRandomItem(list, block * 6 + i));
    std::vector<int> order = list;
    ListX::Shuffle(order, block);
    EXPECT_EQ(picked, order) << "block " << block;
  }
  EXPECT_EQ(list, Iota(6));  // the list itself is untouched
}

TEST(ListXTest, EmptyListsFailWithOutOfRange) {
  engine::Engine engine;
  const std::vector<int> empty;
  auto expectMessage = [](auto&& call) {
    try {
      call();
      // Reached only if the call returns normally; an exception of another type isn't caught here
      // and fails the test by itself.
      ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& error) {
      EXPECT_STREQ(error.what(), "Can't get a random item from an empty list !");
    }
  };
  expectMessage([&] { ListX::RandomIndex(empty); });
  expectMessage([&] { ListX::RandomIndex(empty, 1); });
  expectMessage([&] { ListX::RandomItem(empty); });
  expectMessage([&] { ListX::RandomItem(empty, 1); });
  expectMessage([&] { ListX::ShuffleRandomItem(empty, 1); });
  EXPECT_THROW(ListX::FirstItem(empty), std::out_of_range);
  EXPECT_THROW(ListX::LastItem(empty), std::out_of_range);
  EXPECT_EQ(ListX::FirstItem(std::vector<int>{4, 5}), 4);
  EXPECT_EQ(ListX::LastItem(std::vector<int>{4, 5}), 5);
}

TEST(ListXTest, AddIfNotContainsAndRemoveIfContainsActOnceEach) {
  std::vector<int> list{1, 2, 1};
  ListX::AddIfNotContains(list, 2);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 1}));
  // Each value is checked against the list as it grows, so the second 3 finds the first one and
  // isn't added.
  ListX::AddIfNotContains(list, std::vector<int>{3, 3, 4});
  EXPECT_EQ(list, (std::vector<int>{1, 2, 1, 3, 4}));
  // Only the first 1 goes; the later one stays in its place.
  ListX::RemoveIfContains(list, 1);
  EXPECT_EQ(list, (std::vector<int>{2, 1, 3, 4}));
  // The 9 isn't in the list and is passed over; the values that stay keep their order.
  ListX::RemoveIfContains(list, std::vector<int>{9, 4, 2});
  EXPECT_EQ(list, (std::vector<int>{1, 3}));
}

}  // namespace ListXTests
