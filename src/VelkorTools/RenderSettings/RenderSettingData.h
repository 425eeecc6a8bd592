#pragma once
// A lighting preset: groups of scene render settings (today one, the environment: skybox, ambient light,
// reflections, fog) written into the running engine's render settings on demand. Applying visits every
// field whose class is a group, so a new kind of group needs only its class and a field.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/reflect/DataAsset.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/RenderSettings.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace VelkorTools::RenderSettings {

class RenderSettingData : public engine::DataAsset {
 public:
  class RenderSettingDataGroup {
   public:
    virtual ~RenderSettingDataGroup() = default;
    static void Describe(engine::TypeBuilder<RenderSettingDataGroup>& type);
    virtual void Apply() = 0;
  };

  // Every value is written whatever the modes say (fog values with fog off, all ambient colours in any mode).
  class Environment : public RenderSettingDataGroup {
   public:
    static void Describe(engine::TypeBuilder<Environment>& type);
    void Apply() override;
    // Reads the same values back from the running engine's render settings.
    void CopyFromLightingPanel();
    // The texture of the reflection's sprite; none for "" or a name that can't be found.
    std::shared_ptr<engine::Texture> ReflectionTexture() const;

    // The sky: a material asset, named in files by its resource ({"resource": "Lighting/Sky"}); none
    // leaves the cameras' background colour.
    engine::Ref<engine::MaterialAsset> skyboxMaterial;
    engine::AmbientMode ambientMode = engine::AmbientMode::Skybox;
    engine::Color ambientSkyColor{0, 0, 0, 0};
    engine::Color ambientEquatorColor{0, 0, 0, 0};
    engine::Color ambientGroundColor{0, 0, 0, 0};
    float ambientIntensity = 0.0f;
    engine::ReflectionMode defaultReflectionMode = engine::ReflectionMode::Skybox;
    // The reflection cube map, as the name of the sprite whose texture stands for it ("" for none).
    std::string customReflection;
    int32_t defaultReflectionResolution = 0;
    float reflectionIntensity = 0.0f;
    int32_t reflectionBounces = 0;
    bool fog = false;
    engine::Color fogColor{0, 0, 0, 0};
    // Zero in a new asset, as the editor leaves it until filled.
    engine::FogMode fogMode = static_cast<engine::FogMode>(0);
    float fogStartDistance = 0.0f;
    float fogEndDistance = 0.0f;
    float fogDensity = 0.0f;
  };

  static void Describe(engine::TypeBuilder<RenderSettingData>& type);

  // Applies every group the preset holds.
  void Apply();

  Environment environment;
};

}  // namespace VelkorTools::RenderSettings
