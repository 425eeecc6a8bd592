#pragma once
// The platform a build targets. Global, like the build types, so build tooling names them unqualified.
#include <cstdint>

enum class Platforms : int32_t {
  iOs = 0,
  Android = 1,
};
