#pragma once
// The level number of a board piece, anchored over the piece's warrior and shown every frame through
// the piece-number overlay.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Fendrel {
class MergeElement;
}  // namespace Fendrel

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Qel {

class VisualMergeableCharacter : public engine::Component {
 public:
  VisualMergeableCharacter();

  // Where the number hangs.
  engine::Transform* LevelPosition() const { return m_lvlPosition.Get(); }
  // The level of the piece in the parent chain (found on first use); 0 without a piece.
  int Level();

  static void Describe(engine::TypeBuilder<VisualMergeableCharacter>& type);

 protected:
  // Asks the piece-number pool for the label of the piece's level, at the anchor (the look's own
  // transform when none is set).
  void Update() override;
  void OnTransformParentChanged() override;

 private:
  Fendrel::MergeElement* MergeElement();

  engine::Ref<engine::Transform> m_lvlPosition;          // the label's anchor
  engine::Ref<Fendrel::MergeElement> m_mergeElement;     // the piece, found in the parent chain
  bool m_searchedParentChain = false;                    // the chain as it is now holds no piece
};

}  // namespace Qel
