/*
 * Moves lighting values between a preset and the engine's current render settings.
 * RenderSettingData::Apply finds the preset's groups through the type registry and calls each
 * one's virtual Apply; for the environment group that copies its fields into the scene.
 * CopyFromLightingPanel goes the other way. The descriptions are therefore part of how applying
 * works: a group must be registered, described as a field and linked to its base to be found.
 */
#include "VelkorTools/RenderSettings/RenderSettingData.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"

namespace VelkorTools::RenderSettings {

void RenderSettingData::RenderSettingDataGroup::Describe(engine::TypeBuilder<RenderSettingDataGroup>& type) {
  type.Name("VelkorTools.RenderSettings.RenderSettingData+RenderSettingDataGroup").Abstract();
}

void RenderSettingData::Environment::Describe(engine::TypeBuilder<Environment>& type) {
  using E = Environment;
  // The Base link is what makes the IsA test in RenderSettingData::Apply succeed. Without it the
  // environment field would be skipped with no warning.
  type.Name("VelkorTools.RenderSettings.RenderSettingData+Environment").Base<RenderSettingDataGroup>();
  type.Field("skyboxMaterial", &E::skyboxMaterial);
  type.Field("ambientMode", &E::ambientMode);
  type.Field("ambientSkyColor", &E::ambientSkyColor);
  type.Field("ambientEquatorColor", &E::ambientEquatorColor);
  type.Field("ambientGroundColor", &E::ambientGroundColor);
  type.Field("ambientIntensity", &E::ambientIntensity);
  type.Field("defaultReflectionMode", &E::defaultReflectionMode);
  type.Field("customReflection", &E::customReflection);
  type.Field("defaultReflectionResolution", &E::defaultReflectionResolution);
  type.Field("reflectionIntensity", &E::reflectionIntensity);
  type.Field("reflectionBounces", &E::reflectionBounces);
  type.Field("fog", &E::fog);
  type.Field("fogColor", &E::fogColor);
  type.Field("fogMode", &E::fogMode);
  type.Field("fogStartDistance", &E::fogStartDistance);
  type.Field("fogEndDistance", &E::fogEndDistance);
  type.Field("fogDensity", &E::fogDensity);
  type.Method("CopyFromLightingPanel", &E::CopyFromLightingPanel);
}

// Overwrites the scene's values instead of merging with them. A field nobody filled is written
// too, so a fresh preset sets the ambient intensity to 0 and turns fog off.
void RenderSettingData::Environment::Apply() {
  engine::RenderSettings& scene = engine::RenderSettings::Current();
  const engine::MaterialAsset* sky = skyboxMaterial.Get();
  // No asset writes null, which removes the sky the scene had before.
  scene.skybox = sky ? sky->GetMaterial() : nullptr;
  scene.ambientMode = ambientMode;
  scene.ambientSkyColor = ambientSkyColor;
  scene.ambientEquatorColor = ambientEquatorColor;
  scene.ambientGroundColor = ambientGroundColor;
  scene.ambientIntensity = ambientIntensity;
  scene.defaultReflectionMode = defaultReflectionMode;
  scene.customReflection = ReflectionTexture();
  scene.defaultReflectionResolution = defaultReflectionResolution;
  scene.reflectionIntensity = reflectionIntensity;
  scene.reflectionBounces = reflectionBounces;
  scene.fog = fog;
  scene.fogColor = fogColor;
  scene.fogMode = fogMode;
  scene.fogStartDistance = fogStartDistance;
  scene.fogEndDistance = fogEndDistance;
  scene.fogDensity = fogDensity;
}

// Looks the sprite up by name on each call and keeps nothing. An empty name is answered without a
// search, and an unknown one gives null like the empty one.
std::shared_ptr<engine::Texture> RenderSettingData::Environment::ReflectionTexture() const {
  if (customReflection.empty()) return nullptr;
  const engine::Sprite* sprite = engine::SpriteLibrary::Find(customReflection);
  return sprite ? sprite->texture : nullptr;
}

// Plain values are copied as they are. The sky and the reflection can't be: the scene holds a
// material and a texture, while the preset holds an asset reference and a sprite name. Those two
// are kept if they still lead to what the scene uses, and cleared otherwise; a new one is never
// picked up here.
void RenderSettingData::Environment::CopyFromLightingPanel() {
  const engine::RenderSettings& scene = engine::RenderSettings::Current();
  // A sky or a reflection made in code has no asset or sprite to name: the preset then holds none.
  const engine::MaterialAsset* sky = skyboxMaterial.Get();
  // If the preset names sky A and the scene now shows B, the reference is cleared, not changed to
  // B.
  if (!sky || sky->GetMaterial() != scene.skybox) skyboxMaterial.Reset();
  ambientMode = scene.ambientMode;
  ambientSkyColor = scene.ambientSkyColor;
  ambientEquatorColor = scene.ambientEquatorColor;
  ambientGroundColor = scene.ambientGroundColor;
  ambientIntensity = scene.ambientIntensity;
  defaultReflectionMode = scene.defaultReflectionMode;
  // The scene's texture is tested first because a name that can't be found also gives null. With
  // no reflection in the scene, null would equal null and the stale name would stay.
  if (!scene.customReflection || ReflectionTexture() != scene.customReflection) customReflection.clear();
  defaultReflectionResolution = scene.defaultReflectionResolution;
  reflectionIntensity = scene.reflectionIntensity;
  reflectionBounces = scene.reflectionBounces;
  fog = scene.fog;
  fogColor = scene.fogColor;
  fogMode = scene.fogMode;
  fogStartDistance = scene.fogStartDistance;
  fogEndDistance = scene.fogEndDistance;
  fogDensity = scene.fogDensity;
}

void RenderSettingData::Describe(engine::TypeBuilder<RenderSettingData>& type) {
  type.Name("VelkorTools.RenderSettings.RenderSettingData");
  type.Field("environment", &RenderSettingData::environment);
  type.Method("Apply", &RenderSettingData::Apply);
}

// Walks the preset's own fields by reflection and applies those whose class is a group. Fields of
// base classes come first, so where two groups write the same setting the later one wins.
void RenderSettingData::Apply() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  const engine::TypeInfo* self = registry.TypeOf(*this);
  const engine::TypeInfo* group = registry.Find<RenderSettingDataGroup>();
  // Both lookups depend on RegisterTypes having run. Without them no field can be recognised as a
  // group, so the call ends with a warning.
  if (!self || !group) {
    engine::Log::Warning("RenderSettingData: the preset classes are not registered; nothing applied", this);
    return;
  }
  // Field addresses are worked out from this one, so it has to be the object's address as the
  // class found above sees it.
  void* address = self->AddressOf(*this);
  for (const engine::FieldInfo* field : self->FieldsBaseFirst()) {
    const engine::TypeInfo* fieldClass = field->Type().structType;
    // Skips static fields, fields without a class type such as plain numbers, and classes not
    // derived from the group. The environment field passes, as its class names the group as its
    // base.
    if (field->IsStatic() || !fieldClass || !fieldClass->IsA(*group)) continue;
    // A void pointer may be cast to the group only if it points at the group part of the object.
    // That part can lie at an offset in a class with several bases, so the registry makes the step
    // up before the cast.
    void* groupAddress = fieldClass->UpcastTo(field->Address(address), *group);
    if (groupAddress) static_cast<RenderSettingDataGroup*>(groupAddress)->Apply();
  }
}

}  // namespace VelkorTools::RenderSettings
