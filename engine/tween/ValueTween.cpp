#include "engine/tween/ValueTween.h"

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

namespace {

// The value at factor t of the way from a to b after `increments` whole loops that each added (b - a).
template <class T>
T Interpolate(const T& a, const T& b, float t, int increments) {
  return a + (b - a) * (static_cast<float>(increments) + t);
}

Quaternion Interpolate(const Quaternion& a, const Quaternion& b, float t, int increments) {
  Quaternion from = a;
  if (increments > 0) {
    // Each loop turns on by the rotation from a to b.
    float degrees = 0.0f;
    Vector3 axis;
    (b * a.Inverse()).ToAngleAxis(degrees, axis);
    from = Quaternion::AngleAxis(degrees * static_cast<float>(increments), axis) * a;
  }
  return Quaternion::SlerpUnclamped(from, b * a.Inverse() * from, t);
}

}  // namespace

template <class T>
ValueTween<T>::ValueTween(Getter getter, Setter setter, const T& end, double duration_)
    : TweenState(Kind::Value, duration_), m_getter(std::move(getter)), m_setter(std::move(setter)), m_end(end) {}

template <class T>
void ValueTween<T>::FixStart(const T& start, bool apply) {
  m_start = start;
  m_startFixed = true;
  if (apply && m_setter) m_setter(start);
}

template <class T>
void ValueTween<T>::Startup() {
  if (!m_startFixed && m_getter) m_start = m_getter();
  m_aimed = m_aim ? m_aim(m_start, m_end) : m_end;
}

template <class T>
void ValueTween<T>::ApplyAt(int loop, double position) {
  if (!m_setter) return;
  const int increments = loopType == LoopType::Incremental ? loop : 0;
  m_setter(Interpolate(m_start, m_aimed, EasedFactor(loop, position), increments));
}

template class ValueTween<float>;
template class ValueTween<Vector2>;
template class ValueTween<Vector3>;
template class ValueTween<Color>;
template class ValueTween<Quaternion>;

}  // namespace engine
