/*
 * Turns a piece's level into what the piece shows, and tells whether an object is the first or
 * last level of its chain. The one-argument AddElementOn finds the template through GetElementRef
 * and passes it to the two-argument form, which makes the instance. An override of either form
 * therefore changes what pieces get. The first and last level tests compare object names, so
 * levels that share a name can't be told apart.
 */
#include "Fendrel/MergeElementType.h"

#include <algorithm>

#include "Fendrel/MergeElement.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/ObjectCloner.h"
#include "engine/reflect/TypeBuilder.h"

namespace Fendrel {

MergeElement* MergeElementType::MergeElementStavel() const { return m_mergeElementStavel.Get(); }

void MergeElementType::Describe(engine::TypeBuilder<MergeElementType>& type) {
  type.Name("Fendrel.MergeElementType");
  type.Field("m_mergeElementStavel", &MergeElementType::m_mergeElementStavel).Private().Serialized();
  type.Field("m_elementRef", &MergeElementType::m_elementRef).Private().Serialized();
}

std::string MergeElementType::TypeName() const {
  static const std::string removed = "TypeAndCharacter";
  std::string name = Name();
  for (size_t at = name.find(removed); at != std::string::npos; at = name.find(removed, at)) name.erase(at, removed.size());
  return name;
}

engine::SceneObject* MergeElementType::AddElementOn(MergeElement& mergeElement) {
  // Levels count from 1 and the list from 0, so level 3 reads index 2.
  const engine::SceneObject* stavel = GetElementRef(mergeElement.Level - 1);
  if (!stavel) return nullptr;
  return AddElementOn(mergeElement, *stavel);
}

engine::SceneObject* MergeElementType::AddElementOn(MergeElement& mergeElement, const engine::SceneObject& stavel) {
  engine::SceneObject* element = engine::ObjectCloner::Instantiate(stavel, &mergeElement.ElementContainer());
  engine::Transform& transform = element->GetTransform();
  transform.SetLocalPosition(engine::Vector3::Zero());
  transform.SetLocalRotation(engine::Quaternion::Identity());
  return element;
}

engine::SceneObject* MergeElementType::GetElementRef(int index) const {
  if (m_elementRef.empty()) {
    engine::Log::Warning("MergeElementType " + Name() + " has no levels", this);
    return nullptr;
  }
  // The empty check has to come first: with no levels the upper bound would be -1, below the lower
  // one. In a chain of 5, index 7 gives 4 and index -1 gives 0.
  const int clamped = std::clamp(index, 0, Length() - 1);
  engine::SceneObject* element = m_elementRef[static_cast<size_t>(clamped)].Get();
  if (!element) engine::Log::Warning("MergeElementType " + Name() + " has no visual for level " + std::to_string(clamped + 1), this);
  return element;
}

bool MergeElementType::IsFirstLevelOfElementType(const engine::SceneObject& element) const {
  if (m_elementRef.empty()) return false;
  const engine::SceneObject* first = m_elementRef.front().Get();
  return first && first->Name() == element.Name();
}

bool MergeElementType::IsLastLevelOfElementType(const engine::SceneObject& element) const {
  int last = -1;
  for (int i = 0; i < Length(); ++i) {
    const engine::SceneObject* stavel = m_elementRef[static_cast<size_t>(i)].Get();
    if (stavel && stavel->Name() == element.Name()) last = i;
  }
  // Without a match last stays -1 and the sum is 0, which no chain with levels has as its length.
  // In a chain of 5, a match at index 4 gives 5 and counts as last.
  return last + 1 == Length();
}

void MergeElementType::SetMergeElementStavel(MergeElement* stavel) { m_mergeElementStavel = stavel; }

}  // namespace Fendrel
