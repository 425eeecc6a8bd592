#pragma once
// Culture-invariant number text: the shortest form that reads back to the same value.
#include <string>

namespace engine {

std::string ShortestText(float value);
std::string ShortestText(double value);

// Whether a finite double rounds to a finite float (FLT_MAX's own shortest text reads as a double just
// above FLT_MAX, yet still rounds to it).
bool FitsFloat(double value);

}  // namespace engine
