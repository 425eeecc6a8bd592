/*
 * Finds the merge piece above this component and passes its level to the shared label overlay each
 * frame. Update and Level both go through MergeElement, which keeps the piece it found and a flag
 * telling that the chain has been searched. A change of parent clears the flag, so the next call
 * may search again.
 */
#include "_Game/Scripts/Characters/VisualMergeableCharacter.h"

#include <string>

#include "Fendrel/MergeElement.h"
#include "_Game/Scripts/UIMergeElementText.h"
#include "engine/reflect/TypeBuilder.h"

namespace Qel {

VisualMergeableCharacter::VisualMergeableCharacter() { SetFrameCallbacks(engine::c_callbackUpdate); }

void VisualMergeableCharacter::Update() {
  UIMergeElementText* labels = UIMergeElementText::INSTANCE.Get();
  if (!labels) return;
  const Fendrel::MergeElement* piece = MergeElement();
  if (!piece) return;
  const engine::Transform& anchor = m_lvlPosition ? *m_lvlPosition : GetTransform();
  labels->Show(anchor.Position(), std::to_string(piece->Level), GetInstanceId());
}

Fendrel::MergeElement* VisualMergeableCharacter::MergeElement() {
  // A chain without a piece is searched again only once it changes: a freed unit asks every frame.
  if (!m_mergeElement && !m_searchedParentChain) {
    m_mergeElement = GetComponentInParent<Fendrel::MergeElement>(true);
    m_searchedParentChain = true;
  }
  return m_mergeElement.Get();
}

// Only the flag is reset: a piece already found is kept while its reference holds, and the new
// chain matters only when there is none.
void VisualMergeableCharacter::OnTransformParentChanged() { m_searchedParentChain = false; }

int VisualMergeableCharacter::Level() {
  const Fendrel::MergeElement* piece = MergeElement();
  return piece ? piece->Level : 0;
}

void VisualMergeableCharacter::Describe(engine::TypeBuilder<VisualMergeableCharacter>& type) {
  type.Name("Qel.VisualMergeableCharacter");
  type.Field("m_lvlPosition", &VisualMergeableCharacter::m_lvlPosition).Private().Serialized();
  type.Field("m_mergeElement", &VisualMergeableCharacter::m_mergeElement).Private();
}

}  // namespace Qel
