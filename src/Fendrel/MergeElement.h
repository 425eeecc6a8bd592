#pragma once
// One piece of the merge board: a 1-based level in a merge chain, and a visual child that the chain puts
// into the piece's container. Drag controllers pick pieces up, move them and merge two into one piece of
// the next level, which the dragged piece announces through its merge event (dragged, target, new).
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class Collider;
class SceneObject;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Fendrel {

class MergeElementType;
class SnapTarget;

class MergeElement : public engine::Component {
 public:
  using MergeEvent = engine::Event<MergeElement*, MergeElement*, MergeElement*>;

  MergeElement();
  static void Describe(engine::TypeBuilder<MergeElement>& type);

  // Called once, right after the piece is created: takes the container's scale, drops "(Clone)" from the
  // name, clamps the level into the chain and lets the chain fill the piece.
  virtual void Init(int level, MergeElementType* mergeElementType);
  virtual engine::Vector3 Position() const;
  virtual void StartDrag() = 0;
  virtual void StopDrag() = 0;
  virtual void MovePosition(const engine::Vector3& position) = 0;
  virtual engine::Tween MoveTo(const engine::Vector3& targetPosition, float duration) = 0;
  virtual engine::Tween RotateTo(const engine::Quaternion& targetRotation, float duration) = 0;
  // Shown: raises the display-by-merge event when asked; subclasses animate.
  virtual void Display(bool onDisplayByMerge, float duration);
  virtual void Hide(float duration) = 0;
  // Merges this dragged piece with the target into one piece of the next level.
  virtual void Merge(MergeElement& mergeElement, float duration) = 0;
  virtual void ClampPosition(engine::Camera& camera) = 0;

  // Same chain asset and same level, and not this piece. There is no last-level test.
  bool IsMergeable(const MergeElement* mergeElement) const;

  template <class C>
  void AddOnMergeListerner(C* owner, void (C::*method)(MergeElement*, MergeElement*, MergeElement*)) {
    m_onMergeEvent.AddListener(owner, method);
  }
  template <class C>
  void RemoveOnMergeListerner(C* owner, void (C::*method)(MergeElement*, MergeElement*, MergeElement*)) {
    m_onMergeEvent.RemoveListener(owner, method);
  }
  engine::ListenerHandle AddOnMergeListerner(std::function<void(MergeElement*, MergeElement*, MergeElement*)> callback) {
    return m_onMergeEvent.AddListener(std::move(callback));
  }
  void RemoveOnMergeListerner(engine::ListenerHandle handle) { m_onMergeEvent.RemoveListener(handle); }
  int MergeListenerCount() const { return m_onMergeEvent.ListenerCount(); }

  // Snapping: the target the piece may snap onto, and the event raised when the piece enters it.
  void AddTarget(SnapTarget* target);
  SnapTarget* GetSnapTarget() const;
  template <class C>
  void AddOnTriggerWithSnapTargetListerner(C* owner, void (C::*method)(SnapTarget*)) {
    m_onTriggerWithSnapTargetEvent.AddListener(owner, method);
  }
  engine::ListenerHandle AddOnTriggerWithSnapTargetListerner(std::function<void(SnapTarget*)> callback) {
    return m_onTriggerWithSnapTargetEvent.AddListener(std::move(callback));
  }
  // Raised by the snap target when this piece enters it.
  void OnTriggerWithSnapTarget();
  // Moves and turns the piece onto the target; the snap event is raised when the move ends. Returns the
  // rotation tween.
  engine::Tween SnapToTarget(SnapTarget& snapTarget, float duration);

  // Destroyed, or to be destroyed at the end of this frame (a merged piece): no longer on the board.
  bool IsGone() const;

  // The piece's text form in logs: its name and class.
  std::string ToString() const;

  MergeElementType* GetMergeElementType() const;
  // The child that holds the visual (the piece's own transform when none is set).
  engine::Transform& ElementContainer() const;
  engine::Ease EaseScale() const { return m_easeScale; }
  float BumpScale() const { return m_bumpScale; }
  float TimeCreation() const { return m_timeCreation; }
  engine::SceneObject* Element() const { return m_element.Get(); }
  MergeElement* MergeStavel() const { return m_mergeStavel.Get(); }
  const engine::Vector3& InitialVisualScale() const { return m_initialVisualScale; }

  // Editor settings, for pieces built in code.
  void SetElementContainer(engine::Transform* container);

  // The area that bounds the piece, when the drag controller uses one.
  engine::Ref<engine::Collider> GameArea;
  // 1-based; 0 until Init. Set only by Init.
  int Level = 0;

 protected:
  float HideScale() const { return m_hideScale; }
  void RaiseOnMerge(MergeElement* dragged, MergeElement* target, MergeElement* created) {
    m_onMergeEvent.Invoke(dragged, target, created);
  }
  void RaiseOnDisplayByMerge() { m_onDisplayByMerge.Invoke(); }

  engine::Ref<engine::Transform> m_elementContainer;
  float m_hideScale = 0.5f;
  float m_bumpScale = 1.1f;
  engine::Ease m_easeScale = engine::Ease::Linear;
  engine::Event<> m_onDisplayByMerge;
  engine::Event<> m_onSnapToTarget;
  engine::Ref<MergeElementType> m_mergeElementType;
  engine::Vector3 m_initialVisualScale{1, 1, 1};
  float m_timeCreation = 0.0f;
  engine::Ref<MergeElement> m_mergeStavel;
  engine::Ref<engine::SceneObject> m_element;
  engine::Ref<SnapTarget> m_snapTarget;

 private:
  MergeEvent m_onMergeEvent;
  engine::Event<SnapTarget*> m_onTriggerWithSnapTargetEvent;
};

}  // namespace Fendrel
