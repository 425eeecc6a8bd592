#pragma once
// Turns finger 0 into board actions: a finger down picks the piece under the finger, held touches steer
// it toward the finger through the physics step, and a finger up snaps it onto its snap target (when it
// touched it during the drag) or tries to merge it with a partner. Keeps the board list, plays haptics and
// raises start-drag, drag, drop, merge, start-snap and end-snap. Where a piece is found and
// where a partner is searched are the subclasses' business. It listens to touches while enabled, and runs
// after the pieces.
//
// Selection states: idle (none) → dragging (StartDrag) → released (a failed merge keeps the selection until
// a subclass clears it or the piece is destroyed) or merged (the merge listener clears it).
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/services/HapticsSdk.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class Collider;
class SceneObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace VelkorTools::TouchInput {
class FingerTouch;
}  // namespace VelkorTools::TouchInput

namespace Fendrel {

class MergeElement;
class SnapTarget;

class DragController : public engine::Component {
 public:
  static constexpr int c_executionOrder = 301;

  enum class EDragMode : int32_t { ORTHOGRAPHIC = 0, PERSPECTIVE = 1 };

  DragController();
  static void Describe(engine::TypeBuilder<DragController>& type);

  // Listeners of the controller's events.
  engine::ListenerHandle AddOnStartDrag(std::function<void(MergeElement*)> callback) {
    return m_onStartDrag.AddListener(std::move(callback));
  }
  engine::ListenerHandle AddOnDrag(std::function<void()> callback) { return m_onDrag.AddListener(std::move(callback)); }
  engine::ListenerHandle AddOnDrop(std::function<void(MergeElement*, MergeElement*)> callback) {
    return m_onDrop.AddListener(std::move(callback));
  }
  engine::ListenerHandle AddOnMerge(std::function<void(MergeElement*)> callback) {
    return m_onMerge.AddListener(std::move(callback));
  }
  engine::ListenerHandle AddOnEndSnapElementListerner(std::function<void(MergeElement*)> callback) {
    return m_onEndSnapElementEvent.AddListener(std::move(callback));
  }
  engine::ListenerHandle AddOnStartSnap(std::function<void(SnapTarget*, MergeElement*)> callback) {
    return m_onStartSnap.AddListener(std::move(callback));
  }
  // The same, for member functions (removable by object and method).
  template <class C>
  void AddOnStartDrag(C* owner, void (C::*method)(MergeElement*)) { m_onStartDrag.AddListener(owner, method); }
  template <class C>
  void AddOnDrag(C* owner, void (C::*method)()) { m_onDrag.AddListener(owner, method); }
  template <class C>
  void AddOnDrop(C* owner, void (C::*method)(MergeElement*, MergeElement*)) { m_onDrop.AddListener(owner, method); }
  template <class C>
  void AddOnMerge(C* owner, void (C::*method)(MergeElement*)) { m_onMerge.AddListener(owner, method); }

  // Puts a piece on the board list (duplicates allowed) and listens once to its merge event.
  void AddMergeElement(MergeElement* mergeElement);
  void InitMergeElements(const std::vector<MergeElement*>& mergeElements);
  // Candidates, last first, whose chain is on the board and whose level another board piece has.
  std::vector<MergeElement*> GetPeerElements(const std::vector<MergeElement*>& elements) const;
  // The selection touched its snap target during this drag (the piece's snap-trigger event).
  void OnTriggerWithSnapTarget(SnapTarget* target);

  // Where the finger's point lies on the ground (y = 0), plus the drag offset. A projection that
  // divides by zero (a camera looking level) logs a warning once and gives the piece's own position, so
  // the piece does not move.
  virtual engine::Vector3 GetDragPosition(MergeElement* mergeElement);

