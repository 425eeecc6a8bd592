#pragma once
// Keeps its rectangle inside the screen's safe area (notches, rounded corners, gesture bars) and, with
// usingAdsHeight, above the banner advertisement along the bottom edge. The advertisement facade reports
// the banner's height through AdsHeightChanged (0 when it hides). A safe area refits at most once per
// frame, after the frame's updates, and only when something marked it: being enabled, a change of its
// rectangle's size, or a new banner height.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace VelkorTools::Menus::Utils {

class SafeArea : public engine::UiBehaviour {
 public:
  SafeArea();
  static void Describe(engine::TypeBuilder<SafeArea>& type);

  // Stores the banner height (screen pixels) and marks every enabled safe area for a refit.
  static void AdsHeightChanged(float adsHeight);
  static float AdsHeight() { return s_adsHeight; }
  // Raised after each refit of any safe area.
  static engine::Event<>& OnSafeAreaChanged() { return s_onSafeAreaChanged; }
  // Every enabled safe area, in the order they were enabled.
  static const std::vector<engine::Ref<SafeArea>>& SafeAreas() { return s_safeAreas; }
  static void ResetStaticStateForTests();

  bool UsingAdsHeight() const { return usingAdsHeight; }
  void SetUsingAdsHeight(bool value) { usingAdsHeight = value; }
  bool IsRefitMarked() const { return updateRectThisFrame; }

  // The screen's safe area (less the banner when usingAdsHeight) scaled from screen pixels to a
  // rectangle of the reference size; the whole reference while the screen has no size.
  engine::Rect GetRelativeSafeArea(const engine::Vector2& referenceSize) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnRectTransformDimensionsChange() override;
  void LateUpdate() override;

 private:
  // Places the rectangle on the relative safe area of its parent's size. False when it could not.
  bool UpdateRect();

  static inline std::vector<engine::Ref<SafeArea>> s_safeAreas;
  static inline float s_adsHeight = 0.0f;
  static inline engine::Event<> s_onSafeAreaChanged;

  bool destroyed = false;
  bool updateRectThisFrame = false;
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::RectTransform> rectTransformParent;
  bool usingAdsHeight = true;
};

}  // namespace VelkorTools::Menus::Utils
