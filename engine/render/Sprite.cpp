/*
 * Makes a sprite covering a whole texture, which must not be null because its size is read at
 * once.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

namespace engine {

Sprite Sprite::Of(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
  Sprite sprite;
  sprite.rect = Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
  // Moved only after the size is read, as moving empties the parameter.
  sprite.texture = std::move(texture);
  sprite.pixelsPerUnit = pixelsPerUnit;
  return sprite;
}

}  // namespace engine
