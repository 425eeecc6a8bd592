/*
 * Keeps the list of living enemies in a chunk and turns their deaths into events. Awake fills the
 * list when it is empty; Init rebuilds it, gives the characters their level and look, and hooks
 * OnCharacterKO to the enemies. Each death then goes through that method, which shortens the list
 * and leads to the completed event once nothing remains.
 */
#include "_Game/Scripts/Chunks/Chunk.h"

#include "VelkorTools/Core/Extensions/ListX.h"
#include "_Game/Scripts/Characters/Character.h"
#include "_Game/Scripts/Characters/EnemyWarrior.h"
#include "_Game/Scripts/Characters/VisualCharacter.h"
#include "_Game/Scripts/Warriors/MergeElementTypeWarrior.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace Qel {

Chunk::Chunk() { SetFrameCallbacks(0); }

void Chunk::Describe(engine::TypeBuilder<Chunk>& type) {
  type.Name("Qel.Chunk");
  type.Field("m_characters", &Chunk::m_characters).Private().Serialized();
  type.Field("m_onCompletedEvent", &Chunk::m_onCompletedEvent).Private().Serialized();
  type.Field("m_onEnemyKilledEvent", &Chunk::m_onEnemyKilledEvent).Private().Serialized();
}

std::vector<Character*> Chunk::EnemiesAsArray() const {
  std::vector<Character*> enemies;
  enemies.reserve(m_characters.size());
  for (const engine::Ref<Character>& enemy : m_characters) {
    // References that no longer resolve are skipped, so the result can be shorter than NbEnemies.
    if (enemy) enemies.push_back(enemy.Get());
  }
  return enemies;
}

engine::Vector3 Chunk::Position() const { return GetTransform().Position(); }

std::vector<Character*> Chunk::CharactersInChildren() const { return GetComponentsInChildren<Character>(); }

void Chunk::Awake() {
  // A list set in the scene is kept here, until Init gathers from the hierarchy.
  if (m_characters.empty()) GatherEnemies();
}

void Chunk::GatherEnemies() {
  m_characters.clear();
  for (Character* character : CharactersInChildren()) {
    if (dynamic_cast<EnemyWarrior*>(character)) m_characters.emplace_back(character);
  }
}

void Chunk::Init(const MergeElementTypeWarrior* type) {
  GatherEnemies();
  // Every character under the chunk gets its level and its look, so a character that is not an enemy
  // stands there visible; only the enemies are listed and heard, so such a character stays inert and
  // never holds the chunk up.
  for (Character* character : CharactersInChildren()) {
    InitCharacter(*character, type);
    if (dynamic_cast<EnemyWarrior*>(character)) character->AddOnDeathListerner(this, &Chunk::OnCharacterKO);
  }
}

void Chunk::InitCharacter(Character& character, const MergeElementTypeWarrior* type) const {
  const int level = character.Level();
  // Levels start at 1 and the chain is asked from 0: a level 3 character takes element 2.
  const engine::SceneObject* lookStavel = type ? type->GetElementRef(level - 1) : nullptr;
  const VisualCharacter* look = lookStavel ? lookStavel->GetComponent<VisualCharacter>() : nullptr;
  if (!look) {
    engine::Log::Error("Chunk " + Name() + ": no look for " + character.Name() + " of level " + std::to_string(level) +
                           "; it fights without visuals",
                       this);
  }
  character.Init(level);
  character.InitVisual(look);
}

void Chunk::CheckIfEnnemiesExist() {
  // Public because a chunk that starts empty has no death to trigger this check.
  if (m_characters.empty()) m_onCompletedEvent.Invoke();
}

void Chunk::OnCharacterKO(Character* character) {
  // Removal comes before both events, so listeners see the new count: with two enemies, the first
  // death leaves one, and the second leaves none and also completes the chunk.
  VelkorTools::Core::Extensions::ListX::RemoveIfContains(m_characters, engine::Ref<Character>(character));
  m_onEnemyKilledEvent.Invoke();
  CheckIfEnnemiesExist();
}

}  // namespace Qel
