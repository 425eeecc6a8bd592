#pragma once
// The enums of the publisher's settings records.
#include <cstdint>

namespace Velkor::Internal::Configuration {

// The game's publishing state.
enum class GameStateDto : int32_t { SL = 1, Live = 2, Killed = 3 };

// Which platform record an advertisement backend uses.
enum class ConfigType : int32_t { Ios = 0, Android = 1 };

}  // namespace Velkor::Internal::Configuration
