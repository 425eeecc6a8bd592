/*
 * Fills a physics board from two parallel lists and keeps it informed of later merges. Start
 * checks the references, Place instantiates, initialises and shows one piece per list entry, and
 * the finished batch goes to the board in one call. Follow is applied to starting pieces and to
 * merged ones alike, so a piece made by a merge is listened to in its turn.
 */
#include "Fendrel/PhysicBoardSetup.h"

#include <algorithm>
#include <string>

#include "Fendrel/MergeElement3D.h"
#include "Fendrel/MergeElementType.h"
#include "Fendrel/PhysicDragController.h"
#include "Fendrel/SnapTarget.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/ObjectCloner.h"
#include "engine/reflect/TypeBuilder.h"

namespace Fendrel {

PhysicBoardSetup::PhysicBoardSetup() { SetFrameCallbacks(0); }

void PhysicBoardSetup::Describe(engine::TypeBuilder<PhysicBoardSetup>& type) {
  using S = PhysicBoardSetup;
  type.Name("Fendrel.PhysicBoardSetup");
  type.Field("m_board", &S::m_board).Private().Serialized();
  type.Field("m_mergeElementType", &S::m_mergeElementType).Private().Serialized();
  type.Field("m_container", &S::m_container).Private().Serialized();
  type.Field("m_levels", &S::m_levels).Private().Serialized();
  type.Field("m_positions", &S::m_positions).Private().Serialized();
  type.Field("m_snapTarget", &S::m_snapTarget).Private().Serialized();
  type.Field("m_snapLevel", &S::m_snapLevel).Private().Serialized();
}

void PhysicBoardSetup::Start() {
  PhysicDragController* board = m_board.Get();
  const MergeElementType* chain = m_mergeElementType.Get();
  if (!board || !chain || !chain->MergeElementStavel()) {
    engine::Log::Warning("PhysicBoardSetup " + Name() + " needs a board and a chain with a piece template: no pieces", this);
    return;
  }
  if (m_levels.size() != m_positions.size()) {
    engine::Log::Warning("PhysicBoardSetup " + Name() + " has " + std::to_string(m_levels.size()) + " levels for " +
                             std::to_string(m_positions.size()) + " positions: the extra ones are left out",
                         this);
  }
  // The shorter list decides: 4 levels and 3 positions give 3 pieces, and two empty lists hand the
  // board an empty batch.
  const size_t count = std::min(m_levels.size(), m_positions.size());
  std::vector<MergeElement*> placed;
  for (size_t i = 0; i < count; ++i) Place(m_levels[i], m_positions[i], placed);
  board->InitMergeElements(placed);
}

void PhysicBoardSetup::Place(int level, const engine::Vector3& position, std::vector<MergeElement*>& placed) {
  // Neither the chain nor its template is tested here, because Start has done so before its first
  // call.
  MergeElementType* chain = m_mergeElementType.Get();
  MergeElement* created = engine::Instantiate(*chain->MergeElementStavel(), position, engine::Quaternion::Identity(),
                                              m_container.Get());
  auto* piece = dynamic_cast<MergeElement3D*>(created);
  if (!piece) {
    engine::Log::Error("PhysicBoardSetup: the chain's piece template is not a 3D piece", this);
    return;
  }
  // Init gets the level before Follow runs, because Follow compares the piece's level with the
  // snap level.
  piece->Init(level, chain);
  piece->Display(false, 0.5f);
  Follow(*piece);
  placed.push_back(piece);
}

void PhysicBoardSetup::Follow(MergeElement& piece) {
  piece.AddOnMergeListerner(this, &PhysicBoardSetup::OnMergeElement);
  if (SnapTarget* target = m_snapTarget.Get(); target && m_snapLevel > 0 && piece.Level == m_snapLevel) {
    piece.AddTarget(target);
  }
}

void PhysicBoardSetup::OnMergeElement(MergeElement* /*dragged*/, MergeElement* /*target*/, MergeElement* created) {
  PhysicDragController* board = m_board.Get();
  if (!created || !board) return;
  // The board clamps only the pieces in its list, so a merged piece has to be added to it. Without
  // Follow, the merges of that new piece would not be reported here.
  board->AddMergeElement(created);
  Follow(*created);
}

}  // namespace Fendrel
