#pragma once
// Knuth's subtractive generator, in the exact form of the platform class library's seeded random numbers,
// with 32-bit two's-complement arithmetic that wraps. Seeded level orders depend on reproducing it exactly,
// so it must never be swapped for another generator.
#include <array>
#include <cstdint>

namespace engine {

class SubtractiveRandom {
 public:
  explicit SubtractiveRandom(int32_t seed);
  // The next number, 0 … 2147483646.
  int32_t Next();

 private:
  std::array<int32_t, 56> m_seedArray{};
  int m_inext = 0;
  int m_inextp = 21;
};

}  // namespace engine
