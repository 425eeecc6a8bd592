/*
 * Converts colours between float channels, 8-bit channels, HSV and hex text. Hex goes through
 * Color32 in both directions, so printing clamps to 0..1 and rounds to 8 bits. The HSV conversions
 * stay in floats, which lets values above 1 survive when hdr is set.
 */
#include "engine/math/Color.h"

#include <cmath>

#include "engine/math/Color32.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorText.h"

namespace engine {

namespace {

// Clamping first keeps the cast in range; rounding sends 0.5 (127.5) to 128 instead of cutting it
// to 127.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::round(Mathf::Clamp01(channel) * 255.0f)); }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void AppendHexByte(std::string& text, uint8_t value) {
  constexpr char c_digits[] = "0123456789ABCDEF";
  text += c_digits[value >> 4];
  text += c_digits[value & 0xF];
}

}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(const Color32& x, const Color32& y, float t) {
  t = Mathf::Clamp01(t);
  const auto channel = [t](uint8_t from, uint8_t to) {
    // The bytes are promoted to int, so a falling channel works: 200 to 100 at t 0.25 gives 175.
    return static_cast<uint8_t>(std::lround(from + (to - from) * t));
  };
  return {channel(x.r, y.r), channel(x.g, y.g), channel(x.b, y.b), channel(x.a, y.a)};
}

Color Color::Lerp(const Color& x, const Color& y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
  // Without saturation the hue has no effect, so the result is a grey of brightness v.
  if (s <= 0.0f) {
    const float grey = hdr ? v : Mathf::Clamp01(v);
    return {grey, grey, grey, 1.0f};
  }
  // The hue wraps: 1.25 becomes 0.25, sector 1.5, so index 1 and f 0.5. With s and v at 1 that
  // gives p 0 and q 0.5, hence (0.5, 1, 0).
  const float sector = Mathf::Repeat(h, 1.0f) * 6.0f;
  // The clamp keeps the index valid should rounding bring the sector to 6.
  const int index = Mathf::Clamp(static_cast<int>(std::floor(sector)), 0, 5);
  const float f = sector - static_cast<float>(index);
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - s * f);
  const float t = v * (1.0f - s * (1.0f - f));
  Color c;
  switch (index) {
    case 0: c = {v, t, p}; break;
    case 1: c = {q, v, p}; break;
    case 2: c = {p, v, t}; break;
    case 3: c = {p, q, v}; break;
    case 4: c = {t, p, v}; break;
    default: c = {v, p, q}; break;
  }
  if (!hdr) c = {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), 1.0f};
  return c;
}

void Color::RGBToHSV(const Color& color, float& h, float& s, float& v) {
  const float max = color.MaxColorComponent();
  const float min = Mathf::Min(color.r, Mathf::Min(color.g, color.b));
  const float delta = max - min;
  v = max;
  s = max > 0.0f ? delta / max : 0.0f;
  // Greys have no hue; 0 is reported, and the divisions by delta below are avoided.
  if (delta <= 0.0f) {
    h = 0.0f;
    return;
  }
  // Hue in sixths of the wheel, measured from the strongest channel: red sits at 0, green at 2,
  // blue at 4.
  float sixths;
  if (max == color.r) {
    sixths = (color.g - color.b) / delta;
  } else if (max == color.g) {
    sixths = 2.0f + (color.b - color.r) / delta;
  } else {
    sixths = 4.0f + (color.r - color.g) / delta;
  }
  // Reds leaning to blue come out negative and wrap: (1, 0, 0.5) gives -0.5 sixths, so about
  // 0.917.
  h = Mathf::Repeat(sixths / 6.0f, 1.0f);
}

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  // Length alone picks the form, so any count other than 3, 4, 6 or 8 digits is rejected.
  const bool shortForm = text.size() == 3 || text.size() == 4;
  if (!shortForm && text.size() != 6 && text.size() != 8) return std::nullopt;
  const size_t digitsPerChannel = shortForm ? 1 : 2;
  const size_t channels = text.size() / digitsPerChannel;
  // Alpha starts opaque and stays so when the text has just three channels.
  uint8_t bytes[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < channels; ++i) {
    int value = 0;
    for (size_t d = 0; d < digitsPerChannel; ++d) {
      const int digit = HexDigit(text[i * digitsPerChannel + d]);
      if (digit < 0) return std::nullopt;
      value = value * 16 + digit;
    }
    bytes[i] = static_cast<uint8_t>(shortForm ? value * 17 : value);  // "F" means "FF"
  }
  return Color32(bytes[0], bytes[1], bytes[2], bytes[3]).ToColor();
}

// For example, (1, 0.5, 0) becomes "FF8000".
std::string Color::ToHexRGB() const {
  const Color32 c(*this);
  std::string text;
  AppendHexByte(text, c.r);
  AppendHexByte(text, c.g);
  AppendHexByte(text, c.b);
  return text;
}

std::string Color::ToHexRGBA() const {
  std::string text = ToHexRGB();
  AppendHexByte(text, Color32(*this).a);
  return text;
}

std::string Color::ToString() const { return VectorText({r, g, b, a}); }

bool Color::Approximately(const Color& x, const Color& y, float tolerance) {
  return Mathf::Abs(x.r - y.r) <= tolerance && Mathf::Abs(x.g - y.g) <= tolerance &&
         Mathf::Abs(x.b - y.b) <= tolerance && Mathf::Abs(x.a - y.a) <= tolerance;
}

}  // namespace engine
