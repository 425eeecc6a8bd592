#pragma once
// A linear RGBA colour with float channels, usually in 0..1 (above 1 for HDR values).
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  // The engines' yellow is slightly warm, not pure (1, 1, 0).
  static constexpr Color Yellow() { return {1.0f, 0.921568632f, 0.0156862754f, 1.0f}; }
  static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  // Index 0..3 is r..a; other indices are clamped into that range.
  float& operator[](int index) { return index <= 0 ? r : (index == 1 ? g : (index == 2 ? b : a)); }
  constexpr float operator[](int index) const {
    return index <= 0 ? r : (index == 1 ? g : (index == 2 ? b : a));
  }

  // Perceived brightness (Rec. 601 weights).
  constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  constexpr float MaxColorComponent() const { return r > g ? (r > b ? r : b) : (g > b ? g : b); }

  static Color Lerp(const Color& a, const Color& b, float t);
  static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  // Hue, saturation and value in 0..1. With hdr false the result is clamped to 0..1.
  static Color HSVToRGB(float h, float s, float v, bool hdr = true);
  // Alpha is ignored.
  static void RGBToHSV(const Color& color, float& h, float& s, float& v);
  // "#RRGGBB" or "#RRGGBBAA" (also "#RGB" and "#RGBA"; the '#' is optional; hex digits in either case).
  // Nothing for any other text.
  static std::optional<Color> FromHex(std::string_view text);
  // "RRGGBB" and "RRGGBBAA" in upper case, through the 8-bit rounding of Color32.
  std::string ToHexRGB() const;
  std::string ToHexRGBA() const;
  std::string ToString() const;

  // Every channel within tolerance.
  static bool Approximately(const Color& a, const Color& b, float tolerance = 1e-5f);

  constexpr Color& operator+=(const Color& o) { r += o.r; g += o.g; b += o.b; a += o.a; return *this; }
  constexpr Color& operator-=(const Color& o) { r -= o.r; g -= o.g; b -= o.b; a -= o.a; return *this; }
  constexpr Color& operator*=(float s) { r *= s; g *= s; b *= s; a *= s; return *this; }
  constexpr bool operator==(const Color&) const = default;
};

constexpr Color operator+(const Color& x, const Color& y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(const Color& x, const Color& y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
// Channelwise (tinting).
constexpr Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(const Color& c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
constexpr Color operator*(float s, const Color& c) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
constexpr Color operator/(const Color& c, float s) { return {c.r / s, c.g / s, c.b / s, c.a / s}; }

}  // namespace engine
