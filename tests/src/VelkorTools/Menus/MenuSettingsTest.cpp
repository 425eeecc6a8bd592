// The new-menu tool's settings assets: their defaults, and the serialized names a settings file uses.
#include <gtest/gtest.h>

#include <string>

#include "VelkorTools/Menus/NewCanvasSettings.h"
#include "VelkorTools/Menus/NewMenuSettings.h"
#include "VelkorTools/Menus/RegisterTypes.h"
#include "engine/core/Engine.h"
#include "engine/data/JsonReader.h"
#include "engine/data/JsonWriter.h"
#include "engine/ui/RegisterUiTypes.h"

namespace {

using VelkorTools::Menus::NewCanvasSettings;
using VelkorTools::Menus::NewMenuSettings;

// Creates the two settings assets in a fresh engine and compares them with literal values, so a
// changed default or a renamed field fails here. The first test writes its asset to JSON and
// compares the whole text. The second goes the other way and reads a partial text over its asset,
// which shows both the names it accepts and that whatever the text leaves out stays as it was.
TEST(MenuSettingsTest, NewMenuSettingsDefaultToDoingEverythingInTheUsualFolders) {
  engine::Engine engine;
  VelkorTools::Menus::RegisterTypes();
  const NewMenuSettings* settings = engine::DataAsset::Create<NewMenuSettings>();
  EXPECT_TRUE(settings->AddToMenuList());
  EXPECT_EQ(settings->MenuListPath(), "Assets/_Game/Scripts/Menus/MenuLists");
  EXPECT_TRUE(settings->CreateScriptFile());
  EXPECT_EQ(settings->ScriptFilePath(), "Assets/_Game/Scripts/Menus");
  EXPECT_TRUE(settings->CreateStavel());
  EXPECT_EQ(settings->StavelPath(), "Assets/_Game/Stavels/Menus");
  EXPECT_TRUE(settings->CreateSafeArea());
  EXPECT_EQ(NewMenuSettings::DefaultSettingsPath, "Assets/VelkorTools/Menus/Templates/Settings");
  EXPECT_EQ(NewMenuSettings::DefaultSettingsName, "NewMenuSettings.asset");

  // Every option is written under its own name; the static defaults are not.
  const std::string written = engine::JsonWriter::ToJson(*settings);
  // An exact comparison, so the order of the fields and the compact layout count as well as the
  // names and values.
  EXPECT_EQ(written,
            R"({"_addToMenuList":true,"_menuListPath":"Assets/_Game/Scripts/Menus/MenuLists","_createScriptFile":true,)"
            R"("_scriptFilePath":"Assets/_Game/Scripts/Menus","_createStavel":true,)"
            R"("_stavelPath":"Assets/_Game/Stavels/Menus","_createSafeArea":true})");
}

// Registers the engine's UI types too, as these settings use enums of the canvas and its scaler.
TEST(MenuSettingsTest, NewCanvasSettingsHoldTheToolsCanvasAndScalerSetUp) {
  engine::Engine engine;
  engine::RegisterUiTypes();
  VelkorTools::Menus::RegisterTypes();
  NewCanvasSettings* settings = engine::DataAsset::Create<NewCanvasSettings>();
  EXPECT_EQ(settings->RenderMode(), engine::RenderMode::ScreenSpaceOverlay);
  EXPECT_EQ(settings->ScaleMode(), engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  EXPECT_EQ(settings->ScaleFactor(), 1.0f);
  EXPECT_EQ(settings->ReferenceResolution(), engine::Vector2(946.0f, 2048.0f));
  EXPECT_EQ(settings->ScreenMatchMode(), engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
  EXPECT_EQ(settings->MatchWidthOrHeight(), 0.75f);
  EXPECT_EQ(settings->PhysicalUnit(), engine::CanvasScaler::PhysicalUnit::Points);
  EXPECT_EQ(settings->FallbackScreenDPI(), 96.0f);
  EXPECT_EQ(settings->DefaultSpriteDPI(), 96.0f);
  EXPECT_EQ(settings->ReferencePixelsPerUnit(), 100.0f);

  // Enums are read as numbers: render mode 2 is WorldSpace and physical unit 2 is Inches. The
  // resolution gives only x, so y must keep its default and the result is 1080 by 2048.
  ASSERT_TRUE(engine::JsonReader::Overwrite(R"({"renderMode":2,"referenceResolution":{"x":1080},"physicalUnit":2})",
                                            *settings));
  EXPECT_EQ(settings->RenderMode(), engine::RenderMode::WorldSpace);
  EXPECT_EQ(settings->ReferenceResolution(), engine::Vector2(1080.0f, 2048.0f));
  EXPECT_EQ(settings->PhysicalUnit(), engine::CanvasScaler::PhysicalUnit::Inches);
  // Not named in the text, so the default survives the overwrite.
  EXPECT_EQ(settings->MatchWidthOrHeight(), 0.75f);
}

}  // namespace
