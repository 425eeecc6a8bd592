/*
 * Stores a material's named properties and routes the name "_Color" to the main colour field, so
 * access by name and through the plain accessors sees one value. Other names live in the maps.
 */
#include "engine/render/Material.h"

#include <utility>

#include "engine/render/Texture.h"

namespace engine {
namespace {
const char* const c_mainColor = "_Color";
}

Material::Material(ShaderKind shader, std::string name) : m_name(std::move(name)), m_shader(shader) {}

std::shared_ptr<Material> Material::CopyOf(const Material& source) {
  // The property maps are duplicated, but the main texture pointer is shared with the source.
  auto copy = std::make_shared<Material>(source);
  copy->m_name = source.m_name + " (Instance)";
  return copy;
}

const std::shared_ptr<Material>& Material::Default() {
  // One object for the whole process: a change made through this pointer shows wherever the
  // default is used.
  static const std::shared_ptr<Material> material = std::make_shared<Material>(ShaderKind::Lit, "Default");
  return material;
}

bool Material::HasColor(const std::string& name) const {
  return name == c_mainColor || m_colors.count(name) != 0;
}

Color Material::GetColor(const std::string& name) const {
  if (name == c_mainColor) return m_color;
  const auto it = m_colors.find(name);
  // An unset name reads as clear; HasColor tells that apart from a stored clear colour.
  return it == m_colors.end() ? Color::Clear() : it->second;
}

void Material::SetColor(const std::string& name, const Color& color) {
  if (name == c_mainColor) {
    m_color = color;
  } else {
    m_colors[name] = color;
  }
}

bool Material::HasFloat(const std::string& name) const { return m_floats.count(name) != 0; }

float Material::GetFloat(const std::string& name, float fallback) const {
  const auto it = m_floats.find(name);
  return it == m_floats.end() ? fallback : it->second;
}

void Material::SetFloat(const std::string& name, float value) { m_floats[name] = value; }

}  // namespace engine
