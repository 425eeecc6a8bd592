#include "engine/render/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

uint64_t NextTextureId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

// Walks a PNG's chunks before the decoder sees them. Returns the type of the first chunk that claims more bytes
// than the file holds (the decoder sizes its buffer from the claim before reading, so a short file could make it
// ask for gigabytes), else empty; also empty when the bytes are not a PNG, for the decoder to judge. Empty IDAT
// chunks carry nothing and the decoder would copy them from a buffer it has not made yet, so they are dropped.
std::string PreparePng(std::vector<unsigned char>& bytes) {
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (bytes.size() < 8 || !std::equal(signature, signature + 8, bytes.begin())) return {};
  for (uint64_t at = 8; at + 8 <= bytes.size();) {
    const uint64_t length = (uint64_t{bytes[at]} << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3];
    const auto chunk = bytes.begin() + static_cast<std::ptrdiff_t>(at);
    const std::string type(chunk + 4, chunk + 8);
    if (at + 12 + length > bytes.size()) return type;
    if (type == "IEND") break;
    if (type == "IDAT" && length == 0) {
      bytes.erase(chunk, chunk + 12);
      continue;
    }
    at += 12 + length;
  }
  return {};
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
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Log::Error("Texture: cannot read '" + path + "': can't fopen");
    return nullptr;
  }
  std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (bytes.size() > c_maxFileBytes) {
    Log::Error("Texture: '" + path + "' is larger than " + std::to_string(c_maxFileBytes >> 20) + " MiB");
    return nullptr;
  }
  if (const std::string chunk = PreparePng(bytes); !chunk.empty()) {
    Log::Error("Texture: '" + path + "' is a damaged PNG: a chunk (" + chunk + ") runs past the end of the file");
    return nullptr;
  }
  const int size = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  // A damaged header can claim any size: refuse what no image of ours comes near before decoding it.
  if (stbi_info_from_memory(bytes.data(), size, &width, &height, &channels) &&
      static_cast<int64_t>(width) * height > c_maxLoadedPixels) {
    Log::Error("Texture: '" + path + "' claims " + std::to_string(width) + "x" + std::to_string(height) +
               " pixels, more than an image may have");
    return nullptr;
  }
  stbi_uc* data = stbi_load_from_memory(bytes.data(), size, &width, &height, &channels, 4);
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
