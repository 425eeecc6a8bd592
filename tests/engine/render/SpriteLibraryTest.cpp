// Sprites by name from PNG files under the content folder, with their slicing settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"

namespace engine::test {
namespace {

// Writes small PNG and JSON files into a temporary content folder and checks what
// SpriteLibrary::Find returns for their names. The library's content root is static state, so
// SetUp saves it and points it at the test's own folder, and TearDown puts it back. The cases
// write their files before asking for the matching sprite, because the library remembers the
// outcome of a lookup, hits and misses alike.
class SpriteLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_previous = SpriteLibrary::ContentRoot();
    // One folder per test: ctest runs the cases as parallel processes.
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    m_root = std::filesystem::path(::testing::TempDir()) / ("sprite_library_" + test);
    // A folder left by an earlier run of the same test would offer stale files to Find.
    std::filesystem::remove_all(m_root);
    std::filesystem::create_directories(m_root / "ui");
    SpriteLibrary::SetContentRoot(m_root.string());
  }
  void TearDown() override { SpriteLibrary::SetContentRoot(m_previous); }

  // The name carries no extension and may hold a subfolder, which must already exist; SetUp makes
  // "ui". A failed ASSERT_TRUE here ends only this helper, not the calling test.
  void WritePng(const std::string& name, int w, int h, Color32 color) {
    Texture texture(w, h, color);
    texture.SetPixel(0, 0, Color32(255, 0, 0, 255));  // bottom-left marker
    ASSERT_TRUE(texture.SavePng((m_root / (name + ".png")).string()));
  }
  void WriteText(const std::string& file, const std::string& text) { std::ofstream(m_root / file) << text; }

  std::filesystem::path m_root;
  std::string m_previous;
};

TEST_F(SpriteLibraryTest, LoadsAPngByNameWithItsRowsBottomUp) {
  WritePng("ui/badge", 8, 4, Color32(0, 0, 255, 255));
  const Sprite* sprite = SpriteLibrary::Find("ui/badge");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->rect, Rect(0, 0, 8, 4));
  EXPECT_EQ(sprite->texture->GetPixel(0, 0), Color32(255, 0, 0, 255));
  EXPECT_EQ(sprite->texture->GetPixel(7, 3), Color32(0, 0, 255, 255));
  EXPECT_FALSE(sprite->HasBorder());
  // Comparing pointers, not contents, shows that the second lookup returns the same Sprite object.
  EXPECT_EQ(SpriteLibrary::Find("ui/badge"), sprite);  // loaded once
}

TEST_F(SpriteLibraryTest, ReadsBorderAndPixelsPerUnitBesideThePicture) {
  WritePng("ui/panel", 16, 16, Color32(255, 255, 255, 255));
  WriteText("ui/panel.sprite.json", R"({"border": [1, 2, 3, 4], "pixelsPerUnit": 50})");
  const Sprite* sprite = SpriteLibrary::Find("ui/panel");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->border, Vector4(1, 2, 3, 4));
  EXPECT_EQ(sprite->pixelsPerUnit, 50.0f);
}

TEST_F(SpriteLibraryTest, BadInputIsLoggedAndSafe) {
  LogCapture log;
  EXPECT_EQ(SpriteLibrary::Find("ui/missing"), nullptr);
  EXPECT_EQ(SpriteLibrary::Find("ui/missing"), nullptr);
  // Two lookups of the missing name leave one error, so the miss itself is remembered. The count
  // has to be taken here, before the bad inputs below are tried.
  EXPECT_EQ(log.Count(LogType::Error), 1);  // looked for once
  EXPECT_EQ(SpriteLibrary::Find("../secrets"), nullptr);
  WriteText("ui/broken.png", "not a picture");
  EXPECT_EQ(SpriteLibrary::Find("ui/broken"), nullptr);
  // Bad settings leave the picture unsliced.
  WritePng("ui/odd", 4, 4, Color32(255, 255, 255, 255));
  // One negative component is enough to discard the whole border, including the valid 1, 3 and 4.
  WriteText("ui/odd.sprite.json", R"({"border": [1, -2, 3, 4]})");
  const Sprite* odd = SpriteLibrary::Find("ui/odd");
  ASSERT_TRUE(odd);
  EXPECT_FALSE(odd->HasBorder());
  EXPECT_TRUE(log.Contains(LogType::Error, "border"));
}

TEST_F(SpriteLibraryTest, BuiltinSpritesAlwaysExist) {
  // The content folder holds nothing but an empty "ui" directory here, so these names cannot come
  // from files.
  ASSERT_TRUE(SpriteLibrary::Find("UISprite"));
  EXPECT_TRUE(SpriteLibrary::Find("UISprite")->HasBorder());
  const Sprite* knob = SpriteLibrary::Find("Knob");
  ASSERT_TRUE(knob);
  EXPECT_EQ(knob->texture->GetPixel(32, 32).a, 255);  // a disc: solid centre, clear corners
  EXPECT_EQ(knob->texture->GetPixel(0, 0).a, 0);
}

}  // namespace
}  // namespace engine::test
