#pragma once
// One stretch of the battlefield and the enemies waiting in it: it gathers them, dresses and levels them
// when the level starts, counts them down as they die and announces when the last one is gone. Only
// EnemyWarrior characters count: any other character under a chunk is left out of its list, so the chunk
// can still be completed.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Qel {

class Character;
class MergeElementTypeWarrior;

class Chunk : public engine::Component {
 public:
  Chunk();
  static void Describe(engine::TypeBuilder<Chunk>& type);

  // The enemies still alive, in hierarchy order.
  const std::vector<engine::Ref<Character>>& Enemies() const { return m_characters; }
  std::vector<Character*> EnemiesAsArray() const;
  int NbEnemies() const { return static_cast<int>(m_characters.size()); }
  engine::Vector3 Position() const;
  // Every character on an active object under the chunk, enemy or not, in hierarchy order.
  std::vector<Character*> CharactersInChildren() const;

  void AddOnCompletedListerner(std::function<void()> callback) { m_onCompletedEvent.AddListener(std::move(callback)); }
  void AddOnEnemyKilledListerner(std::function<void()> callback) {
    m_onEnemyKilledEvent.AddListener(std::move(callback));
  }

  // Gathers the enemies again, gives every character under the chunk its level's look from the chain
  // and listens to the enemies' deaths. A character whose level has no look fights without visuals
  // (error log); one that is not an enemy is levelled and shown but not listed.
  void Init(const MergeElementTypeWarrior* type);
  // Raises the completed event when no enemy is left.
  void CheckIfEnnemiesExist();

 protected:
  // Gathers the enemies under the chunk when none were listed.
  void Awake() override;
  void GatherEnemies();

 private:
  void OnCharacterKO(Character* character);
  // The character's level and its level's look; the look may be missing.
  void InitCharacter(Character& character, const MergeElementTypeWarrior* type) const;

  std::vector<engine::Ref<Character>> m_characters;  // enemies still alive, hierarchy order
  engine::Event<> m_onCompletedEvent;                // the list was found empty
  engine::Event<> m_onEnemyKilledEvent;              // after each death has been removed from the list
};

}  // namespace Qel
