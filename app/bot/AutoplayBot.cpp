#include "app/bot/AutoplayBot.h"

#include <algorithm>
#include <vector>

#include "Fendrel/GridDragController.h"
#include "Fendrel/MergeElement.h"
#include "VelkorTools/Menus/MenuManager.h"
#include "_Game/Scripts/Menus/WinMenu.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace qel_bot {
namespace {

engine::Vector2 ScreenOf(const engine::Camera& camera, const engine::Vector3& world) {
  const engine::Vector3 screen = camera.WorldToScreenPoint(world);
  return engine::Vector2(screen.x, screen.y);
}

// The board's pieces that are alive and shown, in board order. The list's storage is kept from frame to frame.
void CollectLivePieces(const Fendrel::GridDragController& grid, std::vector<Fendrel::MergeElement*>& pieces) {
  pieces.clear();
  for (const auto& ref : grid.MergeElements()) {
    if (ref && !ref->IsPendingDestroy() && ref->GetSceneObject().ActiveInHierarchy()) pieces.push_back(ref.Get());
  }
}

// Lowest level first, board order kept within a level: the one order a stable sort by level gives, made
// in place (a board holds a handful of pieces, and std::stable_sort would take a scratch buffer each time).
void SortByLevel(std::vector<Fendrel::MergeElement*>& pieces) {
  for (size_t i = 1; i < pieces.size(); ++i) {
    Fendrel::MergeElement* piece = pieces[i];
    size_t at = i;
    for (; at > 0 && piece->Level < pieces[at - 1]->Level; --at) pieces[at] = pieces[at - 1];
    pieces[at] = piece;
  }
}

}  // namespace

AutoplayBot::AutoplayBot(engine::Engine& engine)
    : EngineService(engine), m_touches(engine.GetService<engine::InputSystem>().UseScriptedSource()) {}

void AutoplayBot::OnAfterFrame() {
  if (!m_touches.IsIdle()) return;
  if (m_rest > 0) {
    --m_rest;
    return;
  }
  if (PressNextWhenShown()) return;
  // The board changes with each level; look it up again only once the last one is gone.
  if (!m_grid) m_grid = engine::FindFirstObjectOfType<Fendrel::GridDragController>();
  Fendrel::GridDragController* grid = m_grid.Get();
  if (!grid || !grid->IsActiveAndEnabled() || grid->IsMovingElement() || grid->Selected()) return;
  const engine::Camera* camera = grid->GetCamera() ? grid->GetCamera() : engine::Camera::Main();
  if (!camera) return;
  // Looking for a pair changes nothing, so the release judges the same board.
  CollectLivePieces(*grid, m_pieces);
  if (MergeAPair(*camera)) return;
  ReleaseAPiece(*grid, *camera);
}

bool AutoplayBot::PressNextWhenShown() {
  VelkorTools::Menus::MenuManager* menus = VelkorTools::Menus::MenuManager::Instance();
  Qel::Menus::WinMenu* win = menus ? menus->MenuList().WinMenu() : nullptr;
  engine::Button* next = win ? win->NextButton() : nullptr;
  if (!next || !next->GetSceneObject().ActiveInHierarchy() || !win->IsShownOrAlmost()) return false;
  const auto* rect = dynamic_cast<const engine::RectTransform*>(&next->GetTransform());
  if (!rect) return false;
  engine::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  m_touches.Tap(0, engine::Vector2((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2));
  m_rest = 30;
  return true;
}

bool AutoplayBot::MergeAPair(const engine::Camera& camera) {
  std::vector<Fendrel::MergeElement*>& pieces = m_piecesByLevel;
  pieces.assign(m_pieces.begin(), m_pieces.end());
  // The lowest pair first: it builds the chain from the bottom, as a player would.
  SortByLevel(pieces);
  for (size_t i = 0; i + 1 < pieces.size(); ++i) {
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      if (pieces[i]->Level != pieces[j]->Level) break;
      if (pieces[i]->GetMergeElementType() != pieces[j]->GetMergeElementType()) continue;
      DragOnScreen(ScreenOf(camera, pieces[i]->GetTransform().Position()),
                   ScreenOf(camera, pieces[j]->GetTransform().Position()));
      ++m_merges;
      return true;
    }
  }
  return false;
}

bool AutoplayBot::ReleaseAPiece(Fendrel::GridDragController& grid, const engine::Camera& camera) {
  const std::vector<Fendrel::MergeElement*>& pieces = m_pieces;
  if (pieces.empty()) return false;
  const float now = engine::Time::GameTime();
  const bool crowded = static_cast<int>(pieces.size()) >= c_releaseAtPieces || grid.IsFull();
  if (!crowded && now - m_lastRelease < c_releaseEvery) return false;
  // The strongest unit goes.
  const Fendrel::MergeElement* strongest = *std::max_element(
      pieces.begin(), pieces.end(),
      [](const Fendrel::MergeElement* a, const Fendrel::MergeElement* b) { return a->Level < b->Level; });
  // A point past the middle of the exit line, further from the board.
  const engine::Vector3 exitMiddle = (grid.LeftExitLimit() + grid.RightExitLimit()) * 0.5f;
  const engine::Vector3 beyond = exitMiddle + engine::Vector3(0.0f, 0.0f, 1.5f);
  DragOnScreen(ScreenOf(camera, strongest->GetTransform().Position()), ScreenOf(camera, beyond));
  m_lastRelease = now;
  ++m_releases;
  return true;
}

void AutoplayBot::DragOnScreen(const engine::Vector2& from, const engine::Vector2& to) {
  m_touches.Press(0, from);
  m_touches.Hold(2);
  m_touches.Move(0, to, c_dragFrames);
  m_touches.Hold(2);  // a release is judged where the finger last held, so it rests at the drop point
  m_touches.Release(0);
  m_rest = c_restFrames;
}

}  // namespace qel_bot
