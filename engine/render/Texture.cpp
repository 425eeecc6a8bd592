#include "engine/render/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

uint64_t NextTextureId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

}  // namespace

Texture::Texture(int width, int height, Color32 fill)
    : m_width(std::max(1, width)), m_height(std::max(1, height)), m_id(NextTextureId()) {
  m_bytes.resize(static_cast<size_t>(m_width) * m_height * 4);
  // One pixel, then the filled part copied onto the rest, doubling: a handful of copies even in an unoptimised
  // build (a glyph atlas page is a million pixels).
  const uint8_t pixel[4] = {fill.r, fill.g, fill.b, fill.a};
  std::memcpy(m_bytes.data(), pixel, 4);
  for (size_t filled = 4; filled < m_bytes.size(); filled *= 2)
    std::memcpy(m_bytes.data() + filled, m_bytes.data(), std::min(filled, m_bytes.size() - filled));
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
  int width = 0, height = 0, channels = 0;
  // A damaged header can claim any size: refuse what no image of ours comes near before decoding it.
  if (stbi_info(path.c_str(), &width, &height, &channels) &&
      static_cast<int64_t>(width) * height > c_maxLoadedPixels) {
    Log::Error("Texture: '" + path + "' claims " + std::to_string(width) + "x" + std::to_string(height) +
               " pixels, more than an image may have");
    return nullptr;
  }
  stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (!data) {
    Log::Error("Texture: cannot read '" + path + "': " + stbi_failure_reason());
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(width, height);
  const size_t row = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    std::memcpy(texture->m_bytes.data() + row * (height - 1 - y), data + row * y, row);
  }
  stbi_image_free(data);
  return texture;
}

std::shared_ptr<Texture> Texture::White() {
  static const std::shared_ptr<Texture> white = std::make_shared<Texture>(1, 1, Color32(255, 255, 255, 255));
  return white;
}

Color32 Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {};
  const uint8_t* p = m_bytes.data() + (static_cast<size_t>(y) * m_width + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

void Texture::SetPixel(int x, int y, Color32 color) {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
  uint8_t* p = m_bytes.data() + (static_cast<size_t>(y) * m_width + x) * 4;
  p[0] = color.r;
  p[1] = color.g;
  p[2] = color.b;
  p[3] = color.a;
  ++m_version;
}

std::vector<uint8_t>& Texture::MutableBytes() {
  ++m_version;
  return m_bytes;
}

bool Texture::SavePng(const std::string& path) const {
  // Rows are kept bottom-up; image files go top-down.
  stbi_flip_vertically_on_write(1);
  const int ok = stbi_write_png(path.c_str(), m_width, m_height, 4, m_bytes.data(), m_width * 4);
  stbi_flip_vertically_on_write(0);
  if (!ok) Log::Error("Texture: cannot write '" + path + "'");
  return ok != 0;
}

void Texture::SetFilter(TextureFilter filter) {
  m_filter = filter;
  ++m_version;
}

void Texture::SetWrap(TextureWrap wrap) {
  m_wrap = wrap;
  ++m_version;
}

}  // namespace engine
