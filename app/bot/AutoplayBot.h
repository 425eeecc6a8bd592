#pragma once
// The autoplay bot plays through touches, as a player would: it presses Next on the win screen, drags a
// piece onto another of the same chain and level to merge them, and drags a piece over the board's exit
// line to send its unit into battle. It decides between frames and scripts the next gesture on the
// engine's scripted touch source, so the game sees nothing but touches.
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Camera;
class ScriptedInputSource;
}  // namespace engine

namespace Fendrel {
class GridDragController;
class MergeElement;
}  // namespace Fendrel

namespace qel_bot {

class AutoplayBot : public engine::EngineService {
 public:
  // Frames a drag takes from press to release, and the pause after each gesture.
  static constexpr int c_dragFrames = 12;
  static constexpr int c_restFrames = 6;
  // With no pair to merge, a piece goes into battle once the board holds this many.
  static constexpr int c_releaseAtPieces = 4;
  // …or when nothing was sent for this long (seconds of game time).
  static constexpr float c_releaseEvery = 6.0f;

  explicit AutoplayBot(engine::Engine& engine);

  // Decides the next gesture once the previous one has been played.
  void OnAfterFrame() override;

  int Merges() const { return m_merges; }
  int Releases() const { return m_releases; }

 private:
  bool PressNextWhenShown();
  // Both judge m_pieces, the board's live pieces collected for this decision.
  bool MergeAPair(const engine::Camera& camera);
  bool ReleaseAPiece(Fendrel::GridDragController& grid, const engine::Camera& camera);
  void DragOnScreen(const engine::Vector2& from, const engine::Vector2& to);

  engine::ScriptedInputSource& m_touches;
  engine::Ref<Fendrel::GridDragController> m_grid;
  // Kept only for their storage: filled again before each decision.
  std::vector<Fendrel::MergeElement*> m_pieces;
  std::vector<Fendrel::MergeElement*> m_piecesByLevel;
  int m_rest = 0;
  int m_merges = 0;
  int m_releases = 0;
  float m_lastRelease = 0.0f;
};

}  // namespace qel_bot