  // The board list; empty before the first piece is added.
  const std::vector<engine::Ref<MergeElement>>& MergeElements() const;
  MergeElement* Selected() const { return m_mergeElementSelected.Get(); }
  engine::Camera* GetCamera() const;
  // For boards built in code: the drag mode follows the camera as if it had been set before the wake.
  void SetCamera(engine::Camera* camera);
  bool IsMovingElement() const { return m_isMovingElement; }
  bool IsMerging() const { return m_isMerging; }
  bool IsSnapTargetTriggered() const { return m_isSnapTargetTriggered; }
  EDragMode DragMode() const { return m_dragMode; }
  const engine::Vector2& CurrentFinger() const { return m_currentFinger; }
  // The twelve edges of a box as debug lines, for looking at a game area.
  static void DrawBounds(const engine::Bounds& bounds, const engine::Color& color);
  const engine::Vector3& DragVelocity() const { return m_dragVelocity; }
  float MergeDuration() const { return m_mergeDuration; }

  // Added to every drag position; the level rewrites its height.
  engine::Vector3 m_dragOffset;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

  virtual void OnMergeElement(MergeElement* itemA, MergeElement* itemB, MergeElement* mergeElement);
  virtual bool StartDrag();
  virtual MergeElement* GetMergeElementAtMousePosition() = 0;
  virtual bool StopDrag();
  virtual bool TryToMerge(MergeElement* mergeElementSelected);
  virtual MergeElement* SearchMergeElement(MergeElement* mergeElement) = 0;

  void ClearSelection() { m_mergeElementSelected.Reset(); }
  void SetMovingElement(bool moving) { m_isMovingElement = moving; }
  void SetMerging(bool merging) { m_isMerging = merging; }
  void RemoveFromMergeElements(const MergeElement* mergeElement);
  void Vibrate(engine::HapticPreset preset) const;
  // The board list, made on first use.
  std::vector<engine::Ref<MergeElement>>& MergeElementList();
  bool HasMergeElementList() const { return m_mergeElements.has_value(); }

  engine::Ref<engine::Camera> m_camera;
  int32_t m_mergeElementLayer = 0;
  float m_raycastMaxDistance = 50.0f;
  bool m_useGameArea = false;
  engine::Ref<engine::Collider> m_gameArea;
  float m_dragIntensity = 10.0f;
  engine::HapticPreset m_startDragVibration = engine::HapticPreset::LightImpact;
  float m_mergeDuration = 0.25f;
  engine::HapticPreset m_mergeVibration = engine::HapticPreset::MediumImpact;
  float m_snapDuration = 0.25f;
  engine::HapticPreset m_snapVibration = engine::HapticPreset::MediumImpact;

  engine::Ref<MergeElement> m_mergeElementSelected;
  engine::Vector3 m_dragVelocity;
  engine::Tween m_startDragTween;
  engine::Ref<engine::SceneObject> m_dragTarget;
  engine::Vector3 m_startDragPosition;
  engine::Vector2 m_currentFinger;

  engine::Event<> m_onDrag;
  engine::Event<MergeElement*, MergeElement*> m_onDrop;
  engine::Event<MergeElement*> m_onMerge;
  engine::Event<MergeElement*> m_onStartDrag;
  engine::Event<MergeElement*> m_onEndSnapElementEvent;
  engine::Event<SnapTarget*, MergeElement*> m_onStartSnap;

 private:
  void OnTouchDown(const VelkorTools::TouchInput::FingerTouch& finger);
  void OnTouchContinue(const VelkorTools::TouchInput::FingerTouch& finger);
  void OnTouchUp(const VelkorTools::TouchInput::FingerTouch& finger);
  // Moves the released piece onto its snap target; the target is deactivated when the move ends.
  void Snap(MergeElement& selected, SnapTarget& target);
  // The projection of the finger onto the ground, or false when it would divide by zero.
  bool ProjectFinger(engine::Vector3& ground) const;

  std::optional<std::vector<engine::Ref<MergeElement>>> m_mergeElements;
  bool m_isMovingElement = false;
  bool m_isMerging = false;
  bool m_isSnapTargetTriggered = false;
  EDragMode m_dragMode = EDragMode::PERSPECTIVE;
  bool m_warnedProjection = false;
};

}  // namespace Fendrel
