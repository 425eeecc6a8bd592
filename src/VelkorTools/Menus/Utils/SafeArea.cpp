/*
 * Fits a rectangle to the screen's safe area in two stages: events only set a mark, and LateUpdate
 * does the fitting, so several changes in one frame cost one refit. Enabled instances share a
 * static list and one banner height, which is how a single AdsHeightChanged call reaches them. A
 * refit scales the safe area into the parent's size, writes the layout values, then raises the
 * shared event.
 */
#include "VelkorTools/Menus/Utils/SafeArea.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::Menus::Utils {

SafeArea::SafeArea() { SetFrameCallbacks(engine::c_callbackAfterUpdate); }

void SafeArea::Describe(engine::TypeBuilder<SafeArea>& type) {
  type.Name("VelkorTools.Menus.Utils.SafeArea").Base<engine::UiBehaviour>();
  type.Field("usingAdsHeight", &SafeArea::usingAdsHeight).Private().Serialized();
}

void SafeArea::AdsHeightChanged(float adsHeight) {
  s_adsHeight = adsHeight;
  for (const engine::Ref<SafeArea>& area : s_safeAreas) {
    if (area) area->updateRectThisFrame = true;
  }
}

void SafeArea::ResetStaticStateForTests() {
  s_safeAreas.clear();
  s_adsHeight = 0.0f;
  s_onSafeAreaChanged.RemoveAllListeners();
}

void SafeArea::OnEnable() {
  s_safeAreas.emplace_back(this);
  updateRectThisFrame = true;
}

void SafeArea::OnDisable() {
  // Entries whose object is gone are removed as well, so dead references do not pile up.
  std::erase_if(s_safeAreas, [this](const engine::Ref<SafeArea>& area) { return area.Get() == this || !area; });
}

void SafeArea::OnDestroy() {
  UiBehaviour::OnDestroy();
  destroyed = true;
}

void SafeArea::OnRectTransformDimensionsChange() {
  UiBehaviour::OnRectTransformDimensionsChange();
  updateRectThisFrame = true;
}

void SafeArea::LateUpdate() {
  if (!updateRectThisFrame) return;
  // A screen without a size has nothing to fit to yet: keep the mark for a later frame.
  if (engine::Screen::Width() <= 0 || engine::Screen::Height() <= 0) return;
  // Cleared before the refit, so a mark set while the layout is written survives to a later frame.
  // A failed refit does not restore it.
  updateRectThisFrame = false;
  if (!UpdateRect()) return;
  s_onSafeAreaChanged.Invoke();
}

bool SafeArea::UpdateRect() {
  if (destroyed) return false;
  // Looked up on first use, and again once either reference is empty.
  if (!rectTransform || !rectTransformParent) {
    rectTransform = &GetRectTransform();
    rectTransformParent = rectTransform->ParentRect();
  }
  if (!rectTransformParent) {
    engine::Log::Error("SafeArea on " + GetSceneObject().Name() + " has no parent rectangle to fit inside", this);
    return false;
  }
  const engine::Vector2 parentSize = rectTransformParent->Size();
  const engine::Rect relative = GetRelativeSafeArea(parentSize);
  // Both corners are set, so the result does not depend on the pivot: the lower-left corner sits at
  // (R.x, R.y) from its anchor and the size differs from the parent's by the safe area's.
  const engine::Vector2 offsetMin{relative.x, relative.y};
  const engine::Vector2 sizeDelta{relative.width - parentSize.x, relative.height - parentSize.y};
  engine::RectTransform& rect = *rectTransform;
  const engine::Vector2 pivot = rect.Pivot();
  // The anchored position belongs to the pivot, so the pivot's share of the size difference is
  // added. With offsetMin.y 100, sizeDelta.y -200 and pivot 0.5 it is 100 - 100 = 0.
  const engine::Vector2 anchored{offsetMin.x + sizeDelta.x * pivot.x, offsetMin.y + sizeDelta.y * pivot.y};
  rect.SetLayoutValues(rect.AnchorMin(), rect.AnchorMax(), anchored, sizeDelta);
  return true;
}

engine::Rect SafeArea::GetRelativeSafeArea(const engine::Vector2& referenceSize) const {
  const float width = static_cast<float>(engine::Screen::Width());
  const float height = static_cast<float>(engine::Screen::Height());
  if (width <= 0.0f || height <= 0.0f) return engine::Rect(engine::Vector2::Zero(), referenceSize);
  engine::Rect area = engine::Screen::SafeArea();
  if (usingAdsHeight) {
    // The height shrinks by as much as y rises, so the top edge stays put: y 0 and height 2000
    // with a banner of 150 become 150 and 1850.
    area.height -= s_adsHeight;
    area.y += s_adsHeight;
  }
  return engine::Rect(referenceSize.x * area.x / width, referenceSize.y * area.y / height,
                      referenceSize.x * area.width / width, referenceSize.y * area.height / height);
}

}  // namespace VelkorTools::Menus::Utils
