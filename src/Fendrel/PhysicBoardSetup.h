#pragma once
// Sets up a physics board in a scene: when it starts, it puts one piece of its chain at each listed
// position, with the listed level, under the container, and hands them to the board; then it hands the
// board each piece a merge makes (the board's own listener follows merges but keeps no list of them).
// Pieces that reach the snap level get the snap target, when one is set.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Fendrel {

class MergeElement;
class MergeElementType;
class PhysicDragController;
class SnapTarget;

class PhysicBoardSetup : public engine::Component {
 public:
  PhysicBoardSetup();
  static void Describe(engine::TypeBuilder<PhysicBoardSetup>& type);

 protected:
  void Start() override;

 private:
  void Place(int level, const engine::Vector3& position, std::vector<MergeElement*>& placed);
  void Follow(MergeElement& piece);
  void OnMergeElement(MergeElement* dragged, MergeElement* target, MergeElement* created);

  engine::Ref<PhysicDragController> m_board;
  engine::Ref<MergeElementType> m_mergeElementType;
  engine::Ref<engine::Transform> m_container;  // parent of the pieces; the scene's root when none
  std::vector<int> m_levels;                   // one per piece, with...
  std::vector<engine::Vector3> m_positions;    // ...its world position
  engine::Ref<SnapTarget> m_snapTarget;
  int m_snapLevel = 0;                         // pieces of this level get the snap target (0: none)
};

}  // namespace Fendrel
