// Lighting presets: every value written whatever the modes, presets read from content text, the
// start-time component and its order.
#include <gtest/gtest.h>


#include "VelkorTools/RenderSettings/RegisterTypes.h"
#include "VelkorTools/RenderSettings/RenderSetting.h"
#include "VelkorTools/RenderSettings/RenderSettingData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/JsonReader.h"
#include "engine/data/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/data/FileSystem.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/render/RenderTypes.h"
#include "support/ScratchContent.h"

namespace {

using VelkorTools::RenderSettings::RenderSetting;
using VelkorTools::RenderSettings::RenderSettingData;

using qel_test_support::ScratchContent;

// Checks that a lighting preset's Apply copies its values into the engine's current
// RenderSettings, which the tests read through Scene(). Presets are built in code, parsed from
// JSON text, or loaded from files that a test writes into a scratch content folder. The
// constructor registers the types, since content files name them as text. RenderSetting is the
// component that applies a preset, either at its start or on a direct call.
class RenderSettingTest : public ::testing::Test {
 protected:
  RenderSettingTest() {
    engine::RegisterCoreTypes();
    engine::RegisterRenderTypes();
    VelkorTools::RenderSettings::RegisterTypes();
  }
  engine::RenderSettings& Scene() { return engine::RenderSettings::Current(); }
  engine::Engine engine;
  ScratchContent content;
};

// The values are paired with modes that do not use them: equator and ground colours under Flat,
// distances with fog off, a density under Linear. Apply must write them anyway, or values from an
// earlier preset would stay in the scene.
TEST_F(RenderSettingTest, ApplyWritesEveryValueWhateverTheModes) {
  RenderSettingData* preset = engine::DataAsset::Create<RenderSettingData>();
  // A reference into the preset, so the assignments here are what Apply reads, and the later
  // e.CopyFromLightingPanel calls change the preset itself.
  RenderSettingData::Environment& e = preset->environment;
  engine::MaterialAsset* sky = engine::DataAsset::Create<engine::MaterialAsset>();
  sky->SetShader(engine::ShaderKind::Skybox);
  e.skyboxMaterial = sky;
  e.ambientMode = engine::AmbientMode::Flat;
  e.ambientSkyColor = engine::Color(1, 0, 0, 1);
  e.ambientEquatorColor = engine::Color(0, 1, 0, 1);
  e.ambientGroundColor = engine::Color(0, 0, 1, 1);
  e.ambientIntensity = 1.5f;
  e.defaultReflectionMode = engine::ReflectionMode::Custom;
  e.defaultReflectionResolution = 256;
  e.reflectionIntensity = 0.25f;
  e.reflectionBounces = 3;
  e.fog = false;
  e.fogColor = engine::Color(0.2f, 0.3f, 0.4f, 1);
  e.fogMode = engine::FogMode::Linear;
  e.fogStartDistance = 5;
  e.fogEndDistance = 50;
  e.fogDensity = 0.07f;
  preset->Apply();

  // The scene holds the asset's material and not the asset, which is why reading the lighting back
  // cannot name the asset on its own.
  EXPECT_EQ(Scene().skybox, sky->GetMaterial());
  EXPECT_EQ(Scene().ambientMode, engine::AmbientMode::Flat);
  // Flat ambient reads only the sky colour, but all three and the intensity are written.
  EXPECT_EQ(Scene().ambientEquatorColor, engine::Color(0, 1, 0, 1));
  EXPECT_EQ(Scene().ambientGroundColor, engine::Color(0, 0, 1, 1));
  EXPECT_FLOAT_EQ(Scene().ambientIntensity, 1.5f);
  EXPECT_EQ(Scene().defaultReflectionMode, engine::ReflectionMode::Custom);
  EXPECT_EQ(Scene().defaultReflectionResolution, 256);
  EXPECT_EQ(Scene().reflectionBounces, 3);
  // Fog stays off, yet its colour, mode and distances are written.
  EXPECT_FALSE(Scene().fog);
  EXPECT_EQ(Scene().fogColor, engine::Color(0.2f, 0.3f, 0.4f, 1));
  EXPECT_EQ(Scene().fogMode, engine::FogMode::Linear);
  EXPECT_FLOAT_EQ(Scene().fogStartDistance, 5);
  EXPECT_FLOAT_EQ(Scene().fogEndDistance, 50);
  EXPECT_FLOAT_EQ(Scene().fogDensity, 0.07f);

  // Reading the lighting back gives the same values.
  RenderSettingData::Environment copy;
  copy.CopyFromLightingPanel();
  EXPECT_EQ(copy.ambientSkyColor, e.ambientSkyColor);
  EXPECT_EQ(copy.fogMode, e.fogMode);
  // The sky's asset is kept by a preset that already names it; a sky made in code has no asset to name.
  EXPECT_EQ(copy.skyboxMaterial.Get(), nullptr);
  e.CopyFromLightingPanel();
  EXPECT_EQ(e.skyboxMaterial.Get(), sky);
  // The scene's sky is now no longer the material of the asset that e names, so reading back
  // clears the reference instead of leaving an old sky in the preset.
  Scene().skybox = engine::RenderSettings::MakeGradientSkybox(engine::Color::White(), engine::Color::White(),
                                                              engine::Color::White());
  e.CopyFromLightingPanel();
  EXPECT_EQ(e.skyboxMaterial.Get(), nullptr);
}

TEST_F(RenderSettingTest, APresetFileNamesItsSkyAndItsReflectionAndApplyingSetsBoth) {
  content.Write("Lighting/Sky", R"({"kind": "asset", "type": "engine.Material", "fields": {"m_shader": 2,
      "m_colors": [{"name": "_SkyTopColor", "value": {"r": 0, "g": 0, "b": 1, "a": 1}},
                   {"name": "_SkyHorizonColor", "value": {"r": 1, "g": 1, "b": 1, "a": 1}}]}})");
  // The preset refers to its sky by resource path and to its reflection by sprite name; the scene
  // ends up with that sprite's texture.
  content.Write("Lighting/Day", R"({"kind": "asset", "type": "VelkorTools.RenderSettings.RenderSettingData",
      "fields": {"environment": {"skyboxMaterial": {"resource": "Lighting/Sky"}, "defaultReflectionMode": 1,
                                 "customReflection": "Knob"}}})");
  content.Write("Lighting/Night", R"({"kind": "asset", "type": "VelkorTools.RenderSettings.RenderSettingData",
      "fields": {"environment": {"customReflection": "NoSuchSprite"}}})");
  RenderSettingData* day = engine::Resources::Load<RenderSettingData>("Lighting/Day");
  ASSERT_NE(day, nullptr);
  day->Apply();
  ASSERT_NE(Scene().skybox, nullptr);
  EXPECT_EQ(Scene().skybox->Shader(), engine::ShaderKind::Skybox);
  EXPECT_EQ(Scene().skybox->GetColor("_SkyTopColor"), engine::Color(0, 0, 1, 1));
  // Loading the sky by its path gives the very material that the preset applied, so the preset's
  // reference and a direct load share one instance.
  EXPECT_EQ(Scene().skybox, engine::Resources::Load<engine::MaterialAsset>("Lighting/Sky")->GetMaterial());
  ASSERT_NE(Scene().customReflection, nullptr);
  EXPECT_EQ(Scene().customReflection, engine::SpriteLibrary::Find("Knob")->texture);
  // A preset without a sky removes it; a reflection sprite that can't be found gives none.
  engine::Resources::Load<RenderSettingData>("Lighting/Night")->Apply();
  // Night is applied on top of Day, so these nulls were written by Apply and are not just the
  // scene's starting state.
  EXPECT_EQ(Scene().skybox, nullptr);
  EXPECT_EQ(Scene().customReflection, nullptr);
}

