#pragma once
// How a surface is drawn: a shader kind, a main colour, an optional main texture, blending, and named
// colour and float properties for the rest. Materials are shared between renderers; a renderer that tints
// itself takes its own copy first (Renderer::GetMaterial), so the shared one stays as authored.
//
// The skybox shader reads the colours "_SkyTopColor", "_SkyHorizonColor" and "_SkyBottomColor" (a
// vertical gradient); without them it fills the background with the main colour.
#include <map>
#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace engine {

class Texture;

enum class ShaderKind {
  Lit,       // diffuse lighting from the directional lights and the ambient light, with fog
  Unlit,     // colour times texture, with fog
  Skybox,    // the camera background
  Particle,  // camera-facing quads
};

enum class BlendMode { Opaque, Transparent, Additive };

class Material {
 public:
  explicit Material(ShaderKind shader = ShaderKind::Lit, std::string name = "Material");
  // A copy of another material (the engines' `new Material(source)`); the copy is named "<name> (Instance)".
  static std::shared_ptr<Material> CopyOf(const Material& source);
  // The material of renderers that have none: white, lit.
  static const std::shared_ptr<Material>& Default();

  const std::string& Name() const { return m_name; }
  void SetName(const std::string& name) { m_name = name; }
  ShaderKind Shader() const { return m_shader; }
  void SetShader(ShaderKind shader) { m_shader = shader; }
  BlendMode Blend() const { return m_blend; }
  void SetBlend(BlendMode blend) { m_blend = blend; }

  // The main colour ("_Color").
  const Color& GetColor() const { return m_color; }
  void SetColor(const Color& color) { m_color = color; }
  const std::shared_ptr<Texture>& MainTexture() const { return m_mainTexture; }
  void SetMainTexture(std::shared_ptr<Texture> texture) { m_mainTexture = std::move(texture); }

  // Named properties; "_Color" is the main colour.
  bool HasColor(const std::string& name) const;
  Color GetColor(const std::string& name) const;
  void SetColor(const std::string& name, const Color& color);
  bool HasFloat(const std::string& name) const;
  float GetFloat(const std::string& name, float fallback = 0.0f) const;
  void SetFloat(const std::string& name, float value);

 private:
  std::string m_name;
  ShaderKind m_shader;
  BlendMode m_blend = BlendMode::Opaque;
  Color m_color = Color::White();
  std::shared_ptr<Texture> m_mainTexture;
  std::map<std::string, Color> m_colors;
  std::map<std::string, float> m_floats;
};

}  // namespace engine
