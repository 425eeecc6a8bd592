/*
 * Keeps world-space debug lines in an engine service and ages them by unscaled time. Spheres are
 * built from arcs and arcs from single lines, so everything drawn passes through DrawLine, which
 * stamps an end time and adds the line to the current engine's service. OnFrameStart drops expired
 * lines before the frame's other work.
 */
#include "engine/core/DebugLines.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {

void DebugLines::DrawLine(const Vector3& start, const Vector3& end, const Color& color, float duration,
                          bool depthTest) {
  Engine* engine = Engine::CurrentOrNull();
  if (!engine) return;
  // A negative or NaN duration fails the comparison and counts as 0.
  const float lifetime = duration > 0.0f ? duration : 0.0f;
  engine->GetService<DebugLines>().Add({start, end, color, Time::UnscaledTimeAsDouble() + lifetime, depthTest});
}

void DebugLines::DrawArc(const Vector3& center, const Vector3& xAxis, const Vector3& yAxis, float radius,
                         float startRadians, float stepRadians, int steps, const Color& color, float duration,
                         bool depthTest) {
  // The axes must be perpendicular and of unit length for the points to lie on a circle of this
  // radius.
  const auto pointAt = [&](float radians) {
    return center + (xAxis * std::cos(radians) + yAxis * std::sin(radians)) * radius;
  };
  Vector3 previous = pointAt(startRadians);
  for (int i = 1; i <= steps; ++i) {
    // Each angle is computed from the start, not summed, so rounding doesn't build up along the
    // arc. With steps at 0 or below nothing is drawn.
    const Vector3 next = pointAt(startRadians + stepRadians * static_cast<float>(i));
    DrawLine(previous, next, color, duration, depthTest);
    previous = next;
  }
}

void DebugLines::DrawWireSphere(const Vector3& center, float radius, const Color& color, int segments, float duration,
                                bool depthTest) {
  // With segments at 2, for example, each circle gets 4 lines of 90 degrees, 12 lines in all.
  const int steps = std::max(segments, 4);
  const float step = 2.0f * Mathf::PI / static_cast<float>(steps);
  DrawArc(center, Vector3::Right(), Vector3::Up(), radius, 0.0f, step, steps, color, duration, depthTest);
  DrawArc(center, Vector3::Right(), Vector3::Forward(), radius, 0.0f, step, steps, color, duration, depthTest);
  DrawArc(center, Vector3::Up(), Vector3::Forward(), radius, 0.0f, step, steps, color, duration, depthTest);
}

const DebugLines* DebugLines::Find() {
  const Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->FindService<DebugLines>() : nullptr;
}

void DebugLines::OnFrameStart() {
  const double now = Time::UnscaledTimeAsDouble();
  // The comparison is strict: a line of duration 0 added at time 5.0 ends at 5.0, lasts through
  // that frame and goes when the next one starts later than 5.0.
  std::erase_if(m_lines, [now](const DebugLine& line) { return line.endTime < now; });
}

}  // namespace engine
