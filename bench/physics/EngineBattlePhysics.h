#pragma once
// The physics share of one battle frame through the engine's layer: the characters' capsules moved (as
// their agents move them), one overlap sphere per character (its fight check), and one fixed step.
#include <cstddef>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
class Collider;
class PhysicsWorld;
class Transform;
}  // namespace engine

namespace bench {

class EngineBattlePhysics {
 public:
  explicit EngineBattlePhysics(int characters);
  EngineBattlePhysics(const EngineBattlePhysics&) = delete;
  EngineBattlePhysics& operator=(const EngineBattlePhysics&) = delete;

  void Frame();
  // Colliders the fight checks found, over all frames so far.
  size_t Found() const { return m_found; }

 private:
  engine::Engine m_engine;
  std::vector<engine::Transform*> m_characters;
  engine::PhysicsWorld* m_world = nullptr;
  std::vector<engine::Collider*> m_overlaps;  // one fight check's finds, kept as a game script would
  int m_frame = 0;
  size_t m_found = 0;
};

}  // namespace bench
