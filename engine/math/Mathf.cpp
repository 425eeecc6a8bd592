/*
 * Scalar maths for wrapping, easing, rounding and powers of two. The angle functions all rest on
 * Repeat, which DeltaAngle turns into a signed shortest turn. The others add that turn to the
 * current angle, so their results can leave 0 to 360. SmoothDamp's only memory is the velocity its
 * caller passes back in.
 */
#include "engine/math/Mathf.h"

#include <cstdint>

namespace engine {

float Mathf::Repeat(float t, float length) {
  // floor, unlike truncation, wraps negatives upwards: Repeat(-30, 360) is -30 + 360 = 330. The
  // clamp absorbs rounding at the ends.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // From 10 to 350 the wrapped difference is 340, which becomes -20.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
  return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  // Snapping to target within the last step prevents overshoot; a negative maxDelta moves away
  // from target.
  if (Abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
  // A zero step would divide by zero in the overshoot correction below.
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Cheap approximation of exp(-x) that stays stable for large steps.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  // Limiting the distance limits the speed; target then moves to match, so originalTarget is kept
  // for the overshoot test.
  const float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;
  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never overshoot the real target.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    currentVelocity = 0.0f;
  }
  return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

bool Mathf::Approximately(float a, float b) {
  // The denormal term lets 0 equal 0, as the comparison is strict.
  return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::Round(float f) {
  const float floor = std::floor(f);
  const float fraction = f - floor;
  if (fraction < 0.5f) return floor;
  if (fraction > 0.5f) return floor + 1.0f;
  // An exact half goes to the even neighbour; -2.5 has floor -3, which is odd, so it gives -2.
  return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}

int Mathf::RoundToInt(float f) { return static_cast<int>(Round(f)); }

int Mathf::NextPowerOfTwo(int value) {
  if (value <= 0) return 0;
  // Subtracting 1 first keeps exact powers unchanged. The shifts then fill every bit below the
  // highest: 5 becomes 4, then 7, and returns 8.
  uint32_t v = static_cast<uint32_t>(value) - 1;
  v |= v >> 1;
  v |= v >> 2;
  v |= v >> 4;
  v |= v >> 8;
  v |= v >> 16;
  return static_cast<int>(v + 1);
}

int Mathf::ClosestPowerOfTwo(int value) {
  if (value <= 0) return 0;
  const int next = NextPowerOfTwo(value);
  const int previous = next >> 1;
  // A tie goes up: 3 lies midway between 2 and 4 and gives 4.
  return (value - previous) < (next - value) ? previous : next;
}

}  // namespace engine
