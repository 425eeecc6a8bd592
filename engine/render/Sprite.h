#pragma once
// A picture cut from a texture: its pixel rect, the border that nine-slicing keeps unstretched, and how
// many of its pixels make one world unit.
#include <memory>

#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"

namespace engine {

class Texture;

struct Sprite {
  std::shared_ptr<Texture> texture;
  Rect rect;                    // pixels in the texture, from its bottom-left
  Vector4 border;               // left, bottom, right, top, in pixels
  float pixelsPerUnit = 100.0f;

  // The whole texture, no border.
  static Sprite Of(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f);
  bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

}  // namespace engine
