#pragma once
// Base of the components that draw something in the world (mesh renderers, particle systems). It holds
// the material: the shared one as assigned, or this renderer's own copy once GetMaterial is called, so a
// tint changes this renderer alone. Live renderers are listed for the render system in creation order.
//
// Scene files and clones carry the authored material instead: a material asset and a main colour that is
// multiplied into it (into the default material when there is no asset), so a coloured primitive is one
// field. Materials assigned in code are not carried.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialAsset.h"

namespace engine {

template <class T> class TypeBuilder;

enum class RendererKind { Mesh, Particles };

class Renderer : public Component {
 public:
  ~Renderer() override;
  static void Describe(TypeBuilder<Renderer>& type);

  RendererKind Kind() const { return m_kind; }

  // The material as assigned (shared with other renderers); never null: the default material stands in.
  const std::shared_ptr<Material>& SharedMaterial() const;
  // Assigns a shared material; a later GetMaterial copies it again.
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own material: the first call replaces the shared material with a copy of it.
  std::shared_ptr<Material> GetMaterial();
  // Makes material this renderer's own (no copy is taken later).
  void SetMaterial(std::shared_ptr<Material> material);
  bool HasOwnMaterial() const { return m_ownsMaterial; }

  // The authored material (each setter rebuilds the material from both): white leaves the asset's colour.
  MaterialAsset* GetMaterialAsset() const { return m_materialAsset.Get(); }
  void SetMaterialAsset(MaterialAsset* asset);
  const Color& MainColor() const { return m_mainColor; }
  void SetMainColor(const Color& color);

  // Within one camera, transparent renderers draw in ascending order, then far to near.
  int SortingOrder() const { return m_sortingOrder; }
  void SetSortingOrder(int order) { m_sortingOrder = order; }

  // The box around what it draws, in world space.
  virtual Bounds WorldBounds() const = 0;

  // Every live renderer of the process, in creation order, including disabled ones.
  static const std::vector<Renderer*>& All();

 protected:
  explicit Renderer(RendererKind kind);
  // What the main colour tints when no material asset is named.
  virtual std::shared_ptr<Material> FallbackMaterial() const { return Material::Default(); }

 private:
  void FieldsRead();
  void ApplyAuthoredMaterial();

  RendererKind m_kind;
  std::shared_ptr<Material> m_material;
  bool m_ownsMaterial = false;
  int m_sortingOrder = 0;
  Ref<MaterialAsset> m_materialAsset;
  Color m_mainColor = Color::White();
};

}  // namespace engine
