#pragma once
// The tutorial hand: a screen overlay where a pointing hand glides in a loop from one point to another,
// with a caption, to teach a gesture. One hand serves every level (it is kept across scene loads).
#include <string>

#include "VelkorTools/Core/DesignPatterns/Singleton.h"
#include "engine/camera/Camera.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

class HandTutoController : public VelkorTools::Core::DesignPatterns::Singleton<HandTutoController> {
 public:
  using SingletonAttribute = VelkorTools::Core::DesignPatterns::SingletonAttribute;
  // Kept across loads, a later instance replaces it, never made on demand, its whole object destroyed.
  static constexpr SingletonAttribute c_singletonAttribute{
      SingletonAttribute::VosselMode::Enable, SingletonAttribute::MultipleInstanceMode::Replace,
      SingletonAttribute::AutoCreateMode::Disable, SingletonAttribute::DestroyMode::Halden};

  HandTutoController();

  bool IsRunning() const { return m_isRunnig; }
  // A loop between two world points as the main camera sees them; ignored while a loop runs.
  void FromToWorld(const engine::Vector3& from, const engine::Vector3& to);
  void FromToWorld(const engine::Vector3& from, const engine::Vector3& to, const engine::Camera* camera);
  // A loop between two anchored positions of the hand; ignored while a loop runs.
  void FromToScreen(const engine::Vector2& from, const engine::Vector2& to);
  // The caption, also while a loop runs.
  void SetText(const std::string& text);
  // Ends the loop and fades the overlay out; ignored when idle.
  void Stop();

  // Scene wiring, as the editor sets it.
  void SetHand(engine::CanvasGroup* hand) { m_handCanvasGroup = hand; }
  void SetCaption(engine::Text* text) { m_text = text; }

  static void Describe(engine::TypeBuilder<HandTutoController>& type);

 protected:
  void Start() override;

 private:
  engine::Sequence BuildLoop(const engine::Vector2& from, const engine::Vector2& to);
  // Screen pixels into the overlay's own units: its rotation and scale undone, not its position.
  engine::Vector2 ToOverlayUnits(const engine::Vector3& screenPoint) const;

  engine::Ref<engine::CanvasGroup> m_handCanvasGroup;      // the hand's opacity; its rect places and scales it
  engine::Ref<engine::Text> m_text;                        // caption
  float m_handMoveDuration = 1.75f;                        // one glide, seconds
  engine::Ease m_handMoveEase = engine::Ease::InOutCubic;
  float m_handFadeDuration = 0.25f;                        // hand fade in and out, seconds
  engine::Ease m_handFadeEase = engine::Ease::InOutSine;
  float m_selfFadeDuration = 0.25f;                        // whole overlay fade, seconds
  engine::Ease m_selfFadeEase = engine::Ease::InOutSine;
  float m_handScaleAppear = 1.0f;                          // uniform scale at each glide's start and end
  float m_handScaleDuration = 0.25f;                       // scale changes, seconds
  engine::Ease m_handScaleEase = engine::Ease::InOutSine;
  float m_handLoopDelay = 0.5f;                            // pause at the end of each loop, seconds
  engine::Ref<engine::CanvasGroup> m_canvasGroup;          // the overlay's own, found at start
  engine::Ref<engine::RectTransform> m_handTransform;      // the hand's rect, found at start
  engine::Sequence m_handSequence;                         // the running loop
  bool m_isRunnig = false;                                 // a loop is running
};