TEST_F(RenderSettingTest, APresetReadFromContentTextApplies) {
  std::string error;
  // The text holds only the fields, without the kind and type that a content file carries, because
  // the template argument already names the type. Enums are read as numbers: ambientMode 1 is
  // Trilight and fogMode 2 is Exponential.
  RenderSettingData* preset = engine::JsonReader::CreateAsset<RenderSettingData>(
      R"({"environment": {"ambientMode": 1, "ambientSkyColor": {"r": 0.5, "g": 0.5, "b": 1, "a": 1},
          "fog": true, "fogMode": 2, "fogDensity": 0.02}})",
      &error);
  ASSERT_NE(preset, nullptr) << error;
  preset->Apply();
  EXPECT_EQ(Scene().ambientMode, engine::AmbientMode::Trilight);
  EXPECT_EQ(Scene().ambientSkyColor, engine::Color(0.5f, 0.5f, 1, 1));
  EXPECT_TRUE(Scene().fog);
  EXPECT_EQ(Scene().fogMode, engine::FogMode::Exponential);
  EXPECT_EQ(Scene().skybox, nullptr);  // a new preset holds none, and applying writes that too
}

TEST_F(RenderSettingTest, ComponentsApplyAtStartInStartOrderAndTheLaterWins) {
  auto presetWithFog = [](float density) {
    RenderSettingData* preset = engine::DataAsset::Create<RenderSettingData>();
    preset->environment.fogDensity = density;
    return preset;
  };
  engine::SceneObject::Create("first")->AddComponent<RenderSetting>()->SetRenderSettingsData(presetWithFog(0.1f));
  engine::SceneObject::Create("second")->AddComponent<RenderSetting>()->SetRenderSettingsData(presetWithFog(0.2f));
  // Created last and with 0.3, so if its flag were ignored it would win and the density would not
  // be 0.2.
  RenderSetting* off = engine::SceneObject::Create("off")->AddComponent<RenderSetting>();
  off->SetRenderSettingsData(presetWithFog(0.3f));
  off->SetApplyAtStart(false);
  engine::LogCapture capture;
  engine.Step();
  EXPECT_FLOAT_EQ(Scene().fogDensity, 0.2f);
  // Each Apply logs one line, so two lines show that both of the other components applied and the
  // second overwrote the first, which the density alone cannot tell.
  EXPECT_EQ(capture.Count(engine::LogType::Log), 2);
}

// Apply is called directly, with no frame stepped. The density is compared with the value read
// beforehand, so the check does not depend on the engine's default.
TEST_F(RenderSettingTest, WithoutAPresetOnlyTheLineIsLogged) {
  RenderSetting* setting = engine::SceneObject::Create("empty")->AddComponent<RenderSetting>();
  const float before = Scene().fogDensity;
  engine::LogCapture capture;
  setting->Apply();
  EXPECT_TRUE(capture.Contains(engine::LogType::Log, "RenderSetting.Apply()"));
  EXPECT_FLOAT_EQ(Scene().fogDensity, before);
}

}  // namespace
