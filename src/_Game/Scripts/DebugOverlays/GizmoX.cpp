#include "_Game/Scripts/DebugOverlays/GizmoX.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DebugLines.h"
#include "engine/math/Mathf.h"

namespace Qel {
namespace {

constexpr int c_minCircleSegments = 4;
constexpr int c_sphereSegments = 24;

engine::Vector3 PointAt(const engine::Vector3& center, const engine::Vector3& x, const engine::Vector3& y, float radius,
                        float radians) {
  return center + (x * std::cos(radians) + y * std::sin(radians)) * radius;
}

// `steps` lines from the point at `start` on, each `step` radians further, joined to the one before.
// Counted in whole steps, so rounding never adds a last, overlapping segment.
void DrawSteps(const engine::Vector3& center, const engine::Vector3& x, const engine::Vector3& y, float radius,
               float start, float step, int steps, const engine::Color& color) {
  engine::Vector3 previous = PointAt(center, x, y, radius, start);
  for (int i = 1; i <= steps; ++i) {
    const engine::Vector3 next = PointAt(center, x, y, radius, start + step * static_cast<float>(i));
    engine::DebugLines::DrawLine(previous, next, color);
    previous = next;
  }
}

}  // namespace

void GizmoX::DrawLine(const engine::Vector3& p_start, const engine::Vector3& p_end, const engine::Color& p_color) {
  engine::DebugLines::DrawLine(p_start, p_end, p_color);
}

void GizmoX::DrawSphere(const engine::Vector3& p_center, float p_radius, const engine::Color& p_color) {
  using engine::Vector3;
  DrawCircle(p_center, Vector3::Right(), Vector3::Up(), p_radius, p_color, c_sphereSegments);
  DrawCircle(p_center, Vector3::Right(), Vector3::Forward(), p_radius, p_color, c_sphereSegments);
  DrawCircle(p_center, Vector3::Up(), Vector3::Forward(), p_radius, p_color, c_sphereSegments);
}

void GizmoX::DrawCircle(const engine::Vector3& p_center, const engine::Vector3& p_xAxis, const engine::Vector3& p_yAxis,
                        float p_radius, const engine::Color& p_color, int p_segments) {
  const int segments = std::max(p_segments, c_minCircleSegments);
  DrawSteps(p_center, p_xAxis, p_yAxis, p_radius, 0.0f, 2.0f * engine::Mathf::PI / static_cast<float>(segments),
            segments, p_color);
}

void GizmoX::DrawArc(const engine::Vector3& p_center, const engine::Vector3& p_x, const engine::Vector3& p_y,
                     float p_radius, float p_startAngle, float p_endAngle, const engine::Color& p_color,
                     int p_segments) {
  if (p_segments <= 0) return;
  const float step = (p_endAngle - p_startAngle) * engine::Mathf::Deg2Rad / static_cast<float>(p_segments);
  DrawSteps(p_center, p_x, p_y, p_radius, p_startAngle * engine::Mathf::Deg2Rad, step, p_segments, p_color);
}

}  // namespace Qel
