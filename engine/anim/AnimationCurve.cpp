/*
 * Evaluates a curve as cubic segments between neighbouring keys and edits the list of those keys.
 * The constructor and MoveKey both go through AddKey, which finds the sorted place for a key and
 * refuses a time already taken. Evaluate answers times outside the keys itself and hands a time
 * between two of them to Hermite. The factories differ only in the keys and slopes they pass to
 * the constructor.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

namespace {

// Value between two keys by cubic Hermite interpolation; s is the fraction of the way from a to b.
float Hermite(const Keyframe& a, const Keyframe& b, float time) {
  const float span = b.time - a.time;
  // The negated test also catches a NaN span. Returning a.value holds it for the whole segment,
  // and the curve jumps to b.value once time reaches b.
  if (!(span > 0.0f) || !std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  // Slopes are per unit of time, so span scales them to the 0 to 1 range of s. With flat keys (0,
  // 0) and (2, 10), time 1 gives s = 0.5 and h00 = h01 = 0.5, so the result is 5.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(const std::vector<Keyframe>& keys) {
  for (const Keyframe& key : keys) AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  // Equal times would make the slope divide by zero, and AddKey would refuse the second key
  // anyway, so the start value alone is kept.
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve({Keyframe(timeStart, valueStart, slope, slope), Keyframe(timeEnd, valueEnd, slope, slope)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return Linear(timeStart, value, timeEnd, value);
}

float AnimationCurve::Evaluate(float time) const {
  if (m_keys.empty()) return 0.0f;
  // NaN fails every comparison and would otherwise fall through to the last value.
  if (std::isnan(time) || time <= m_keys.front().time) return m_keys.front().value;
  if (time >= m_keys.back().time) return m_keys.back().value;
  // The first key after time; the one before it starts the segment. Curves have a handful of keys, so a
  // walk costs no more than a search and stays safe on keys read out of order.
  for (size_t i = 1; i < m_keys.size(); ++i) {
    if (time < m_keys[i].time) return Hermite(m_keys[i - 1], m_keys[i], time);
  }
  // Reached only when the last key's time is NaN; otherwise the final comparison of the loop would
  // have held.
  return m_keys.back().value;
}

int AnimationCurve::AddKey(const Keyframe& key) {
  if (!std::isfinite(key.time)) {
    Log::Warning("AnimationCurve: a key needs a finite time; key dropped.");
    return -1;
  }
  // The first key not earlier than the new one is both the only possible duplicate and the place
  // to insert. With keys at 0, 1 and 3, a key at 2 gets index 2.
  const auto at = std::lower_bound(m_keys.begin(), m_keys.end(), key.time,
                                   [](const Keyframe& k, float t) { return k.time < t; });
  if (at != m_keys.end() && at->time == key.time) {
    Log::Warning("AnimationCurve: a key already exists at time " + std::to_string(key.time) + "; key dropped.");
    return -1;
  }
  const auto index = at - m_keys.begin();
  m_keys.insert(at, key);
  return static_cast<int>(index);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
  if (!IsValidIndex(index)) return -1;
  const Keyframe previous = m_keys[static_cast<size_t>(index)];
  // Removed before adding, so a key that keeps its time doesn't clash with itself. With keys at 0,
  // 1 and 2, moving index 0 to time 1.5 returns 1.
  RemoveKey(index);
  const int moved = AddKey(key);
  if (moved < 0) AddKey(previous);  // refused: the curve stays as it was
  return moved;
}

void AnimationCurve::RemoveKey(int index) {
  if (!IsValidIndex(index)) return;
  m_keys.erase(m_keys.begin() + index);
}

void Keyframe::Describe(TypeBuilder<Keyframe>& type) {
  type.Name("engine.Keyframe");
  type.Field("time", &Keyframe::time);
  type.Field("value", &Keyframe::value);
  type.Field("inTangent", &Keyframe::inTangent);
  type.Field("outTangent", &Keyframe::outTangent);
}

void AnimationCurve::Describe(TypeBuilder<AnimationCurve>& type) {
  type.Name("engine.AnimationCurve");
  type.Field("m_keys", &AnimationCurve::m_keys).Private().Serialized();
}

}  // namespace engine
