#pragma once
// The kind of a build: the advertisement facade switches its logging and its ads on it.
#include <cstdint>

enum class BuildTypes : int32_t {
  Development = 0,  // logs and shows ads
  UA = 1,           // user acquisition: shows no ads
  SoftLaunch = 2,
  Launch = 3,
};
