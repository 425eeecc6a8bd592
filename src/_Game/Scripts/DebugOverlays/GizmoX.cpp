/*
 * Turns simple shapes into calls to the engine's debug lines. Circles and arcs share one engine
 * call that takes a start angle, a step in radians and a number of steps, so the work here is to
 * derive that step.
 */
#include "_Game/Scripts/DebugOverlays/GizmoX.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DebugLines.h"
#include "engine/math/Mathf.h"

namespace Qel {
// Lower requests, zero and negative ones included, are raised to this, which also keeps the
// circle's step from dividing by zero.
constexpr int c_minCircleSegments = 4;
constexpr int c_sphereSegments = 24;

void GizmoX::DrawLine(const engine::Vector3& p_start, const engine::Vector3& p_end, const engine::Color& p_color) {
  engine::DebugLines::DrawLine(p_start, p_end, p_color);
}

void GizmoX::DrawSphere(const engine::Vector3& p_center, float p_radius, const engine::Color& p_color) {
  engine::DebugLines::DrawWireSphere(p_center, p_radius, p_color, c_sphereSegments);
}

void GizmoX::DrawCircle(const engine::Vector3& p_center, const engine::Vector3& p_xAxis, const engine::Vector3& p_yAxis,
                        float p_radius, const engine::Color& p_color, int p_segments) {
  const int segments = std::max(p_segments, c_minCircleSegments);
  engine::DebugLines::DrawArc(p_center, p_xAxis, p_yAxis, p_radius, 0.0f,
                              2.0f * engine::Mathf::PI / static_cast<float>(segments), segments, p_color);
}

void GizmoX::DrawArc(const engine::Vector3& p_center, const engine::Vector3& p_x, const engine::Vector3& p_y,
                     float p_radius, float p_startAngle, float p_endAngle, const engine::Color& p_color,
                     int p_segments) {
  // Tested before the division below.
  if (p_segments <= 0) return;
  // From 0 to 90 degrees in 3 segments, the step is 30 degrees, about 0.524 radians. An end below
  // the start gives a negative step, and the arc runs the other way.
  const float step = (p_endAngle - p_startAngle) * engine::Mathf::Deg2Rad / static_cast<float>(p_segments);
  engine::DebugLines::DrawArc(p_center, p_x, p_y, p_radius, p_startAngle * engine::Mathf::Deg2Rad, step, p_segments,
                              p_color);
}

}  // namespace Qel
