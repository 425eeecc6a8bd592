#pragma once
// Everything the renderer keeps on the GPU for one GL context: programs, the frame image, the GPU copies
// of meshes and textures, and the sprite batch. Made once the context exists, destroyed before it goes.
#include <memory>

#include "engine/render/FrameTarget.h"
#include "engine/render/GpuCache.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/SpriteBatch.h"

namespace engine {

class RenderDevice {
 public:
  RenderDevice();
  ~RenderDevice();
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  // All programs compiled and linked.
  bool IsValid() const;

  ShaderProgram& MeshShader() { return m_meshShader; }
  ShaderProgram& SpriteShader() { return m_spriteShader; }
  SpriteBatch& Sprites() { return m_sprites; }
  GpuCache& Cache() { return m_cache; }
  FrameTarget& Target() { return m_target; }
  // The GL name of the 1 x 1 white texture.
  unsigned WhiteTexture();

 private:
  ShaderProgram m_meshShader;
  ShaderProgram m_spriteShader;
  GpuCache m_cache;
  FrameTarget m_target;
  SpriteBatch m_sprites;
};

}  // namespace engine
