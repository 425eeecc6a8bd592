/*
 * Counts game time towards HideTimer and drives the button and its fill image from that count.
 * Awake must run first, since it finds both components and forwards clicks to OnHideButtonClicked.
 */
#include "Velkor/Internal/DebugAds/HideButton.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Velkor::Internal::DebugAds {

void HideButton::Describe(engine::TypeBuilder<HideButton>& type) {
  type.Name("Velkor.Internal.DebugAds.HideButton");
  type.Field("HideTimer", &HideButton::HideTimer);
  type.Field("_initialTimer", &HideButton::_initialTimer).Private();
  type.Field("HideImage", &HideButton::HideImage);
  type.Field("_hideButton", &HideButton::_hideButton).Private();
}

void HideButton::Awake() {
  _hideButton = GetComponent<engine::Button>();
  HideImage = GetComponent<engine::Image>();
  _initialTimer = 0.0f;
  if (engine::Image* image = HideImage.Get()) image->SetFillAmount(0.0f);
  if (engine::Button* button = _hideButton.Get()) {
    button->OnClick().AddListener([this] { OnHideButtonClicked.Invoke(); }, this);
  }
}

bool HideButton::IsClickable() const { return _initialTimer >= HideTimer; }

void HideButton::Update() {
  // Tested before the frame's time is added, so the button opens one update after the count is
  // full. With HideTimer 1 and frames of 0.5 seconds, two updates bring the count to 1 and the
  // third enables the button.
  const bool clickable = IsClickable();
  if (engine::Button* button = _hideButton.Get()) button->SetInteractable(clickable);
  if (clickable) return;
  _initialTimer += engine::Time::DeltaTime();
  if (engine::Image* image = HideImage.Get()) image->SetFillAmount(HideTimer > 0.0f ? _initialTimer / HideTimer : 1.0f);
}

}  // namespace Velkor::Internal::DebugAds
