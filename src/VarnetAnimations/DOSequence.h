#pragma once
// A timeline of tween components, intervals and callbacks, played as one sequence of the tweening library.
// Parts go in array order: Append at the end of the timeline, Insert at its own time, AppendInterval and
// AppendCallback at the end. Play replaces the previous sequence (killed without completing).
#include <vector>

#include "VarnetAnimations/SequencePart.h"
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace VarnetAnimations {

class DOSequence : public engine::Component {
 public:
  DOSequence();

  static void Describe(engine::TypeBuilder<DOSequence>& type);

  // A part without a component where one is needed is left out, with a warning.
  engine::Sequence Play();
  void PlaySequence() { Play(); }
  engine::Sequence CurrentSequence() const { return sequence; }
  // Every part's start look, walking from the last part to the first (the first part wins on a shared
  // property); the end look walks from the first to the last (the last wins).
  void SetToStartValue();
  void SetToEndValue();

  std::vector<SequencePart> sequenceParts;
  float preview = 0.0f;  // editor preview position, 0 to 1; not used at run time

 private:
  void InvokeCallback(size_t partIndex) const;

  engine::Sequence sequence;     // made by the last Play
  bool previewing = false;       // editor state
  float startTime = 0.0f;        // editor state
  float previousPreview = 0.0f;  // editor state
};

}  // namespace VarnetAnimations
