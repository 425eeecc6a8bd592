#pragma once
#include <cstdint>

namespace engine {

// Access of a registered field or method, as its class declares it.
enum class Visibility : uint8_t { Public, Protected, Private };

}  // namespace engine
