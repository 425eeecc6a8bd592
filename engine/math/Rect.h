#pragma once
// An axis-aligned 2D rectangle: position (x, y) of its minimum corner plus width and height.
#include "engine/math/Vector2.h"

namespace engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
  constexpr Rect(const Vector2& position, const Vector2& size) : Rect(position.x, position.y, size.x, size.y) {}

  static constexpr Rect Zero() { return {}; }
  static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  constexpr float XMin() const { return x; }
  constexpr float YMin() const { return y; }
  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }
  constexpr Vector2 Min() const { return {XMin(), YMin()}; }
  constexpr Vector2 Max() const { return {XMax(), YMax()}; }
  constexpr Vector2 Position() const { return {x, y}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

  // Setting one edge keeps the opposite edge where it is.
  constexpr void SetXMin(float value) { const float max = XMax(); x = value; width = max - value; }
  constexpr void SetYMin(float value) { const float max = YMax(); y = value; height = max - value; }
  constexpr void SetXMax(float value) { width = value - x; }
  constexpr void SetYMax(float value) { height = value - y; }
  constexpr void SetPosition(const Vector2& p) { x = p.x; y = p.y; }
  constexpr void SetSize(const Vector2& s) { width = s.x; height = s.y; }
  // Moves the rect, keeping its size.
  constexpr void SetCenter(const Vector2& c) { x = c.x - width * 0.5f; y = c.y - height * 0.5f; }

  // Minimum edges inclusive, maximum edges exclusive, so tiled rects never both contain a point.
  constexpr bool Contains(const Vector2& p) const { return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax(); }
  // Touching edges do not overlap.
  constexpr bool Overlaps(const Rect& o) const {
    return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
  }

  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
