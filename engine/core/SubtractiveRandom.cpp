/*
 * Fills a 55-entry table from a seed, then draws each number by subtracting two table entries and
 * storing the result back. Every draw changes the table, so the sequence depends on the seed and
 * the number of earlier draws.
 */
#include "engine/core/SubtractiveRandom.h"

#include <cstddef>
#include <limits>

namespace engine {
namespace {
constexpr int32_t c_mbig = std::numeric_limits<int32_t>::max();  // 2147483647
constexpr int32_t c_mseed = 161803398;

// Wrapping subtraction: the reference arithmetic overflows silently.
int32_t WrapSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
}  // namespace

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
  // The minimum has no positive counterpart in 32 bits. Seeds 5 and -5 give the same sequence.
  const int32_t t = seed == std::numeric_limits<int32_t>::min() ? c_mbig : (seed < 0 ? -seed : seed);
  int32_t mj = WrapSub(c_mseed, t);
  m_seedArray[55] = mj;
  int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    // 21 and 55 share no factor, so i from 1 to 54 reaches each slot 1 to 54 once: 21, 42, 8 and
    // so on.
    const int ii = (21 * i) % 55;
    m_seedArray[static_cast<size_t>(ii)] = mk;
    mk = WrapSub(mj, mk);
    if (mk < 0) mk = static_cast<int32_t>(static_cast<uint32_t>(mk) + static_cast<uint32_t>(c_mbig));
    mj = m_seedArray[static_cast<size_t>(ii)];
  }
  for (int k = 1; k < 5; ++k) {
    for (int i = 1; i < 56; ++i) {
      int32_t& e = m_seedArray[static_cast<size_t>(i)];
      e = WrapSub(e, m_seedArray[static_cast<size_t>(1 + (i + 30) % 55)]);
      if (e < 0) e = static_cast<int32_t>(static_cast<uint32_t>(e) + static_cast<uint32_t>(c_mbig));
    }
  }
  m_inext = 0;
  m_inextp = 21;
}

int32_t SubtractiveRandom::Next() {
  // Slot 0 is unused, so both indices wrap from 55 to 1.
  if (++m_inext >= 56) m_inext = 1;
  if (++m_inextp >= 56) m_inextp = 1;
  int32_t v = WrapSub(m_seedArray[static_cast<size_t>(m_inext)], m_seedArray[static_cast<size_t>(m_inextp)]);
  if (v == c_mbig) --v;
  if (v < 0) v = static_cast<int32_t>(static_cast<uint32_t>(v) + static_cast<uint32_t>(c_mbig));
  m_seedArray[static_cast<size_t>(m_inext)] = v;
  return v;
}

}  // namespace engine
