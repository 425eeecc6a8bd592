/*
 * Adds the castle's two references to the chunk's description and starts the finish by setting a
 * flag on the animator. Without an animator it logs a warning and does nothing else.
 */
#include "_Game/Scripts/Chunks/ChunkEnd.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace Qel {

void ChunkEnd::Describe(engine::TypeBuilder<ChunkEnd>& type) {
  type.Name("Qel.ChunkEnd").Base<Chunk>();
  type.Field("m_castleDestination", &ChunkEnd::m_castleDestination).Private().Serialized();
  type.Field("m_castleAnimator", &ChunkEnd::m_castleAnimator).Private().Serialized();
}

void ChunkEnd::PlayAnim() {
  engine::Animator* animator = m_castleAnimator.Get();
  if (!animator) {
    engine::Log::Warning("ChunkEnd " + Name() + " has no castle animator: no finish to play", this);
    return;
  }
  // Nothing here clears the flag again, so a repeated call changes nothing.
  animator->SetBool(c_finishParam, true);
}

}  // namespace Qel
