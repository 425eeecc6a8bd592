/*
 * Fills a merge piece with a warrior made from the chain's single template, then dresses it in the
 * look for the piece's level. The body is thus the same at every level and only the look comes
 * from the chain's elements.
 */
#include "_Game/Scripts/Warriors/MergeElementTypeWarrior.h"

#include "Fendrel/MergeElement.h"
#include "_Game/Scripts/Characters/Character.h"
#include "_Game/Scripts/Characters/VisualCharacter.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Qel {

void MergeElementTypeWarrior::Describe(engine::TypeBuilder<MergeElementTypeWarrior>& type) {
  type.Name("Qel.MergeElementTypeWarrior").Base<Fendrel::MergeElementType>();
  type.Field("m_warriorStavel", &MergeElementTypeWarrior::m_warriorStavel).Private().Serialized();
}

Character* MergeElementTypeWarrior::WarriorStavel() const { return m_warriorStavel.Get(); }

void MergeElementTypeWarrior::SetWarriorStavel(Character* stavel) { m_warriorStavel = stavel; }

engine::SceneObject* MergeElementTypeWarrior::AddElementOn(Fendrel::MergeElement& mergeElement) {
  const Character* stavel = m_warriorStavel.Get();
  if (!stavel) {
    engine::Log::Error("MergeElementTypeWarrior " + Name() + " has no warrior template: the piece stays empty", this);
    return nullptr;
  }
  // The base class overload that takes the object to add. It runs before the look is checked, so a
  // null result further down doesn't mean the piece is empty.
  engine::SceneObject* warriorObject = AddElementOn(mergeElement, stavel->GetSceneObject());
  Character* warrior = warriorObject ? warriorObject->GetComponent<Character>() : nullptr;
  // Levels count from 1 and elements from 0: a level 3 piece asks for element 2.
  const engine::SceneObject* lookStavel = GetElementRef(mergeElement.Level - 1);
  const VisualCharacter* look = lookStavel ? lookStavel->GetComponent<VisualCharacter>() : nullptr;
  // One error covers both cases: a look without VisualCharacter and an added object without
  // Character.
  if (!look || !warrior) {
    engine::Log::Error("MergeElementTypeWarrior only work with element with the component Character", this);
    return nullptr;
  }
  warrior->InitVisual(look);
  return warriorObject;
}

}  // namespace Qel
