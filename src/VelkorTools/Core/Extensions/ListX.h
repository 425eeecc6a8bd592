#pragma once
// List helpers: first and last items, shuffles, random picks and set-like adds and removes. The unseeded
// picks draw from the engine's shared random generator; the seeded forms use a fresh generator of their own,
// so the same seed and list always give the same result.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SubtractiveRandom.h"

namespace VelkorTools::Core::Extensions {

class ListX {
 public:
  static constexpr const char* c_emptyListMessage = "Can't get a random item from an empty list !";

  // Element 0; std::out_of_range on an empty list.
  template <class T>
  static T FirstItem(const std::vector<T>& list) {
    return list.at(0);
  }

  // The last element; std::out_of_range on an empty list.
  template <class T>
  static T LastItem(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("LastItem of an empty list");
    return list.back();
  }

  // Fisher-Yates in place, with a generator seeded from the engine's clock.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    Shuffle(list, ClockSeed());
  }

  // Fisher-Yates in place, with a generator seeded with `seed`.
  template <class T>
  static void Shuffle(std::vector<T>& list, int seed) {
    engine::SubtractiveRandom generator(seed);
    size_t n = list.size();
    while (n > 1) {
      const size_t k = static_cast<size_t>(NextBelow(generator, static_cast<int>(n)));
      --n;
      std::swap(list[k], list[n]);
    }
  }

  template <class T>
  static int RandomIndex(const std::vector<T>& list) {
    ThrowIfEmpty(list.size());
    return engine::Random::Range(0, static_cast<int>(list.size()));
  }

  template <class T>
  static int RandomIndex(const std::vector<T>& list, int seed) {
    ThrowIfEmpty(list.size());
    engine::SubtractiveRandom generator(seed);
    return NextBelow(generator, static_cast<int>(list.size()));
  }

  template <class T>
  static T RandomItem(const std::vector<T>& list) {
    return list[static_cast<size_t>(RandomIndex(list))];
  }

  template <class T>
  static T RandomItem(const std::vector<T>& list, int seed) {
    return list[static_cast<size_t>(RandomIndex(list, seed))];
  }

  // With n items: shuffles a copy with seed ⌊seed / n⌋ and returns its item at seed mod n, so seeds
  // k·n … k·n + n − 1 visit every item of the k-th order once. Negative seeds divide and wrap the same way
  // (floor division, non-negative remainder), so every seed picks an item.
  template <class T>
  static T ShuffleRandomItem(const std::vector<T>& list, int seed) {
    ThrowIfEmpty(list.size());
    const int64_t n = static_cast<int64_t>(list.size());
    int64_t order = seed / n;
    int64_t index = seed % n;
    if (index < 0) {
      index += n;
      --order;
    }
    std::vector<T> copy = list;
    Shuffle(copy, static_cast<int>(order));
    return copy[static_cast<size_t>(index)];
  }

  template <class T>
  static void AddIfNotContains(std::vector<T>& list, const T& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
  }

  template <class T>
  static void AddIfNotContains(std::vector<T>& list, const std::vector<T>& items) {
    for (const T& item : items) AddIfNotContains(list, item);
  }

  // Removes the first equal element only.
  template <class T>
  static void RemoveIfContains(std::vector<T>& list, const T& item) {
    const auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
  }

  template <class T>
  static void RemoveIfContains(std::vector<T>& list, const std::vector<T>& items) {
    for (const T& item : items) RemoveIfContains(list, item);
  }

  // The seed of the unseeded shuffle: milliseconds on the engine's clock source plus the engine's random
  // seed, so a run on the virtual clock with the same seed shuffles the same way every time.
  static int ClockSeed();

 private:
  // A uniform integer in [0, n) from the generator (n > 0).
  static int NextBelow(engine::SubtractiveRandom& generator, int n);
  static void ThrowIfEmpty(size_t count) {
    if (count == 0) throw std::out_of_range(c_emptyListMessage);
  }
};

}  // namespace VelkorTools::Core::Extensions
