/*
 * Parses hexadecimal colour text, recombines colour channels and makes textures of one colour;
 * only the parser can reject its input, and it does so with a fallback colour, not an exception.
 */
#include "VelkorTools/Core/Extensions/ColorExtensions.h"

#include "engine/core/Log.h"
#include "engine/math/Color32.h"

namespace VelkorTools::Core::Extensions {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // No digit has a negative value, so callers can test the result with < 0.
  return -1;
}

}  // namespace

engine::Color ColorExtensions::HexToColor(const std::string& s) {
  int bytes[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    const size_t at = static_cast<size_t>(i) * 2;
    // Both characters of the pair must exist before either is read: with "12345" the third pair
    // starts at 4, 5 < 5 is false, and the whole text is rejected.
    const int high = at + 1 < s.size() ? HexDigit(s[at]) : -1;
    const int low = at + 1 < s.size() ? HexDigit(s[at + 1]) : -1;
    if (high < 0 || low < 0) {
      engine::Log::Warning("HexToColor: \"" + s + "\" is not a RRGGBB colour; black is used");
      return engine::Color::Black();
    }
    // The first digit counts sixteens: "1F" gives 1 * 16 + 15 = 31.
    bytes[i] = high * 16 + low;
  }
  return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, 1.0f};
}

engine::Color ColorExtensions::WithColor(const engine::Color& _colorA, const engine::Color& _colorB) {
  return {_colorB.r, _colorB.g, _colorB.b, _colorA.a};
}

engine::Color ColorExtensions::WithAlpha(const engine::Color& _colorA, float _alpha) {
  return {_colorA.r, _colorA.g, _colorA.b, _alpha};
}

std::shared_ptr<engine::Texture> ColorExtensions::ToTexture2D(const engine::Color& _color, int _width, int _height) {
  return std::make_shared<engine::Texture>(_width, _height, engine::Color32(_color));
}

}  // namespace VelkorTools::Core::Extensions
