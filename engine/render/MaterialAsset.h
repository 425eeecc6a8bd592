#pragma once
// A material defined in a content file ("engine.Material"): shader, main colour, main texture (a sprite
// name, as UI images name theirs), blending and named colours (the sky gradient of a skybox material). Renderers that name the asset share the one material it
// builds; changing the asset changes them all.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/reflect/DataAsset.h"
#include "engine/render/Material.h"

namespace engine {

template <class T> class TypeBuilder;

// One named colour property of a material asset ("_SkyTopColor").
struct MaterialColor {
  std::string name;
  Color value = Color::White();
  static void Describe(TypeBuilder<MaterialColor>& type);
};

class MaterialAsset : public DataAsset {
 public:
  MaterialAsset();
  static void Describe(TypeBuilder<MaterialAsset>& type);

  // The material this asset describes; never null.
  const std::shared_ptr<Material>& GetMaterial() const { return m_material; }

  ShaderKind Shader() const { return m_shader; }
  void SetShader(ShaderKind shader);
  const Color& GetColor() const { return m_color; }
  void SetColor(const Color& color);
  // A sprite name ("" for none); a name that can't be found leaves the material untextured.
  const std::string& TextureName() const { return m_texture; }
  void SetTextureName(const std::string& name);
  BlendMode Blend() const { return m_blend; }
  void SetBlend(BlendMode blend);
  const std::vector<MaterialColor>& Colors() const { return m_colors; }
  void SetColors(std::vector<MaterialColor> colors);

 private:
  void FieldsRead();
  // Writes the fields into the shared material, in place, so renderers holding it see the change.
  void Apply();

  ShaderKind m_shader = ShaderKind::Lit;
  Color m_color = Color::White();
  std::string m_texture;
  BlendMode m_blend = BlendMode::Opaque;
  std::vector<MaterialColor> m_colors;
  std::shared_ptr<Material> m_material;
};

}  // namespace engine
