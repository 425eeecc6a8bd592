#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Renderer*>& Registry() {
  static std::vector<Renderer*> renderers;
  return renderers;
}

}  // namespace

Renderer::Renderer(RendererKind kind) : m_kind(kind) {
  SetFrameCallbacks(0);
  Registry().push_back(this);
}

Renderer::~Renderer() {
  std::vector<Renderer*>& all = Registry();
  // Destruction is rarer than drawing; erasing keeps the creation order.
  const auto it = std::find(all.rbegin(), all.rend(), this);
  if (it != all.rend()) all.erase(std::next(it).base());
}

const std::vector<Renderer*>& Renderer::All() { return Registry(); }

const std::shared_ptr<Material>& Renderer::SharedMaterial() const {
  return m_material ? m_material : Material::Default();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  m_material = std::move(material);
  m_ownsMaterial = false;
}

std::shared_ptr<Material> Renderer::GetMaterial() {
  if (!m_ownsMaterial) {
    m_material = Material::CopyOf(*SharedMaterial());
    m_ownsMaterial = true;
  }
  return m_material;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  m_material = std::move(material);
  m_ownsMaterial = m_material != nullptr;
}

}  // namespace engine
