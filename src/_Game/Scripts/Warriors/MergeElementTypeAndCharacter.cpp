/*
 * Looks up a character template by a piece's level in a serialized table, using the level as the
 * index without shifting it. With three entries, levels 0 to 2 find one and level 3 gives null.
 */
#include "_Game/Scripts/Warriors/MergeElementTypeAndCharacter.h"

#include "Fendrel/MergeElement.h"
#include "_Game/Scripts/Characters/Character.h"
#include "engine/reflect/TypeBuilder.h"

namespace Qel {

void MergeElementTypeAndCharacter::Describe(engine::TypeBuilder<MergeElementTypeAndCharacter>& type) {
  type.Name("Qel.MergeElementTypeAndCharacter").Base<Fendrel::MergeElementType>();
  type.Field("m_characterRef", &MergeElementTypeAndCharacter::m_characterRef).Private().Serialized();
}

void MergeElementTypeAndCharacter::SetCharacterRef(std::vector<engine::Ref<Character>> characters) {
  // Replaces the whole table; the parameter is already a copy, so it is moved.
  m_characterRef = std::move(characters);
}

Character* MergeElementTypeAndCharacter::GetCharacterRef(const Fendrel::MergeElement& mergeElement) const {
  const int level = mergeElement.Level;
  if (level < 0 || level >= static_cast<int>(m_characterRef.size())) return nullptr;
  // Can still be null inside the range, when the entry's reference is empty.
  return m_characterRef[static_cast<size_t>(level)].Get();
}

}  // namespace Qel
