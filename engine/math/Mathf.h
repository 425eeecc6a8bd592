#pragma once
// Scalar helpers with the engine's conventions (angles in degrees unless a name says otherwise).
#include <cmath>
#include <limits>

namespace engine {

struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  // The smallest positive (denormal) float, as the engines define it: not the machine epsilon.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

  // Tests the lower bound first, so a reversed range (min > max) yields min.
  static constexpr float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
  static constexpr int Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
  static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
  static constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
  }
  // Lerps along the shorter way round the circle.
  static float LerpAngle(float a, float b, float t);
  static float MoveTowards(float current, float target, float maxDelta);
  static float MoveTowardsAngle(float current, float target, float maxDelta);
  // Shortest signed difference target - current in (-180, 180].
  static float DeltaAngle(float current, float target);
  // Wraps t into [0, length).
  static float Repeat(float t, float length);
  // Moves t back and forth between 0 and length.
  static float PingPong(float t, float length);
  // Hermite ease between from and to; t is clamped.
  static float SmoothStep(float from, float to, float t);
  // Critically damped spring towards target; velocity is carried between calls by the caller.
  // smoothTime is roughly the time to reach the target (seconds); deltaTime is usually 1/60.
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float maxSpeed, float deltaTime);
  static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                               float maxSpeed, float deltaTime);
  // Equal within a relative tolerance of 1e-6, or within a few denormals near zero.
  static bool Approximately(float a, float b);

  // 1 for zero and positive values, -1 for negative ones.
  static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
  // Rounds half to even (2.5 -> 2, 3.5 -> 4), like the engines do.
  static float Round(float f);
  static int RoundToInt(float f);
  static float Floor(float f) { return std::floor(f); }
  static float Ceil(float f) { return std::ceil(f); }
  static int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
  static int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }

  static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
  static constexpr int Abs(int v) { return v < 0 ? -v : v; }
  static constexpr float Min(float a, float b) { return a < b ? a : b; }
  static constexpr float Max(float a, float b) { return a > b ? a : b; }
  static constexpr int Min(int a, int b) { return a < b ? a : b; }
  static constexpr int Max(int a, int b) { return a > b ? a : b; }

  static float Pow(float f, float p) { return std::pow(f, p); }
  static float Sqrt(float f) { return std::sqrt(f); }
  static float Exp(float f) { return std::exp(f); }
  static float Log(float f) { return std::log(f); }
  static float Log(float f, float base) { return std::log(f) / std::log(base); }
  static float Log10(float f) { return std::log10(f); }
  static float Sin(float radians) { return std::sin(radians); }
  static float Cos(float radians) { return std::cos(radians); }
  static float Tan(float radians) { return std::tan(radians); }
  static float Asin(float f) { return std::asin(f); }
  static float Acos(float f) { return std::acos(f); }
  static float Atan(float f) { return std::atan(f); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }

  // Zero and negative values are not powers of two.
  static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
  // The smallest power of two >= value; 0 for values <= 0.
  static int NextPowerOfTwo(int value);
  static int ClosestPowerOfTwo(int value);
};

}  // namespace engine
