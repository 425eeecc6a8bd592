// Untrusted image and font files through the renderer's loaders: an image is refused with an error or
// decoded, a font is refused or measured and its glyphs rasterised (by instrumented stb readers built into this
// target). The first byte picks which. No crash.
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "ScratchRoot.h"
#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string file = [] {
    engine::Log::SetEchoToStderr(false);
    return fuzz::ScratchRoot() + "/qel-fuzz-image-font-" + std::to_string(::getpid());
  }();
  if (size == 0) return 0;
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data + 1),
                                                                static_cast<std::streamsize>(size - 1));
  if (data[0] < 128) {
    if (const auto texture = engine::Texture::Load(file)) texture->GetPixel(0, 0);
  } else if (const auto font = engine::Font::Load(file)) {
    font->LineHeight(20);
    char32_t previous = U' ';
    for (const char32_t c : {U'A', U'g', U'\u00e9', U'\u4e2d', U'0', U'\U0001F600'}) {
      font->HasGlyph(c);
      font->Advance(c, 20);
      font->Kerning(previous, c, 20);
      font->GetGlyph(c, 14);
      font->GetGlyph(c, 90);
      previous = c;
    }
  }
  ::unlink(file.c_str());
  return 0;
}
