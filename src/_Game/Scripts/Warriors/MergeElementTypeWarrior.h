#pragma once
// The game's merge chain: every piece carries one warrior of the chain's template, wearing the look of the
// piece's level. The warrior stays idle inside its piece (agent off, no fighting) until the level frees it
// into battle. Enemy and castle chains use the same asset type, for their looks and their length only.
// MergeElementType.h reads its piece template inline, so the piece class must be complete first.
#include "Fendrel/MergeElement.h"
#include "Fendrel/MergeElementType.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Qel {

class Character;

class MergeElementTypeWarrior : public Fendrel::MergeElementType {
 public:
  static void Describe(engine::TypeBuilder<MergeElementTypeWarrior>& type);

  // Puts a warrior into the piece and dresses it in the look of the piece's level (clamped to the chain).
  // None, with an error, when the look or the warrior lacks its component; the warrior then stays in the
  // piece without a look.
  engine::SceneObject* AddElementOn(Fendrel::MergeElement& mergeElement) override;
  using Fendrel::MergeElementType::AddElementOn;

  Character* WarriorStavel() const;
  void SetWarriorStavel(Character* stavel);

 private:
  engine::Ref<Character> m_warriorStavel;  // the warrior put into every piece
};

}  // namespace Qel
