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

void Canvas::CoverScreen(int screenWidth, int screenHeight) {
  RectTransform& rect = GetRectTransform();
  const float width = static_cast<float>(screenWidth);
  const float height = static_cast<float>(screenHeight);
  const Vector2 center(width * 0.5f, height * 0.5f);
  if (rect.AnchorMin() != Vector2() || rect.AnchorMax() != Vector2()) rect.SetAnchors(Vector2(), Vector2());
  if (rect.Pivot() != Vector2(0.5f, 0.5f)) rect.SetPivot(Vector2(0.5f, 0.5f));
  const Vector2 size(width / m_scaleFactor, height / m_scaleFactor);
  if (rect.SizeDelta() != size) rect.SetSizeDelta(size);
  // See SettledPose: while it holds, the checks below would find everything in place again.
  if (!rect.Parent() && m_settledPose.Holds(rect, screenWidth, screenHeight, m_scaleFactor)) return;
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
}

bool Canvas::SettledPose::Holds(const RectTransform& rect, int width, int height, float scaleFactor) const {
  return known && of == &rect && poseVersion == rect.PoseVersion() && screenWidth == width &&
         screenHeight == height && scaleFactorBits == std::bit_cast<uint32_t>(scaleFactor);
}

void Canvas::SettledPose::Remember(const RectTransform& rect, int width, int height, float scaleFactor) {
  *this = {true, &rect, rect.PoseVersion(), width, height, std::bit_cast<uint32_t>(scaleFactor)};
}

inline Canvas::ObjectLookups Canvas::ScalerAndFirstCanvas() const {
  const Engine& engine = Engine::Current();
  RememberedLookups& l = m_lookups;
  if (l.engine == &engine && l.componentsAdded == engine.ComponentsAdded()) {
    CanvasScaler* scaler = l.hasScaler ? static_cast<CanvasScaler*>(l.scaler.Get()) : nullptr;
    Canvas* first = l.firstCanvas == this ? l.firstCanvas : static_cast<Canvas*>(l.otherFirstCanvas.Get());
    if ((scaler || !l.hasScaler) && first) return {scaler, first};
  }
  CanvasScaler* scaler = GetComponent<CanvasScaler>();
  Canvas* first = GetComponent<Canvas>();
  l.engine = &engine;
  l.componentsAdded = engine.ComponentsAdded();
  l.hasScaler = scaler != nullptr;
  l.scaler = scaler;
  l.firstCanvas = first;
  l.otherFirstCanvas = first == this ? nullptr : first;
  return {scaler, first};
}

void Canvas::FollowScreen() {
  if (!IsActiveAndEnabled() || !IsRootCanvas()) return;
  // The canvas is a root on an active object, which is all the scaler checks before applying. What was
  // checked and the screen size read here still hold for the screen rect unless setting a scale factor
  // ran the canvas's upkeep and whatever that calls: then the canvas checks and reads anew.
  const int width = Screen::Width();
  const int height = Screen::Height();
  const ObjectLookups found = ScalerAndFirstCanvas();
  const bool setScale =
      found.scaler && found.scaler->Enabled() && found.scaler->ApplyToRoot(*found.firstCanvas, width, height);
  if (setScale) {
    ApplyScreenRect();
  } else if (m_renderMode != RenderMode::WorldSpace) {
    CoverScreen(width, height);
  }
}

void Canvas::Awake() {
  UiBehaviour::Awake();
  if (!(m_scaleFactor > 0.0f)) m_scaleFactor = 1.0f;
}

void Canvas::OnEnable() {
  Engine::Current().GetService<UiSystem>().Register(*this);
  ApplyScreenRect();
}

void Canvas::OnDisable() {
  if (UiSystem* ui = Engine::Current().FindService<UiSystem>()) ui->Unregister(*this);
}

}  // namespace engine
