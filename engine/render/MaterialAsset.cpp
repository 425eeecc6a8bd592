/*
 * Keeps a material's serialized settings and mirrors them into one runtime Material. Each setter
 * changes its field and then calls Apply, which pushes all the fields across; reading from data
 * ends in FieldsRead, which repairs the enums first. The Material is updated in place, never
 * replaced here.
 */
#include "engine/render/MaterialAsset.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/ValueRepair.h"

namespace engine {

// Apply dereferences this pointer, so it has to exist before any setter or read.
MaterialAsset::MaterialAsset() : m_material(std::make_shared<Material>()) {}

void MaterialAsset::Describe(TypeBuilder<MaterialAsset>& type) {
  type.Name("engine.Material").AfterRead(&MaterialAsset::FieldsRead);
  type.Field("m_shader", &MaterialAsset::m_shader).Private().Serialized();
  type.Field("m_color", &MaterialAsset::m_color).Private().Serialized();
  type.Field("m_texture", &MaterialAsset::m_texture).Private().Serialized();
  type.Field("m_blend", &MaterialAsset::m_blend).Private().Serialized();
  type.Field("m_colors", &MaterialAsset::m_colors).Private().Serialized();
}

void MaterialColor::Describe(TypeBuilder<MaterialColor>& type) {
  type.Name("engine.MaterialColor");
  type.Field("name", &MaterialColor::name);
  type.Field("value", &MaterialColor::value);
}

void MaterialAsset::SetShader(ShaderKind shader) {
  m_shader = shader;
  Apply();
}

void MaterialAsset::SetColor(const Color& color) {
  m_color = color;
  Apply();
}

void MaterialAsset::SetTextureName(const std::string& name) {
  m_texture = name;
  Apply();
}

void MaterialAsset::SetBlend(BlendMode blend) {
  m_blend = blend;
  Apply();
}

void MaterialAsset::SetColors(std::vector<MaterialColor> colors) {
  m_colors = std::move(colors);
  Apply();
}

// Repair comes before Apply so that the Material receives the corrected enum values.
void MaterialAsset::FieldsRead() {
  ValueRepair::Enum(m_shader, ShaderKind::Particle, ShaderKind::Lit, *this, "shader");
  ValueRepair::Enum(m_blend, BlendMode::Additive, BlendMode::Opaque, *this, "blend mode");
  Apply();
}

void MaterialAsset::Apply() {
  // An unnamed asset leaves the Material's current name alone.
  if (!Name().empty()) m_material->SetName(Name());
  m_material->SetShader(m_shader);
  m_material->SetColor(m_color);
  m_material->SetBlend(m_blend);
  // Runs after the main colour is set, so an entry named "_Color" overrides m_color. When a name
  // occurs twice, the later entry wins.
  for (const MaterialColor& color : m_colors) {
    if (!color.name.empty()) m_material->SetColor(color.name, color.value);
  }
  // The library logs a missing sprite once; the material then draws untextured.
  const Sprite* sprite = m_texture.empty() ? nullptr : SpriteLibrary::Find(m_texture);
  // Assigning null also drops the texture of an earlier Apply.
  m_material->SetMainTexture(sprite ? sprite->texture : nullptr);
}

}  // namespace engine
