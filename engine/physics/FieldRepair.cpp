/*
 * Range check for stored floats, reporting each repair as a warning.
 */
#include "engine/physics/FieldRepair.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

bool RepairRange(float& value, float low, float high, float fallback, const Object& owner, const std::string& what) {
  if (std::isfinite(value) && value >= low && value <= high) return true;
  // Infinity takes the fallback, not the nearer limit: with range 0 to 10 and fallback 2, 50
  // becomes 10 but infinity becomes 2.
  const float repaired = std::isfinite(value) ? std::clamp(value, low, high) : fallback;
  Log::Warning(DemangledTypeName(typeid(owner)) + " on " + owner.Name() + ": " + what + " " + std::to_string(value) +
                   " is out of range; using " + std::to_string(repaired),
               &owner);
  value = repaired;
  return false;
}

}  // namespace engine
