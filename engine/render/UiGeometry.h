#pragma once
// Turns one UI draw item into coloured, textured triangles in world space (screen pixels on an overlay
// canvas): images stretched, nine-sliced, tiled or filled (along an axis or radially, in the image's unit
// square as the engines do), and texts laid out in their rect with glyphs baked at the on-screen size.
#include <memory>
#include <vector>

#include "engine/render/SpriteBatch.h"
#include "engine/ui/UiDrawItem.h"

namespace engine {

class Texture;
struct Sprite;

// Triangles sharing one texture (null: plain white).
struct UiTriangles {
  std::shared_ptr<Texture> texture;
  std::vector<SpriteVertex> vertices;  // three per triangle
};

class UiGeometry {
 public:
  // sprite may be null: a plain rectangle of the item's colour.
  static void BuildImage(const UiDrawItem& item, const Sprite* sprite, std::vector<UiTriangles>& out);
  // pixelsPerUnit: screen pixels per canvas unit where the text is drawn.
  static void BuildText(const UiDrawItem& item, float pixelsPerUnit, std::vector<UiTriangles>& out);
  // The item's rect as two triangles (mask and hole shapes of texts).
  static void BuildRect(const UiDrawItem& item, std::vector<UiTriangles>& out);
  // The item's size in its own (canvas) units.
  static Vector2 LocalSize(const UiDrawItem& item);
};

}  // namespace engine
