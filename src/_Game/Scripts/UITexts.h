#pragma once
// The pool of text labels over world objects: each owner asks for its label every frame (Show), which
// places it at the owner's screen point with the owner's text.
#include <string>

#include "_Game/Scripts/OverlayPlacement.h"
#include "_Game/Scripts/Pool.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

class UITexts : public Pool {
 public:
  class UIText final : public Pool::Entity {
   public:
    // Shows or hides the text's object.
    void Activate(bool isActive) override;

    engine::Ref<engine::Image> background;   // the first image on the label or below it
    engine::Ref<engine::Text> tmp;           // the label's text
    engine::Ref<engine::RectTransform> self;  // the label's rectangle
    OverlayPlacement::RememberedScreenPoint placement;  // where the owner's point fell last time
  };

  static void Describe(engine::TypeBuilder<UITexts>& type);

  // The label of the owner `instanceID` at world point `position`, or null when the point is behind the
  // main camera or off screen, when there is no main camera, or when labels can't be made.
  UIText* Show(const engine::Vector3& position, const std::string& textValue, engine::InstanceId instanceID);

 private:
  UIText* Get(engine::InstanceId id);
  UIText* Create();
};
