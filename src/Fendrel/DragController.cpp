/*
 * Steers one board piece with finger 0 and turns its release into a snap, a merge or a plain drop.
 * Held touches turn the gap between the piece and the projected finger into m_dragVelocity, which
 * FixedUpdate applies at the physics rate. StartDrag and StopDrag open and close a drag through
 * the shared selection and moving flag, using the piece and partner lookups that subclasses
 * supply. After a started merge both stay set until the merge listener's side clears them.
 */
#include "Fendrel/DragController.h"

#include <cmath>

#include "Fendrel/MergeElement.h"
#include "Fendrel/MergeElement3D.h"
#include "Fendrel/SnapTarget.h"
#include "VelkorTools/TouchInput/ScriptOrder.h"
#include "VelkorTools/TouchInput/TouchInputHandler.h"
#include "VelkorTools/VibrationManager/VibrationManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/DebugLines.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"

namespace Fendrel {

using VelkorTools::TouchInput::FingerTouch;
using VelkorTools::TouchInput::TouchInputHandler;

namespace {

// The projection as debug lines: the drop from the start to the ground, the ground to the result, and
// back to the start.
void DrawProjection(const engine::Vector3& start, const engine::Vector3& result) {
  const engine::Vector3 below(start.x, 0.0f, start.z);
  engine::DebugLines::DrawLine(start, below, engine::Color::Green());
  engine::DebugLines::DrawLine(below, result, engine::Color::Yellow());
  engine::DebugLines::DrawLine(result, start, engine::Color::Blue());
}

}  // namespace

DragController::DragController() { SetFrameCallbacks(engine::c_callbackPhysicsStep); }

void DragController::Describe(engine::TypeBuilder<DragController>& type) {
  using D = DragController;
  // The order 301 repeats c_executionOrder in the class, so the two must change together.
  type.Name("Fendrel.DragController").Abstract().With(std::make_shared<VelkorTools::TouchInput::ScriptOrder>(301));
  type.Enum<EDragMode>("EDragMode", {{"ORTHOGRAPHIC", 0}, {"PERSPECTIVE", 1}});
  type.Field("m_camera", &D::m_camera).Protected().Serialized();
  type.Field("m_mergeElementLayer", &D::m_mergeElementLayer).Protected().Serialized();
  type.Field("m_raycastMaxDistance", &D::m_raycastMaxDistance).Protected().Serialized();
  type.Field("m_useGameArea", &D::m_useGameArea).Protected().Serialized();
  type.Field("m_gameArea", &D::m_gameArea).Protected().Serialized();
  type.Field("m_dragOffset", &D::m_dragOffset);
  type.Field("m_dragIntensity", &D::m_dragIntensity).Protected().Serialized();
  type.Field("m_startDragVibration", &D::m_startDragVibration).Protected().Serialized();
  type.Field("m_mergeDuration", &D::m_mergeDuration).Protected().Serialized();
  type.Field("m_mergeVibration", &D::m_mergeVibration).Protected().Serialized();
  type.Field("m_snapDuration", &D::m_snapDuration).Protected().Serialized();
  type.Field("m_snapVibration", &D::m_snapVibration).Protected().Serialized();
  type.Field("m_mergeElementSelected", &D::m_mergeElementSelected).Protected();
  type.Field("m_dragVelocity", &D::m_dragVelocity).Protected();
  type.Field("m_dragTarget", &D::m_dragTarget).Protected();
  type.Field("m_startDragPosition", &D::m_startDragPosition).Protected();
  type.Field("m_currentFinger", &D::m_currentFinger).Protected();
}

// Picks the projection formula once; no camera counts as perspective. A camera that changes its
// projection later is not noticed until SetCamera runs.
void DragController::Awake() {
  const engine::Camera* camera = m_camera.Get();
  m_dragMode = camera && camera->Orthographic() ? EDragMode::ORTHOGRAPHIC : EDragMode::PERSPECTIVE;
}

// The drag target lives in the controller's own scene, so it goes when the level's scene unloads even
// though a level starts before its scene is the active one.
void DragController::Start() {
  engine::SceneObject* target = engine::SceneObject::Create("DragTarget");
  engine::Scene* scene = GetSceneObject().GetScene();
  if (scene && scene != target->GetScene()) engine::SceneManager::MoveObjectToScene(*target, *scene);
  m_dragTarget = target;
}

void DragController::OnEnable() {
  VelkorTools::TouchInput::TouchManager& touches = TouchInputHandler::TOUCH_MANAGER();
  touches.OnTouchDown.AddListener(this, &DragController::OnTouchDown);
  touches.OnTouchHeld.AddListener(this, &DragController::OnTouchContinue);
  touches.OnTouchUp.AddListener(this, &DragController::OnTouchUp);
}

void DragController::OnDisable() {
  VelkorTools::TouchInput::TouchManager* touches = TouchInputHandler::FindTouchManager();
  if (!touches) return;
  touches->OnTouchDown.RemoveListener(this, &DragController::OnTouchDown);
  touches->OnTouchHeld.RemoveListener(this, &DragController::OnTouchContinue);
  touches->OnTouchUp.RemoveListener(this, &DragController::OnTouchUp);
}

// Applies the last velocity a held touch stored, so several physics steps may share it. With the
// default intensity 10, a piece 1 unit from its goal gets speed 10, and a step of 0.02 s moves it
// 0.2 units. The next touch measures the smaller gap, so the piece eases in instead of jumping.
void DragController::FixedUpdate() {
  MergeElement* selected = m_mergeElementSelected.Get();
  if (!m_isMovingElement || !selected) return;
  const engine::Vector3 target = selected->Position() + m_dragVelocity * engine::Time::FixedDeltaTime();
  if (engine::SceneObject* dragTarget = m_dragTarget.Get()) dragTarget->GetTransform().SetPosition(target);
  selected->MovePosition(target);
}

void DragController::OnTouchDown(const FingerTouch& finger) {
  if (finger.id != 0) return;
  // Stored before StartDrag, because the projection works from m_currentFinger, as does the grid's
  // piece lookup.
  m_currentFinger = finger.current;
  StartDrag();
}

void DragController::OnTouchContinue(const FingerTouch& finger) {
  MergeElement* selected = m_mergeElementSelected.Get();
  if (finger.id != 0 || m_isMerging || !m_isMovingElement || !selected) return;
  m_currentFinger = finger.current;
  m_dragVelocity = (GetDragPosition(selected) - selected->Position()) * m_dragIntensity;
  // The velocity is stored first, so listeners read the new value. With intensity 10 the limit of
  // 0.1 means a gap of more than 0.01 units; a resting piece raises nothing.
  if (m_dragVelocity.Magnitude() > 0.1f) m_onDrag.Invoke();
}

void DragController::OnTouchUp(const FingerTouch& finger) {
  if (finger.id != 0) return;
  m_currentFinger = finger.current;
  StopDrag();
}

// Returns false and changes nothing when the component is disabled, a piece is still selected, a
// move is still open or no piece is found. The selection and moving checks also keep a new drag
// out while a merge finishes.
bool DragController::StartDrag() {
  if (!Enabled() || m_mergeElementSelected.Get() || m_isMovingElement) return false;
  MergeElement* piece = GetMergeElementAtMousePosition();
  if (!piece) return false;
  m_mergeElementSelected = piece;
  Vibrate(m_startDragVibration);
  // Listeners run with the selection already set but IsMovingElement() still false, as the flag
  // goes up at the end of this method.
  m_onStartDrag.Invoke(piece);
  // A contact remembered from the previous drag would make this release snap, so the flag is
  // cleared before the piece can report a new one.
  m_isSnapTargetTriggered = false;
  if (piece->GetSnapTarget()) piece->AddOnTriggerWithSnapTargetListerner(this, &DragController::OnTriggerWithSnapTarget);
  if (engine::SceneObject* dragTarget = m_dragTarget.Get()) dragTarget->GetTransform().SetPosition(GetDragPosition(piece));
  m_isMovingElement = true;
  return true;
}

// Tries the snap first, then the merge. True means that a selected piece was released, not that it
// merged. While a merge runs it returns false and leaves the selection and the moving flag to the
// end of that merge.
bool DragController::StopDrag() {
  m_startDragTween.Kill();
  m_startDragTween = engine::Tween();
  if (m_isMerging) return false;
  MergeElement* selected = m_mergeElementSelected.Get();
  if (!selected) {
    m_isMovingElement = false;
    return false;
  }
  // A target destroyed since the piece touched it leaves nothing to snap onto: the release merges instead.
  if (SnapTarget* target = selected->GetSnapTarget(); m_isSnapTargetTriggered && target) {
    Snap(*selected, *target);
    // Only the moving flag goes down; the selection stays on the snapped piece, so StartDrag
    // refuses until it is cleared or the piece is gone.
    m_isMovingElement = false;
    return true;
  }
  // After a started merge the moving flag stays up, which keeps StartDrag closed until the merge
  // listener's side lowers it.
  if (TryToMerge(selected)) return true;
  m_isMovingElement = false;
  return true;
}

void DragController::Snap(MergeElement& selected, SnapTarget& target) {
  // The objects may be destroyed before the tween ends, so the callback holds Refs and looks them
  // up again. Without the controller nothing happens; without the target only its deactivation is
  // skipped; a lost piece reaches the listeners as null.
  const engine::Ref<DragController> self(this);
  const engine::Ref<MergeElement> piece(&selected);
  const engine::Ref<SnapTarget> snapTarget(&target);
  selected.SnapToTarget(target, m_snapDuration).OnComplete([self, piece, snapTarget] {
    DragController* controller = self.Get();
    if (!controller) return;
    controller->Vibrate(controller->m_snapVibration);
    if (SnapTarget* reached = snapTarget.Get()) reached->SetActive(false);
    controller->m_onEndSnapElementEvent.Invoke(piece.Get());
  });
  m_onStartSnap.Invoke(&target, &selected);
}

void DragController::OnTriggerWithSnapTarget(SnapTarget* /*target*/) { m_isSnapTargetTriggered = true; }

// The drop event is raised whether or not a partner was found, with null in its place on a miss.
// True only says that a merge was started; OnMergeElement handles its result.
bool DragController::TryToMerge(MergeElement* mergeElementSelected) {
  MergeElement* found = SearchMergeElement(mergeElementSelected);
  MergeElement* selected = m_mergeElementSelected.Get();
  m_onDrop.Invoke(selected, found);
  if (!found || !selected) return false;
  m_onMerge.Invoke(selected);
  selected->Merge(*found, m_mergeDuration);
  Vibrate(m_mergeVibration);
  return true;
}

void DragController::OnMergeElement(MergeElement* itemA, MergeElement* itemB, MergeElement* mergeElement) {
  m_mergeElementSelected.Reset();
  m_isMovingElement = false;
  auto text = [](const MergeElement* piece) { return piece ? piece->ToString() : std::string("null"); };
  engine::Log::Info("OnMergeElement " + text(itemA) + " | " + text(itemB) + " | " + text(mergeElement), this);
  if (!mergeElement) return;
  if (m_useGameArea && m_gameArea.Get()) mergeElement->GameArea = m_gameArea;
  mergeElement->AddOnMergeListerner(this, &DragController::OnMergeElement);
}

void DragController::AddMergeElement(MergeElement* mergeElement) {
  if (!mergeElement) return;
  std::vector<engine::Ref<MergeElement>>& board = MergeElementList();
  if (m_useGameArea && m_gameArea.Get()) mergeElement->GameArea = m_gameArea;
  engine::Log::Info("AddMergeElement " + mergeElement->ToString(), this);
  // Removing first keeps one listener per piece when it is added again, as happens when a dragged
  // piece returns to a cell; a second one would handle the same merge twice. The method is
  // virtual, so a subclass's override is what runs.
  mergeElement->RemoveOnMergeListerner(this, &DragController::OnMergeElement);
  mergeElement->AddOnMergeListerner(this, &DragController::OnMergeElement);
  board.push_back(mergeElement);
}

void DragController::InitMergeElements(const std::vector<MergeElement*>& mergeElements) {
  // Makes the list even when no pieces are passed, so HasMergeElementList() tells an empty board
  // from one that was never set up.
  MergeElementList();
  for (MergeElement* piece : mergeElements) AddMergeElement(piece);
}

// Different pieces may meet the two conditions: for a candidate of chain A at level 2, a board
// with A at level 1 and B at level 2 is enough. A candidate that is itself on the board counts for
// the chain but not for the level.
std::vector<MergeElement*> DragController::GetPeerElements(const std::vector<MergeElement*>& elements) const {
  std::vector<MergeElement*> peers;
  const std::vector<engine::Ref<MergeElement>>& board = MergeElements();
  for (size_t i = elements.size(); i-- > 0;) {
    MergeElement* candidate = elements[i];
    if (!candidate) continue;
    bool chainOnBoard = false;
    bool levelOnBoard = false;
    for (size_t j = board.size(); j-- > 0;) {
      const MergeElement* piece = board[j].Get();
      if (!piece || piece->IsGone()) continue;
      if (piece->GetMergeElementType() == candidate->GetMergeElementType()) chainOnBoard = true;
      if (piece != candidate && piece->Level == candidate->Level) levelOnBoard = true;
    }
    if (chainOnBoard && levelOnBoard) peers.push_back(candidate);
  }
  return peers;
}

engine::Vector3 DragController::GetDragPosition(MergeElement* mergeElement) {
  engine::Vector3 ground;
  if (ProjectFinger(ground)) return ground + m_dragOffset;
  if (!m_warnedProjection) {
    m_warnedProjection = true;
    engine::Log::Warning("DragController: the finger can't be projected onto the ground with this camera; the piece stays", this);
  }
  // With the piece's own position as the goal, OnTouchContinue gets a velocity of zero. The drag
  // offset is left out, as it would push the piece along.
  return mergeElement ? mergeElement->Position() : GetTransform().Position();
}

bool DragController::ProjectFinger(engine::Vector3& ground) const {
  const engine::Camera* camera = m_camera.Get();
  if (!camera) return false;
  if (m_dragMode == EDragMode::ORTHOGRAPHIC) {
    // Where a view ray leaving V along +z, pitched down by the camera's angle, meets y = 0.
    const engine::Vector3 v = camera->ScreenToWorldPoint(engine::Vector3(m_currentFinger.x, m_currentFinger.y, 0.0f));
    // The ray drops by v.y while it moves v.y / tan(pitch) along z. From v = (1, 10, -5) with a
    // pitch of 45 degrees the tangent is 1, so the ground point is (1, 0, 5). A level camera has
    // tangent 0 and never reaches the ground.
    const float tangent = std::tan(camera->GetTransform().EulerAngles().x * engine::Mathf::Deg2Rad);
    if (tangent == 0.0f || !std::isfinite(tangent)) return false;
    ground = engine::Vector3(v.x, 0.0f, v.z + v.y / tangent);
    DrawProjection(v, ground);
    return true;
  }
  const engine::Vector3 p = camera->ScreenPointToRay(m_currentFinger).origin;
  // The direction runs from the camera through the ray's origin, so equal points give length 0 and
  // no result. The drop to y = 0 gives z: p = (0, 10, 0) and d = (0, -1, 1) lead to 0 - 10 * 1 /
  // -1 = 10.
  const engine::Vector3 d = p - camera->GetTransform().Position();
  const float length = d.Magnitude();
  if (d.y == 0.0f || length == 0.0f) return false;
  const engine::Vector3 g(p.x, 0.0f, p.z - p.y * d.z / d.y);
  ground = engine::Vector3(p.x + d.x * (g - p).Magnitude() / length, 0.0f, g.z);
  DrawProjection(p, ground);
  return true;
}

const std::vector<engine::Ref<MergeElement>>& DragController::MergeElements() const {
  static const std::vector<engine::Ref<MergeElement>> none;
  return m_mergeElements ? *m_mergeElements : none;
}

std::vector<engine::Ref<MergeElement>>& DragController::MergeElementList() {
  if (!m_mergeElements) m_mergeElements.emplace();
  return *m_mergeElements;
}

// Takes off only the first match, so a piece added twice stays listed once. It returns right after
// the erase because the iterator is no longer valid.
void DragController::RemoveFromMergeElements(const MergeElement* mergeElement) {
  if (!m_mergeElements) return;
  for (auto it = m_mergeElements->begin(); it != m_mergeElements->end(); ++it) {
    if (it->Get() == mergeElement) {
      m_mergeElements->erase(it);
      return;
    }
  }
}

void DragController::DrawBounds(const engine::Bounds& bounds, const engine::Color& color) {
  const engine::Vector3 lo = bounds.Min(), hi = bounds.Max();
  auto corner = [&](int i) { return engine::Vector3(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z); };
  // Corners are numbered by their bits (x 1, y 2, z 4): an edge joins two corners one bit apart.
  for (int i = 0; i < 8; ++i) {
    for (const int bit : {1, 2, 4}) {
      // Going only from a cleared bit to a set one draws each edge once: 8 corners times 3 bits,
      // halved, is 12. Corner 1 goes to 3 and 5, while its edge to 0 comes from corner 0.
      if (!(i & bit)) engine::DebugLines::DrawLine(corner(i), corner(i | bit), color);
    }
  }
}

engine::Camera* DragController::GetCamera() const { return m_camera.Get(); }

void DragController::SetCamera(engine::Camera* camera) {
  m_camera = camera;
  m_dragMode = camera && camera->Orthographic() ? EDragMode::ORTHOGRAPHIC : EDragMode::PERSPECTIVE;
}

void DragController::Vibrate(engine::HapticPreset preset) const {
  if (auto* vibration = VelkorTools::VibrationManager::VibrationManager::Instance()) vibration->Vibrate(preset);
}

}  // namespace Fendrel
