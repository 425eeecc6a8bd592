/*
 * Builds a playable timeline from the array of parts, and can also put their components in the
 * start or end look without playing. Play makes a new sequence on each call, so changes to the
 * parts take effect at the next Play.
 */
#include "VarnetAnimations/DOSequence.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace VarnetAnimations {

DOSequence::DOSequence() { SetFrameCallbacks(0); }

void DOSequence::Describe(engine::TypeBuilder<DOSequence>& type) {
  type.Name("VarnetAnimations.DOSequence");
  type.Field("sequenceParts", &DOSequence::sequenceParts).Serialized();
  type.Field("preview", &DOSequence::preview).Serialized();
  type.Field("previewing", &DOSequence::previewing).Private();
  type.Field("startTime", &DOSequence::startTime).Private();
  type.Field("previousPreview", &DOSequence::previousPreview).Private().Serialized();
  type.Method("PlaySequence", &DOSequence::PlaySequence);
  type.Method("SetToStartValue", &DOSequence::SetToStartValue);
  type.Method("SetToEndValue", &DOSequence::SetToEndValue);
}

engine::Sequence DOSequence::Play() {
  sequence.Kill(false);
  sequence = engine::Tweens::NewSequence();
  sequence.SetTarget(this);
  for (size_t i = 0; i < sequenceParts.size(); ++i) {
    const SequencePart& part = sequenceParts[i];
    // Intervals and callbacks can do without a component; only a part that needs one is skipped,
    // and the later parts are still added.
    if (part.MustHaveAnimation() && !part.animation) {
      engine::Log::Warning("The sequence on " + GetSceneObject().Name() + " skips part " + std::to_string(i) +
                               ": it has no tween component to play",
                           this);
      continue;
    }
    switch (part.addMethod) {
      case AddMethod::Append:
        sequence.Append(part.Tweener());
        break;
      case AddMethod::Insert:
        sequence.Insert(part.insertAtPosition, part.Tweener());
        break;
      case AddMethod::AppendInterval:
        sequence.AppendInterval(part.intervalDuration);
        break;
      case AddMethod::AppendCallback: {
        // The callback fires later, so it keeps a checked Ref and the part's index; a reference to
        // the part would dangle if the array were reallocated.
        const engine::Ref<DOSequence> self(this);
        sequence.AppendCallback([self, i] {
          if (self) self->InvokeCallback(i);
        });
        break;
      }
    }
  }
  return sequence;
}

void DOSequence::InvokeCallback(size_t partIndex) const {
  // The array may have shrunk since Play, so a stale index does nothing.
  if (partIndex < sequenceParts.size()) sequenceParts[partIndex].callback.Invoke();
}

void DOSequence::SetToStartValue() {
  // If parts 0 and 1 fade the same group from 0 and from 1, this writes 1, then 0, leaving the
  // first part's value.
  for (size_t i = sequenceParts.size(); i-- > 0;) {
    if (VarnetAnimation* animation = sequenceParts[i].animation.Get()) animation->SetToStartValue(true);
  }
}

void DOSequence::SetToEndValue() {
  for (const SequencePart& part : sequenceParts) {
    // The start of a backward run is the end look, hence false.
    if (VarnetAnimation* animation = part.animation.Get()) animation->SetToStartValue(false);
  }
}

}  // namespace VarnetAnimations
