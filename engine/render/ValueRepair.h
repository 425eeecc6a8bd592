#pragma once
// Values read from content skip the setters, so the render classes check theirs once the fields are in.
// Each repair logs a warning naming the owner and the field; true means the value was already fine.
#include <cstdint>
#include <string>

namespace engine {

class Object;

class ValueRepair {
 public:
  // Clamps into [low, high]; a non-finite value takes the fallback.
  static bool Range(float& value, float low, float high, float fallback, const Object& owner, const std::string& what);
  static bool Range(int& value, int low, int high, const Object& owner, const std::string& what);
  // Enums numbered 0 to `last`: any other value becomes the fallback.
  template <class E>
  static bool Enum(E& value, E last, E fallback, const Object& owner, const std::string& what) {
    const int32_t raw = static_cast<int32_t>(value);
    if (raw >= 0 && raw <= static_cast<int32_t>(last)) return true;
    WarnUnknown(raw, static_cast<int32_t>(fallback), owner, what);
    value = fallback;
    return false;
  }

 private:
  static void WarnUnknown(int32_t value, int32_t fallback, const Object& owner, const std::string& what);
};

}  // namespace engine
