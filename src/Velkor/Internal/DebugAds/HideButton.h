#pragma once
// The close button of a preview advertisement: it fills up over HideTimer seconds of game time and can be
// pressed only once full.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Velkor::Internal::DebugAds {

class HideButton : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<HideButton>& type);

  float HideTimer = 0.0f;  // seconds before the button can be pressed
  engine::Ref<engine::Image> HideImage;
  engine::Event<> OnHideButtonClicked;

  float ElapsedTime() const { return _initialTimer; }
  bool IsClickable() const;

 protected:
  // Takes the button and the image of this object, empties the fill and routes clicks.
  void Awake() override;
  void Update() override;

 private:
  float _initialTimer = 0.0f;  // elapsed seconds
  engine::Ref<engine::Button> _hideButton;
};

}  // namespace Velkor::Internal::DebugAds
