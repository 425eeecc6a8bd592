#pragma once
// Values read from content are untrusted: the physics classes check theirs when they wake.
#include <string>

namespace engine {

class Object;

// Brings a value into [low, high]: an out-of-range value is clamped, a non-finite one takes the fallback;
// either way a warning names the owner and the field. True when the value was already fine.
bool RepairRange(float& value, float low, float high, float fallback, const Object& owner, const std::string& what);

}  // namespace engine
