#include "VelkorTools/Core/Extensions/MathX.h"

#include <algorithm>
#include <cstdint>

namespace VelkorTools::Core::Extensions {

bool MathX::Inside(float value, float min, float max) { return min <= value && value <= max; }

int MathX::EuclidianDivision(int p, int d, int& r) {
  if (d == 0) {
    r = p;
    return 0;
  }
  // In 64 bits: INT_MIN / -1 has no int quotient and would trap; its quotient wraps to INT_MIN, r = 0.
  const int64_t quotient = static_cast<int64_t>(p) / d;
  r = static_cast<int>(static_cast<int64_t>(p) - static_cast<int64_t>(d) * quotient);
  return static_cast<int>(quotient);
}

int MathX::PGCD(int A, int B) {
  // Magnitudes in 64 bits, so that INT_MIN has one; a zero never reaches the remainder.
  int64_t a = A < 0 ? -static_cast<int64_t>(A) : A;
  int64_t b = B < 0 ? -static_cast<int64_t>(B) : B;
  if (a == 0) return static_cast<int>(b);
  if (b == 0) return static_cast<int>(a);
  do {
    const int64_t larger = std::max(a, b);
    a = std::min(a, b);
    b = larger % a;
  } while (b != 0);
  return static_cast<int>(a);
}

float MathX::Remap(float value, float iMin, float iMax, float fMin, float fMax) {
  const float t = iMin == iMax ? 0.0f : std::clamp((value - iMin) / (iMax - iMin), 0.0f, 1.0f);
  return fMin + (fMax - fMin) * t;
}

}  // namespace VelkorTools::Core::Extensions
