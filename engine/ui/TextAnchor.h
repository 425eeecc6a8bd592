#pragma once
// Where content sits in its box: text alignment and layout-group child alignment.
namespace engine {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// 0 left, 0.5 centre, 1 right.
constexpr float HorizontalFraction(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f; }
// 0 upper, 0.5 middle, 1 lower (measured downwards, as layout is).
constexpr float VerticalFractionFromTop(TextAnchor anchor) {
  return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
}

}  // namespace engine
