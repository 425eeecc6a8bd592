/*
 * Keeps the process-wide list of live renderers and decides which material each one draws with.
 * Constructor and destructor maintain the list. The authored asset and colour are turned into a
 * material by ApplyAuthoredMaterial, which the two authored setters and the after-read hook lead
 * to. The ownership flag then tells GetMaterial whether it still has to make a copy.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"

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
  // The base of a reverse iterator lies one past its element: found at index 2, its base is 3, and
  // stepping on once gives 2, the element to erase.
  if (it != all.rend()) all.erase(std::next(it).base());
}

const std::vector<Renderer*>& Renderer::All() { return Registry(); }

void Renderer::Describe(TypeBuilder<Renderer>& type) {
  type.Name("engine.Renderer").Abstract().AfterRead(&Renderer::FieldsRead);
  type.Field("m_material", &Renderer::m_materialAsset).Private().Serialized();
  type.Field("m_color", &Renderer::m_mainColor).Private().Serialized();
  type.Field("m_sortingOrder", &Renderer::m_sortingOrder).Private().Serialized();
}

void Renderer::SetMaterialAsset(MaterialAsset* asset) {
  m_materialAsset = asset;
  ApplyAuthoredMaterial();
}

void Renderer::SetMainColor(const Color& color) {
  m_mainColor = color;
  ApplyAuthoredMaterial();
}

void Renderer::FieldsRead() {
  // Nothing authored: keep what code assigned (a file that only moves the sorting order, say).
  if (!m_materialAsset && m_mainColor == Color::White()) return;
  ApplyAuthoredMaterial();
}

// Replaces the current material, including one that code assigned or a copy already made by
// GetMaterial.
void Renderer::ApplyAuthoredMaterial() {
  MaterialAsset* asset = m_materialAsset.Get();
  std::shared_ptr<Material> base = asset ? asset->GetMaterial() : FallbackMaterial();
  if (m_mainColor == Color::White()) {
    SetSharedMaterial(std::move(base));
    return;
  }
  // A tinted copy of its own, so the asset's other renderers keep their colour.
  std::shared_ptr<Material> tinted = Material::CopyOf(*base);
  // The channels multiply: 0.5 in the base and 0.8 in the main colour give 0.4.
  tinted->SetColor(base->GetColor() * m_mainColor);
  SetMaterial(std::move(tinted));
}

const std::shared_ptr<Material>& Renderer::SharedMaterial() const {
  return m_material ? m_material : Material::Default();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  m_material = std::move(material);
  m_ownsMaterial = false;
}

std::shared_ptr<Material> Renderer::GetMaterial() {
  if (!m_ownsMaterial) {
    // SharedMaterial supplies the default when none is assigned, so there is a material to copy in
    // that case too.
    m_material = Material::CopyOf(*SharedMaterial());
    m_ownsMaterial = true;
  }
  return m_material;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  m_material = std::move(material);
  // Null leaves nothing to own: SharedMaterial then returns the default, and the next GetMaterial
  // copies it.
  m_ownsMaterial = m_material != nullptr;
}

}  // namespace engine
