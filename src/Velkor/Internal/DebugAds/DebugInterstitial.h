#pragma once
// The preview advertisement screen (template "Debug/DebugInterstitial"): a text saying what it stands for
// and a close button that becomes clickable after the given time.
#include "Velkor/Internal/DebugAds/HideButton.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"

namespace Velkor::Internal::DebugAds {

class DebugInterstitial : public engine::Component {
 public:
  enum class InterstitialDebugType : int32_t { Interstitial = 0, RewardedVideo = 1 };
  static constexpr const char* c_templateName = "Debug/DebugInterstitial";
  static constexpr int c_sortingOrder = 10;

  static void Describe(engine::TypeBuilder<DebugInterstitial>& type);
  DebugInterstitial() { SetFrameCallbacks(0); }

  // Raised with true when closed through the button, false when marked as failed.
  engine::Event<bool> OnInterstitialClosed;

  // Puts the screen above the game, finds its button and text, and sets the close delay.
  void Initialize(float timer, InterstitialDebugType interstitialDebugType);
  void CloseInterstitial();
  void MarkInterstitialAsFail();

  HideButton* GetHideButton() const { return _hideButton.Get(); }
  engine::Text* InterstitialText() const { return _interstitialText.Get(); }

 private:
  engine::Ref<HideButton> _hideButton;
  engine::Ref<engine::Text> _interstitialText;
};

}  // namespace Velkor::Internal::DebugAds
