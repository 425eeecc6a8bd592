/*
 * Builds the mesh and sprite shaders and passes the sprite shader to m_sprites, so m_spriteShader
 * must be declared before it. The device is valid only when both shaders are.
 */
#include "engine/render/RenderDevice.h"

#include "engine/render/BuiltinShaders.h"
#include "engine/render/Texture.h"

namespace engine {

RenderDevice::RenderDevice()
    : m_meshShader("Mesh", BuiltinShaders::c_meshVertex, BuiltinShaders::c_meshFragment),
      m_spriteShader("Sprite", BuiltinShaders::c_spriteVertex, BuiltinShaders::c_spriteFragment),
      m_sprites(m_spriteShader) {}

RenderDevice::~RenderDevice() = default;

bool RenderDevice::IsValid() const {
  return m_meshShader.IsValid() && m_spriteShader.IsValid();
}

unsigned RenderDevice::WhiteTexture() { return m_cache.Get(Texture::White()); }

}  // namespace engine
