#include "_Game/Scripts/Characters/VisualMergeableCharacter.h"

#include "Fendrel/MergeElement.h"
#include "engine/reflect/TypeBuilder.h"

namespace Qel {

// No per-frame work here: the merge-level pool that the label requests go to is not in this build.
VisualMergeableCharacter::VisualMergeableCharacter() { SetFrameCallbacks(0); }

Fendrel::MergeElement* VisualMergeableCharacter::MergeElement() {
  if (!m_mergeElement) m_mergeElement = GetComponentInParent<Fendrel::MergeElement>(true);
  return m_mergeElement.Get();
}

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
