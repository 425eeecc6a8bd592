#pragma once
// The full-screen backdrop shown while an advertisement runs, a child of the advertisement facade's
// object. Its close button ends the wait for the advertisement's caller.
#include <functional>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::OrvoManager::Advertisements {

class LoadingAdsBackground : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<LoadingAdsBackground>& type);
  LoadingAdsBackground() { SetFrameCallbacks(0); }

  // Shows the backdrop; _callback is the close action of the advertisement that is running.
  void Activate(std::function<void()> _callback);
  void Deactivate();
  // Bound to the close button: the close action (when there is one), then the backdrop hides.
  void ButtonClose();

  bool HasCloseAction() const { return static_cast<bool>(callback); }

 private:
  std::function<void()> callback;
};

}  // namespace VelkorTools::OrvoManager::Advertisements
