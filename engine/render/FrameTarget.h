#pragma once
// The off-screen image each frame is drawn into: an RGBA8 colour texture with a depth and stencil buffer.
// A window shows it by copying it to the screen; screenshots read it back.
#include <memory>

namespace engine {

class Texture;

class FrameTarget {
 public:
  FrameTarget() = default;
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  // (Re)creates the buffers when the size changes; false when the driver refuses the framebuffer.
  bool EnsureSize(int width, int height);
  void Bind() const;
  int Width() const { return m_width; }
  int Height() const { return m_height; }

  // The drawn pixels, bottom row first.
  std::shared_ptr<Texture> ReadPixels() const;
  // Copies the image onto the bound default framebuffer of the given size, scaled to fit.
  void BlitToScreen(int screenWidth, int screenHeight) const;

 private:
  void Release();

  unsigned m_framebuffer = 0;
  unsigned m_color = 0;
  unsigned m_depthStencil = 0;
  int m_width = 0;
  int m_height = 0;
};

}  // namespace engine
