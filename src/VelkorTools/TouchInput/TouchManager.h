#pragma once
// Turns the engine's touches into finger events: down, held and up (split into no-drag and after-drag),
// taps, swipes, a one-per-press move-type gesture and, in two-finger mode, pinch and turn deltas. One slot
// per finger id below MaxSimultaneousTouch; the handler calls UpdateTouch once per frame.
//
// One press raises, in order: OnTouchDown, OnNextDown (once), OnTouchHeld every held frame (OnMove at most
// once inside one), then at the release OnTouchUpAfterDrag or OnTouchUpNoDrag, OnTap, OnTouchUp,
// OnNextTap (once), onSwipe and onNextSwipe (once). The one-shot events are cleared before they run, so a
// listener may register again for the next occurrence.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "VelkorTools/TouchInput/FingerTouch.h"
#include "VelkorTools/TouchInput/SwipeInfo.h"
#include "VelkorTools/TouchInput/TouchManagerSettings.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace VelkorTools::TouchInput {

class TouchManager {
 public:
  enum class TouchState : int32_t { NONE = 0, SINGLE = 1, DOUBLE = 2 };
  enum class TouchMoveType : int32_t { None = 0, Up = 1, Down = 2, Right = 3, Left = 4 };

  using TouchMoveAction = engine::Event<const FingerTouch&>;
  using TouchMoveEvent = engine::Event<TouchMoveType>;
  using TwoFingerAction = engine::Event<float>;
  using SwipeAction = engine::Event<const SwipeInfo&>;

  explicit TouchManager(TouchManagerSettings& settings);

  // The per-frame step.
  void UpdateTouch();

  // The zone in fractions of the screen, turned into pixels with the screen size of now.
  void SetRectZone(const engine::Rect& rectZone);
  bool IsTouchInRectZone(const engine::Vector2& position) const;
  void ActivateMoveTypes();
  void DeactivateMoveTypes();
  void SetSensitivity(float sensitivity);
  // The frame's displacement as a speed against the thresholds; horizontal wins, comparisons are strict.
  bool DetectMoveTypes(const engine::Vector2& delta, TouchMoveType& moveType) const;
  bool IsDragRestrictionApply(const engine::Vector2& delta) const;
  void DetectTouchState();

  void OnDown(FingerTouch& finger);
  void OnHeld(FingerTouch& finger);
  void OnUp(FingerTouch& finger);
  void OnPinch(float distance);
  void OnTurn(float angle);

  // A UI element lies under the mouse pointer, or else under touch pointer 0.
  static bool IsPointerOverHalden();

  TouchManagerSettings* Settings() const { return settings.Get(); }
  const engine::Rect& InputRect() const { return m_inputRect; }
  TouchState CurrentTouchState() const { return m_currentTouchState; }
  TouchMoveType LastMoveType() const { return m_lastMoveType; }
  const engine::Vector2& MoveTypeTresholds() const { return m_moveTypeTresholds; }
  const SwipeInfo& Swipe() const { return swipe; }
  // The finger in a slot, or null when the slot is empty or out of range.
  FingerTouch* CurrentFinger(int32_t fingerId) const;

  TouchMoveEvent OnMove;
  TouchMoveAction OnTouchDown;
  TouchMoveAction OnNextDown;
  TouchMoveAction OnTouchHeld;
  TouchMoveAction OnTouchUp;
  TouchMoveAction OnTouchUpNoDrag;
  TouchMoveAction OnTouchUpAfterDrag;
  TouchMoveAction OnTap;
  TouchMoveAction OnNextTap;
  SwipeAction onSwipe;
  SwipeAction onNextSwipe;
  TwoFingerAction OnPinchHeld;
  TwoFingerAction OnTurnHeld;

  // Listeners of all the touch events together (the board and the level subscribe again every level).
  int ListenerCount() const;

 private:
  static TouchState StateForTouchCount(size_t count);
  // Single-finger processing of the frame's touches; stops at a touch outside the zone.
  void ProcessSingleTouches(const std::vector<engine::Touch>& touches);
  void ProcessTwoFingers();
  bool HasSlot(int32_t fingerId) const { return fingerId >= 0 && fingerId < static_cast<int32_t>(currentFinger.size()); }
  static bool IsOverUI(int32_t fingerId);

  engine::Ref<TouchManagerSettings> settings;
  engine::Rect m_inputRect;
  TouchState m_currentTouchState = TouchState::NONE;
  bool oneMoveTypePerTouch = false;
  TouchMoveType m_lastMoveType = TouchMoveType::None;
  engine::Vector2 m_moveTypeTresholds;
  std::vector<engine::Vector2> previousPos;
  SwipeInfo swipe;
  float swipeTimer = 0.0f;
  std::vector<std::shared_ptr<FingerTouch>> currentFinger;
};

}  // namespace VelkorTools::TouchInput
