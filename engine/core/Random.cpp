#include "engine/core/Random.h"

namespace engine {
namespace {
struct State {
  uint32_t x = 123456789, y = 362436069, z = 521288629, w = 88675123;
};
State g_state;
}  // namespace

void Random::InitState(uint32_t seed) {
  // Spread the seed over the four words as a linear congruential warm-up, so nearby seeds differ.
  g_state.x = seed;
  g_state.y = g_state.x * 1812433253u + 1u;
  g_state.z = g_state.y * 1812433253u + 1u;
  g_state.w = g_state.z * 1812433253u + 1u;
  if ((g_state.x | g_state.y | g_state.z | g_state.w) == 0) g_state.w = 1;
}

uint32_t Random::NextUInt() {
  const uint32_t t = g_state.x ^ (g_state.x << 11);
  g_state.x = g_state.y;
  g_state.y = g_state.z;
  g_state.z = g_state.w;
  g_state.w = g_state.w ^ (g_state.w >> 19) ^ (t ^ (t >> 8));
  return g_state.w;
}

float Random::Value() {
  // 23 bits over [0, 2^23 - 1] mapped onto [0, 1] so both ends can come out.
  const uint32_t bits = NextUInt() & 0x7FFFFFu;
  return static_cast<float>(bits) / static_cast<float>(0x7FFFFFu);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(NextUInt() % span));
}

}  // namespace engine
