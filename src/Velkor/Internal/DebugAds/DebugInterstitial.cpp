/*
 * Fills in the preview screen and reports how it ended. Initialize hands the delay to the button
 * and listens for its click, which leads through CloseInterstitial to OnInterstitialClosed.
 * Closing only raises that event: the screen is neither hidden nor destroyed here.
 */
#include "Velkor/Internal/DebugAds/DebugInterstitial.h"

#include <string>

#include "Velkor/Internal/DebugAds/HideButton.h"
#include "engine/reflect/NumberText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Velkor::Internal::DebugAds {
namespace {

// Built once from the full delay, so the number shown does not count down.
std::string ScreenText(float timer, DebugInterstitial::InterstitialDebugType type) {
  const std::string seconds = engine::ShortestText(timer);
  if (type == DebugInterstitial::InterstitialDebugType::RewardedVideo) {
    return "This is a rewarded video debug UI for Editor Preview Purpose \n Hide Timer : " + seconds + "s";
  }
  return "This is an interstitial debug UI for Editor Preview Purpose\n Hide Timer : " + seconds + "s";
}

}  // namespace

void DebugInterstitial::Describe(engine::TypeBuilder<DebugInterstitial>& type) {
  type.Name("Velkor.Internal.DebugAds.DebugInterstitial");
  type.Field("_hideButton", &DebugInterstitial::_hideButton).Private();
  type.Field("_interstitialText", &DebugInterstitial::_interstitialText).Private();
  // These numbers repeat the enum's values in the header, so the two must change together.
  type.Enum<InterstitialDebugType>("InterstitialDebugType", {{"Interstitial", 0}, {"RewardedVideo", 1}});
}

void DebugInterstitial::Initialize(float timer, InterstitialDebugType interstitialDebugType) {
  if (engine::Canvas* canvas = GetComponent<engine::Canvas>()) canvas->SetSortingOrder(c_sortingOrder);
  _hideButton = GetComponentInChildren<HideButton>(true);
  _interstitialText = GetComponentInChildren<engine::Text>(true);
  if (HideButton* button = _hideButton.Get()) {
    // Each call of Initialize adds another listener, so it belongs once to each screen.
    button->OnHideButtonClicked.AddListener([this] { CloseInterstitial(); }, this);
    // HideButton reads HideTimer on every update and its Awake resets only the elapsed time, so
    // the delay holds whether Awake runs before or after this.
    button->HideTimer = timer;
  }
  if (engine::Text* text = _interstitialText.Get()) text->SetText(ScreenText(timer, interstitialDebugType));
}

// The delay is not checked here; it only holds back the button, so code calling this directly
// closes at once.
void DebugInterstitial::CloseInterstitial() { OnInterstitialClosed.Invoke(true); }

void DebugInterstitial::MarkInterstitialAsFail() { OnInterstitialClosed.Invoke(false); }

}  // namespace Velkor::Internal::DebugAds
