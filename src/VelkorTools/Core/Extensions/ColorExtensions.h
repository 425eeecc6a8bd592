#pragma once
// Colour helpers: hexadecimal text, channel swaps and single-colour textures.
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace VelkorTools::Core::Extensions {

class ColorExtensions {
 public:
  // "RRGGBB" without "#" (characters after the sixth ignored), alpha 1. Shorter or non-hexadecimal text
  // logs a warning and gives opaque black.
  static engine::Color HexToColor(const std::string& s);
  // The red, green and blue of _colorB with the alpha of _colorA.
  static engine::Color WithColor(const engine::Color& _colorA, const engine::Color& _colorB);
  static engine::Color WithAlpha(const engine::Color& _colorA, float _alpha);
  // A new texture of that size (8-bit RGBA in memory; the renderer uploads it on first use), every pixel
  // _color.
  static std::shared_ptr<engine::Texture> ToTexture2D(const engine::Color& _color, int _width, int _height);
};

}  // namespace VelkorTools::Core::Extensions
