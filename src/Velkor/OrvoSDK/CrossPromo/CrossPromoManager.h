#pragma once
// The cross-promotion SDK's public side, on the SDK root. The SDK is not part of this build: once
// enabled it adds the internal component, and every call is forwarded to it and does nothing.
#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"

namespace Velkor::OrvoSDK::CrossPromo {

class CrossPromoManager : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CrossPromoManager>& type);
  CrossPromoManager() { SetFrameCallbacks(0); }

  static engine::Vector2 DefaultSquarePosition() { return {400.0f, 600.0f}; }

  // The callbacks are never called: there is no SDK to answer.
  void Initialize(std::function<void()> /*onDone*/) {}
  void ShowInterstitial(std::function<void()> /*onInterstitialClosed*/) {}
  void ShowGdpr(std::function<void()> /*onGdprClosed*/) {}
  void RequestSquare() {}
  void HideSquare() {}
  void ShowSquare();
  void ShowSquare(float /*x*/, float /*y*/) {}
  void ShowSquare(const engine::Vector2& /*position*/) {}
  void ShowSquare(const engine::Vector2& /*position*/, const engine::Vector3& /*scale*/) {}
  void ShowSquare(const engine::Vector2& /*position*/, const engine::Vector3& /*scale*/, float /*rotation*/) {}
  bool GetGdprValue() const;
  bool CheckGdprCountry() const;

 protected:
  void OnEnable() override;
};

}  // namespace Velkor::OrvoSDK::CrossPromo
