#include "VelkorTools/Core/Extensions/ListX.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace VelkorTools::Core::Extensions {

int ListX::ClockSeed() {
  engine::Engine* running = engine::Engine::CurrentOrNull();
  if (!running) return 0;
  const double milliseconds = std::floor(running->Clock().RealtimeSinceStartup() * 1000.0);
  // Wraps like a millisecond tick counter does.
  const uint32_t ticks = static_cast<uint32_t>(static_cast<uint64_t>(milliseconds));
  return static_cast<int>(ticks + running->Settings().randomSeed);
}

int ListX::NextBelow(engine::SubtractiveRandom& generator, int n) {
  // The generator's numbers lie in [0, 2^31 − 1); scaling keeps the draw uniform and below n.
  const double sample = generator.Next() * (1.0 / 2147483647.0);
  return static_cast<int>(sample * n);
}

}  // namespace VelkorTools::Core::Extensions
