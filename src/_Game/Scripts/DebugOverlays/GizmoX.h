#pragma once
// Drawing helpers for debugging in the world view: lines, circles, arcs and spheres, all drawn as the
// engine's debug lines for the current frame. Nothing in the game calls them; they are for a developer
// looking into a scene.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Qel {

class GizmoX {
 public:
  static void DrawLine(const engine::Vector3& p_start, const engine::Vector3& p_end, const engine::Color& p_color);
  // Three great circles of the sphere, about the world axes.
  static void DrawSphere(const engine::Vector3& p_center, float p_radius, const engine::Color& p_color);
  // The polygon through p_center + (p_xAxis cos a + p_yAxis sin a) p_radius, with at least 4 segments.
  static void DrawCircle(const engine::Vector3& p_center, const engine::Vector3& p_xAxis, const engine::Vector3& p_yAxis,
                         float p_radius, const engine::Color& p_color, int p_segments);
  // The same points from p_startAngle to p_endAngle (degrees) in p_segments steps; nothing for no steps.
  static void DrawArc(const engine::Vector3& p_center, const engine::Vector3& p_x, const engine::Vector3& p_y,
                      float p_radius, float p_startAngle, float p_endAngle, const engine::Color& p_color,
                      int p_segments);
};

}  // namespace Qel
