#pragma once
// A merge chain holding one character template per level. Nothing in the game uses it; it is kept so
// content made with it still loads.
#include <vector>

// MergeElementType.h reads its piece template inline, so the piece class must be complete first.
#include "Fendrel/MergeElement.h"
#include "Fendrel/MergeElementType.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Qel {

class Character;

class MergeElementTypeAndCharacter : public Fendrel::MergeElementType {
 public:
  static void Describe(engine::TypeBuilder<MergeElementTypeAndCharacter>& type);

  // The template at the piece's level itself (level 1 reads entry 1); none outside the table.
  Character* GetCharacterRef(const Fendrel::MergeElement& mergeElement) const;

  void SetCharacterRef(std::vector<engine::Ref<Character>> characters);

 protected:
  // Loading needs nothing from this chain.
  void Awake() override {}

 private:
  std::vector<engine::Ref<Character>> m_characterRef;  // one character template per level
};

}  // namespace Qel
