#pragma once
// Padding inside a layout group, in canvas units.
namespace engine {

template <class T> class TypeBuilder;

struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  constexpr int Horizontal() const { return left + right; }
  constexpr int Vertical() const { return top + bottom; }
  constexpr bool operator==(const RectOffset&) const = default;

  static void Describe(TypeBuilder<RectOffset>& type);
};

}  // namespace engine
