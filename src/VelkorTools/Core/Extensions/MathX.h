#pragma once
// Small integer and float arithmetic: range tests, truncating division, greatest common divisor, remapping.
namespace VelkorTools::Core::Extensions {

class MathX {
 public:
  // min <= value <= max.
  static bool Inside(float value, float min, float max);
  // The quotient with its fraction dropped (toward zero); r := p - d * quotient, with the sign of p.
  // A divisor of 0 gives 0 with r = p.
  static int EuclidianDivision(int p, int d, int& r);
  // Greatest common divisor of the magnitudes; a 0 argument gives the other's magnitude (0 for both).
  static int PGCD(int A, int B);
  // value's place in [iMin, iMax], clamped to [0, 1] (0 for an empty interval), carried into [fMin, fMax].
  static float Remap(float value, float iMin, float iMax, float fMin, float fMax);
};

}  // namespace VelkorTools::Core::Extensions
