#pragma once
// An RGBA colour with 8-bit channels (pixels, vertex colours). Converts to and from Color both ways.
#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  // Implicit both ways, as colour code mixes the two freely.
  // Each channel becomes round(clamp01(c) * 255).
  Color32(const Color& c);
  // Each channel becomes c / 255.
  constexpr operator Color() const { return ToColor(); }
  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  static Color32 Lerp(const Color32& x, const Color32& y, float t);

  constexpr bool operator==(const Color32&) const = default;
};

}  // namespace engine
