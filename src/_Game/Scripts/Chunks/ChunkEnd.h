#pragma once
// The last chunk: the castle. Its occupants stay as listed in it until the level starts (it gathers
// nothing when it wakes); it holds the point units walk to at the win and plays the castle's finish.
#include "_Game/Scripts/Chunks/Chunk.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace Qel {

class ChunkEnd : public Chunk {
 public:
  static constexpr const char* c_finishParam = "Finish";

  static void Describe(engine::TypeBuilder<ChunkEnd>& type);

  engine::Transform* CastleDestination() const { return m_castleDestination.Get(); }
  // Sets the castle animator's "Finish" flag.
  void PlayAnim();

 protected:
  void Awake() override {}

 private:
  engine::Ref<engine::Transform> m_castleDestination;  // where units walk at the win
  engine::Ref<engine::Animator> m_castleAnimator;      // the castle's animation parameters
};

}  // namespace Qel
