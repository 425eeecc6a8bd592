#pragma once
// One step of a DOSequence: a tween component appended or inserted, an interval, or a callback.
#include "VarnetAnimations/VarnetAnimation.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace VarnetAnimations {

enum class AddMethod : int32_t { Append = 0, Insert = 1, AppendInterval = 2, AppendCallback = 3 };

struct SequencePart {
  static void Describe(engine::TypeBuilder<SequencePart>& type);

  // Append and Insert need a component to play.
  bool MustHaveAnimation() const { return addMethod == AddMethod::Append || addMethod == AddMethod::Insert; }
  // Plays the component forward: it is killed, snapped to its start value and given its ease and loops.
  engine::Tween Tweener() const { return animation->Play(true); }

  AddMethod addMethod = AddMethod::Append;
  float insertAtPosition = 0.0f;               // seconds, for Insert
  engine::Ref<VarnetAnimation> animation;      // for Append and Insert
  float intervalDuration = 0.0f;               // seconds, for AppendInterval
  engine::Event<> callback;                    // for AppendCallback
};

}  // namespace VarnetAnimations
