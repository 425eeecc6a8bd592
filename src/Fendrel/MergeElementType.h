#pragma once
// One merge chain: the piece template every piece of the chain is made from, and one visual template per
// level, level 1 first. A piece asks its chain to fill it when it is initialised; the game's own chains
// override AddElementOn to put something else in.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/DataAsset.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Fendrel {

class MergeElement;

class MergeElementType : public engine::DataAsset {
 public:
  static void Describe(engine::TypeBuilder<MergeElementType>& type);

  // The asset's name without "TypeAndCharacter" (the engine's Name() stays the asset's own name).
  std::string TypeName() const;
  // The number of levels.
  int Length() const { return static_cast<int>(m_elementRef.size()); }
  MergeElement* MergeElementStavel() const;

  // Fills a piece with the visual of its level (clamped to the chain). None, with a warning, on a chain
  // without levels.
  virtual engine::SceneObject* AddElementOn(MergeElement& mergeElement);
  // Puts one instance of the template into the piece's container, at its origin with no rotation; the
  // template's scale is kept.
  virtual engine::SceneObject* AddElementOn(MergeElement& mergeElement, const engine::SceneObject& stavel);

  // The visual template at the index clamped to the chain; none, with a warning, on a chain without levels.
  engine::SceneObject* GetElementRef(int index) const;
  bool IsFirstLevelOfElementType(const engine::SceneObject& element) const;
  // True on a chain without levels (no index + 1 can be smaller than a length of 0).
  bool IsLastLevelOfElementType(const engine::SceneObject& element) const;

  // Content set-up from code (tests, generated levels).
  void SetMergeElementStavel(MergeElement* stavel);
  void SetElementRef(std::vector<engine::Ref<engine::SceneObject>> elements) { m_elementRef = std::move(elements); }

 private:
  engine::Ref<MergeElement> m_mergeElementStavel;
  std::vector<engine::Ref<engine::SceneObject>> m_elementRef;
};

}  // namespace Fendrel
