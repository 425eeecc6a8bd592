/*
 * Owns one off-screen framebuffer with its colour texture and depth-stencil buffer, and rebuilds
 * all three together when the requested size changes. EnsureSize has to succeed before Bind leads
 * drawing here; ReadPixels and BlitToScreen then take the result out. A framebuffer name of 0
 * marks the empty state, in which those two do nothing. All calls need the GL context current, the
 * destructor included.
 */
#include "engine/render/FrameTarget.h"

#include "engine/core/Log.h"
#include "engine/render/GlApi.h"
#include "engine/render/Texture.h"

namespace engine {

FrameTarget::~FrameTarget() { Release(); }

void FrameTarget::Release() {
  if (m_framebuffer) Gl().DeleteFramebuffers(1, &m_framebuffer);
  if (m_color) Gl().DeleteTextures(1, &m_color);
  if (m_depthStencil) Gl().DeleteRenderbuffers(1, &m_depthStencil);
  m_framebuffer = m_color = m_depthStencil = 0;
  m_width = m_height = 0;
}

bool FrameTarget::EnsureSize(int width, int height) {
  if (width == m_width && height == m_height && m_framebuffer) return true;
  // Release also zeroes the size, so after a refusal the object is empty and the next call with
  // the same size tries again.
  Release();
  if (width <= 0 || height <= 0) return false;
  Gl().GenTextures(1, &m_color);
  Gl().BindTexture(GL_TEXTURE_2D, m_color);
  Gl().TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // Only level 0 exists, and GL's default minifying filter expects mipmaps, so without this the
  // texture would be incomplete when sampled.
  Gl().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  Gl().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  Gl().GenRenderbuffers(1, &m_depthStencil);
  Gl().BindRenderbuffer(GL_RENDERBUFFER, m_depthStencil);
  Gl().RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  Gl().GenFramebuffers(1, &m_framebuffer);
  Gl().BindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  Gl().FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color, 0);
  Gl().FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depthStencil);
  if (Gl().CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("FrameTarget: the driver refuses a " + std::to_string(width) + " x " + std::to_string(height) +
               " framebuffer");
    Release();
    return false;
  }
  m_width = width;
  m_height = height;
  return true;
}

void FrameTarget::Bind() const { Gl().BindFramebuffer(GL_FRAMEBUFFER, m_framebuffer); }

std::shared_ptr<Texture> FrameTarget::ReadPixels() const {
  if (!m_framebuffer) return nullptr;
  auto image = std::make_shared<Texture>(m_width, m_height);
  Gl().BindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
  // Rows must arrive without padding: 3 pixels take 12 bytes, which an alignment of 8 would
  // stretch to 16.
  Gl().PixelStorei(GL_PACK_ALIGNMENT, 1);
  Gl().ReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, image->MutableBytes().data());
  return image;
}

void FrameTarget::BlitToScreen(int screenWidth, int screenHeight) const {
  if (!m_framebuffer) return;
  Gl().BindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
  Gl().BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  Gl().Viewport(0, 0, screenWidth, screenHeight);
  // A scissor rectangle left over from drawing would clip both the clear and the blit.
  Gl().Disable(GL_SCISSOR_TEST);
  Gl().ClearColor(0, 0, 0, 1);
  Gl().Clear(GL_COLOR_BUFFER_BIT);
  Gl().BlitFramebuffer(0, 0, m_width, m_height, 0, 0, screenWidth, screenHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

}  // namespace engine
