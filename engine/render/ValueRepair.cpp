/*
 * Checks numbers against their allowed range, writes the repaired value back in place and logs the
 * old and new values against the owning object.
 */
#include "engine/render/ValueRepair.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

void WarnRepaired(const Object& owner, const std::string& what, const std::string& value, const std::string& repaired) {
  Log::Warning(DemangledTypeName(typeid(owner)) + " on " + owner.Name() + ": " + what + " " + value +
                   " is out of range; using " + repaired,
               &owner);
}

}  // namespace

bool ValueRepair::Range(float& value, float low, float high, float fallback, const Object& owner,
                        const std::string& what) {
  if (std::isfinite(value) && value >= low && value <= high) return true;
  // std::clamp would return NaN unchanged, since its comparisons are false for it. In a range of 0
  // to 1, 1.5 becomes 1, but infinity becomes the fallback.
  const float repaired = std::isfinite(value) ? std::clamp(value, low, high) : fallback;
  // Logged before the assignment, while value still holds the bad number.
  WarnRepaired(owner, what, std::to_string(value), std::to_string(repaired));
  value = repaired;
  return false;
}

// An int is always finite, so clamping covers every case and no fallback is needed.
bool ValueRepair::Range(int& value, int low, int high, const Object& owner, const std::string& what) {
  if (value >= low && value <= high) return true;
  const int repaired = std::clamp(value, low, high);
  WarnRepaired(owner, what, std::to_string(value), std::to_string(repaired));
  value = repaired;
  return false;
}

void ValueRepair::WarnUnknown(int32_t value, int32_t fallback, const Object& owner, const std::string& what) {
  Log::Warning(DemangledTypeName(typeid(owner)) + " on " + owner.Name() + ": " + what + " " + std::to_string(value) +
                   " is unknown; using " + std::to_string(fallback),
               &owner);
}

}  // namespace engine
