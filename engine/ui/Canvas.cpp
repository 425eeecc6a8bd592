#include "engine/ui/Canvas.h"

#include <bit>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::SetRenderMode(RenderMode mode) {
  m_renderMode = mode;
  ApplyScreenRect();
}

void Canvas::SetScaleFactor(float factor) {
  if (!(factor > 0.0f)) {
    Log::Warning("A canvas scale factor must be positive; got " + std::to_string(factor), this);
    return;
  }
  m_scaleFactor = factor;
  ApplyScreenRect();
}

Canvas* Canvas::FindFor(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->ParentObject()) {
    if (Canvas* canvas = UiBehaviour::FindEnabled<Canvas>(*o, c_uiRoleCanvas)) return canvas;
  }
  return nullptr;
}

Canvas* Canvas::ParentCanvas() const {
  const SceneObject* parent = GetSceneObject().ParentObject();
  return parent ? FindFor(*parent) : nullptr;
}

bool Canvas::IsRootCanvas() const {
  // An object without a parent has no canvas above it (the usual case: asked for every canvas twice a frame).
  if (!GetTransform().Parent()) return true;
  return ParentCanvas() == nullptr;
}

Canvas& Canvas::RootCanvas() {
  Canvas* canvas = this;
  while (Canvas* parent = canvas->ParentCanvas()) canvas = parent;
  return *canvas;
}

int Canvas::EffectiveSortingOrder() const {
  if (HasOwnSortOrder()) return m_sortingOrder;
  return ParentCanvas()->EffectiveSortingOrder();
}

RenderMode Canvas::EffectiveRenderMode() const {
  const Canvas* canvas = this;
  while (const Canvas* parent = canvas->ParentCanvas()) canvas = parent;
  return canvas->m_renderMode;
}

void Canvas::ApplyScreenRect() {
  if (!IsActiveAndEnabled() || m_renderMode == RenderMode::WorldSpace || !IsRootCanvas()) return;
  CoverScreen(Screen::Width(), Screen::Height());
}

bool Canvas::CoverScreen(int screenWidth, int screenHeight) {
  RectTransform& rect = GetRectTransform();
  const float width = static_cast<float>(screenWidth);
  const float height = static_cast<float>(screenHeight);
  const Vector2 center(width * 0.5f, height * 0.5f);
  const bool reanchor = rect.AnchorMin() != Vector2() || rect.AnchorMax() != Vector2();
  if (reanchor) rect.SetAnchors(Vector2(), Vector2());
  const bool repivot = rect.Pivot() != Vector2(0.5f, 0.5f);
  if (repivot) rect.SetPivot(Vector2(0.5f, 0.5f));
  const Vector2 size(width / m_scaleFactor, height / m_scaleFactor);
  const bool resize = rect.SizeDelta() != size;
  if (resize) rect.SetSizeDelta(size);
  const bool setLayout = reanchor || repivot || resize;
  // See SettledPose: while it holds, the checks below would find everything in place again.
  if (!rect.Parent() && m_settledPose.Holds(rect, screenWidth, screenHeight, m_scaleFactor)) return setLayout;
  // A transform without a parent has its local pose as its world pose.
  const Quaternion rotation = rect.Parent() ? rect.Rotation() : rect.LocalRotation();
  const bool rotate = rotation != Quaternion::Identity();
  if (rotate) rect.SetRotation(Quaternion::Identity());
  const Transform* parent = rect.Parent();
  const Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
  auto divide = [](float a, float b) { return b == 0.0f ? a : a / b; };
  const Vector3 scale(divide(m_scaleFactor, parentScale.x), divide(m_scaleFactor, parentScale.y),
                      divide(m_scaleFactor, parentScale.z));
  const bool rescale = rect.LocalScale() != scale;
  if (rescale) rect.SetLocalScale(scale);
  const Vector3 position(center.x, center.y, 0.0f);
  const Vector3 worldPosition = rect.Parent() ? rect.Position() : rect.LocalPosition();
  const bool move = !Vector3::Approximately(worldPosition, position, 1e-3f);
  if (move) rect.SetPosition(position);
  if (!rect.Parent() && !rotate && !rescale && !move) {
    m_settledPose.Remember(rect, screenWidth, screenHeight, m_scaleFactor);
  } else {
    m_settledPose = {};
  }
  return setLayout || rotate || rescale || move;
}

bool Canvas::SettledPose::Holds(const RectTransform& rect, int width, int height, float scaleFactor) const {
  return known && of == &rect && poseVersion == rect.PoseVersion() && screenWidth == width &&
         screenHeight == height && scaleFactorBits == std::bit_cast<uint32_t>(scaleFactor);
}

void Canvas::SettledPose::Remember(const RectTransform& rect, int width, int height, float scaleFactor) {
  *this = {true, &rect, rect.PoseVersion(), width, height, std::bit_cast<uint32_t>(scaleFactor)};
}

namespace {
uint32_t BitsOf(float value) { return std::bit_cast<uint32_t>(value); }
uint64_t BitsOf(const Vector2& value) { return std::bit_cast<uint64_t>(value); }
}  // namespace

