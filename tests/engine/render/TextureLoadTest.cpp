// Image files: a damaged PNG is refused with an error naming the file before the decoder sizes anything from
// it; an empty data chunk is passed over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine::test {
namespace {

using Bytes = std::vector<unsigned char>;

void Put32(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
}

// Where the chunk of this type starts (its length field).
size_t Chunk(const Bytes& b, const char* type) {
  for (size_t at = 8; at + 8 <= b.size();) {
    if (std::string(b.begin() + at + 4, b.begin() + at + 8) == type) return at;
    at += 12 + (size_t{b[at]} << 24 | size_t{b[at + 1]} << 16 | size_t{b[at + 2]} << 8 | b[at + 3]);
  }
  ADD_FAILURE() << "no chunk " << type;
  return 0;
}

TEST(TextureLoadTest, DamagedPngsAreRefusedWithTheFileAndTheFault) {
  const std::string path = ::testing::TempDir() + "texture-load.png";
  Texture picture(8, 8, Color32(10, 200, 30, 255));
  ASSERT_TRUE(picture.SavePng(path));
  std::ifstream in(path, std::ios::binary);
  const Bytes png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_TRUE(Texture::Load(path));

  struct Case {
    const char* name;
    std::function<void(Bytes&)> damage;
    const char* fault;
  };
  const std::vector<Case> cases = {
      // The decoder would have allocated the claimed gigabyte before finding the file short.
      {"an IDAT chunk claiming a gigabyte", [](Bytes& b) { Put32(b, Chunk(b, "IDAT"), 1u << 30); },
       "a chunk (IDAT) runs past the end of the file"},
      {"a header claiming 5000 x 5000", [](Bytes& b) {
         Put32(b, Chunk(b, "IHDR") + 8, 5000);
         Put32(b, Chunk(b, "IHDR") + 12, 5000);
       }, "claims 5000x5000 pixels"},
      {"cut inside its data", [](Bytes& b) { b.resize(Chunk(b, "IDAT") + 10); }, "a chunk (IDAT) runs past"},
      {"not an image", [](Bytes& b) { b.assign(40, 'x'); }, "cannot read"},
  };
  // An empty IDAT chunk (allowed, and carrying nothing) before the data is passed over.
  Bytes empty = png;
  const size_t idat = Chunk(empty, "IDAT");
  const unsigned char nothing[12] = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};
  empty.insert(empty.begin() + static_cast<std::ptrdiff_t>(idat), nothing, nothing + 12);
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(empty.data()), static_cast<std::streamsize>(empty.size()));
  const std::shared_ptr<Texture> read = Texture::Load(path);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->GetPixel(3, 3), Color32(10, 200, 30, 255));

  for (const Case& c : cases) {
    Bytes damaged = png;
    c.damage(damaged);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(damaged.data()), static_cast<std::streamsize>(damaged.size()));
    std::vector<std::string> errors;
    const ListenerHandle listener =
        Log::MessageReceived().AddListener([&](const std::string& message, const std::string&, LogType type) {
          if (type == LogType::Error) errors.push_back(message);
        });
    EXPECT_FALSE(Texture::Load(path)) << c.name;
    Log::MessageReceived().RemoveListener(listener);
    ASSERT_EQ(errors.size(), 1u) << c.name;
    EXPECT_NE(errors[0].find("'" + path + "'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.fault), std::string::npos) << c.name << ": " << errors[0];
  }
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine::test
