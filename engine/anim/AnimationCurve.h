#pragma once
// A curve of Hermite keys: each key has a time, a value and the slopes that arrive at it and leave it.
// Outside the keys the curve holds the first or last value; an empty curve is 0 everywhere.
#include <vector>

namespace engine {

template <class T>
class TypeBuilder;

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;   // slope arriving at the key; infinite makes the segment before it a step
  float outTangent = 0.0f;  // slope leaving the key; infinite makes the segment after it a step

  constexpr Keyframe() = default;
  constexpr Keyframe(float time_, float value_, float inTangent_ = 0.0f, float outTangent_ = 0.0f)
      : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
  constexpr bool operator==(const Keyframe&) const = default;
  static void Describe(TypeBuilder<Keyframe>& type);
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time; a key with a non-finite time or a time already taken is dropped with a warning.
  explicit AnimationCurve(const std::vector<Keyframe>& keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Flat at both ends, smooth in between.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  float Evaluate(float time) const;

  // Index of the new key, or -1 when its time is not finite or another key already sits there.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  // Replaces a key (it may move in the order); index of the key afterwards, or -1 when refused.
  int MoveKey(int index, const Keyframe& key);
  void RemoveKey(int index);
  void ClearKeys() { m_keys.clear(); }

  const std::vector<Keyframe>& Keys() const { return m_keys; }
  int Length() const { return static_cast<int>(m_keys.size()); }
  // Time of the last key; 0 for an empty curve.
  float LastKeyTime() const { return m_keys.empty() ? 0.0f : m_keys.back().time; }

  bool operator==(const AnimationCurve&) const = default;
  static void Describe(TypeBuilder<AnimationCurve>& type);

 private:
  bool IsValidIndex(int index) const { return index >= 0 && index < Length(); }

  // Sorted by time, no two at the same time, when built through this class; keys read from a file are
  // taken as they come, so evaluation never relies on the order.
  std::vector<Keyframe> m_keys;
};

}  // namespace engine