inline bool Canvas::SettledUpkeep::StillHolds(const Canvas& canvas) const {
  Engine& current = Engine::Current();
  const Transform& transform = canvas.GetTransform();
  if (engine != &current || componentsAdded != current.ComponentsAdded() || rect != &transform ||
      poseVersion != transform.PoseVersion() || screenWidth != current.ScreenInfo().width ||
      screenHeight != current.ScreenInfo().height) {
    return false;
  }
  if (hasScaler) {
    const auto* found = static_cast<const CanvasScaler*>(scaler.Get());
    if (!found || scalerEnabled != found->Enabled() || !found->HasSettings(scalerSettings)) return false;
  }
  // The same transform, with no component added since it was a rect: it still is one.
  const auto& r = static_cast<const RectTransform&>(transform);
  return renderMode == canvas.m_renderMode && scaleFactorBits == BitsOf(canvas.m_scaleFactor) &&
         referencePixelsPerUnitBits == BitsOf(canvas.m_referencePixelsPerUnit) &&
         anchorMinBits == BitsOf(r.AnchorMin()) && anchorMaxBits == BitsOf(r.AnchorMax()) &&
         pivotBits == BitsOf(r.Pivot()) && sizeDeltaBits == BitsOf(r.SizeDelta());
}

void Canvas::SettledUpkeep::Remember(const Canvas& canvas, const CanvasScaler* found, int width, int height) {
  const Engine& current = Engine::Current();
  const auto& r = static_cast<const RectTransform&>(canvas.GetTransform());
  engine = &current;
  componentsAdded = current.ComponentsAdded();
  rect = &r;
  poseVersion = r.PoseVersion();
  screenWidth = width;
  screenHeight = height;
  hasScaler = found != nullptr;
  scaler = const_cast<CanvasScaler*>(found);
  scalerEnabled = found && found->Enabled();
  scalerSettings = found ? found->CurrentSettings() : CanvasScaler::Settings{};
  renderMode = canvas.m_renderMode;
  scaleFactorBits = BitsOf(canvas.m_scaleFactor);
  referencePixelsPerUnitBits = BitsOf(canvas.m_referencePixelsPerUnit);
  anchorMinBits = BitsOf(r.AnchorMin());
  anchorMaxBits = BitsOf(r.AnchorMax());
  pivotBits = BitsOf(r.Pivot());
  sizeDeltaBits = BitsOf(r.SizeDelta());
}

bool Canvas::ApplyScalerAndCoverScreen(const ObjectLookups& found, int screenWidth, int screenHeight) {
  // The canvas is a root on an active object, which is all the scaler checks before applying. What was
  // checked and the screen size read here still hold for the screen rect unless setting a scale factor
  // ran the canvas's upkeep and whatever that calls: then the canvas checks and reads anew.
  const bool setScale = found.scaler && found.scaler->Enabled() &&
                        found.scaler->ApplyToRoot(*found.firstCanvas, screenWidth, screenHeight);
  if (setScale) {
    ApplyScreenRect();
    return true;
  }
  return m_renderMode != RenderMode::WorldSpace && CoverScreen(screenWidth, screenHeight);
}

void Canvas::FollowScreen() {
  if (!IsActiveAndEnabled()) return;
  // See SettledUpkeep. The root check can wait: a canvas that is no longer a root has no upkeep, and the
  // upkeep the memo skips would set nothing, so either way nothing is done.
  if (m_settledUpkeep.engine && m_settledUpkeep.StillHolds(*this)) return;
  if (!IsRootCanvas()) return;
  FollowScreenAnew();
}

void Canvas::FollowScreenEach(std::span<Canvas* const> canvases) {
  for (Canvas* canvas : canvases) canvas->FollowScreen();
}

void Canvas::FollowScreenAnew() {
  const int width = Screen::Width();
  const int height = Screen::Height();
  const ObjectLookups found{GetComponent<CanvasScaler>(), GetComponent<Canvas>()};
  if (found.firstCanvas != this || !RectTransform::Of(&GetTransform())) {
    m_settledUpkeep = {};
    ApplyScalerAndCoverScreen(found, width, height);
    return;
  }
  SettledUpkeep before;
  before.Remember(*this, found.scaler, width, height);
  const bool setSomething = ApplyScalerAndCoverScreen(found, width, height);
  // Setting nothing ran no callback, so what was found still lives. The scaler also writes its pixels per
  // unit into the canvas every time: that set nothing when the inputs read again are the same.
  if (setSomething || !before.StillHolds(*this)) before = {};
  m_settledUpkeep = before;
}

void Canvas::Awake() {
  UiBehaviour::Awake();
  if (!(m_scaleFactor > 0.0f)) m_scaleFactor = 1.0f;
}

void Canvas::OnEnable() {
  Engine::Current().GetService<UiSystem>().Register(*this);
  ApplyScreenRect();
}

void Canvas::OnTransformParentChanged() {
  m_settledUpkeep = {};  // the chain above the rect is another (see SettledUpkeep)
  ApplyScreenRect();
}

void Canvas::OnDisable() {
  if (UiSystem* ui = Engine::Current().FindService<UiSystem>()) ui->Unregister(*this);
}

}  // namespace engine
