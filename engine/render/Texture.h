#pragma once
// A 2D texture kept in memory as 8-bit RGBA, rows from the bottom up (pixel (0, 0) is the bottom-left, as
// screen positions are). The renderer uploads it on first use and again after each change. Screenshots
// come back as textures too.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color32.h"

namespace engine {

enum class TextureFilter { Point, Bilinear };
enum class TextureWrap { Clamp, Repeat };

class Texture {
 public:
  Texture(int width, int height, Color32 fill = Color32(0, 0, 0, 0));

  static constexpr int64_t c_maxLoadedPixels = 4096 * 4096;
  static constexpr size_t c_maxFileBytes = size_t{64} << 20;
  // A PNG (or another format stb_image reads) as RGBA; null with an error when it can't be read, is over
  // c_maxFileBytes, is a PNG with a chunk past its end or holds more than c_maxLoadedPixels.
  static std::shared_ptr<Texture> Load(const std::string& path);
  // A 1 x 1 white texture, for untextured draws.
  static std::shared_ptr<Texture> White();

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  // Out-of-range reads give transparent black; out-of-range writes are ignored.
  Color32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 color);
  // RGBA bytes, bottom row first.
  const std::vector<uint8_t>& Bytes() const { return m_bytes; }
  std::vector<uint8_t>& MutableBytes();

  // Writes a PNG (top row first, as image files are); false with a logged error on failure.
  bool SavePng(const std::string& path) const;

  TextureFilter Filter() const { return m_filter; }
  void SetFilter(TextureFilter filter);
  TextureWrap Wrap() const { return m_wrap; }
  void SetWrap(TextureWrap wrap);

  // Process-unique identity and a counter of changes, for the renderer's GPU copy.
  uint64_t Id() const { return m_id; }
  uint64_t Version() const { return m_version; }

 private:
  int m_width;
  int m_height;
  std::vector<uint8_t> m_bytes;
  TextureFilter m_filter = TextureFilter::Bilinear;
  TextureWrap m_wrap = TextureWrap::Clamp;
  uint64_t m_id;
  uint64_t m_version = 1;
};

}  // namespace engine
