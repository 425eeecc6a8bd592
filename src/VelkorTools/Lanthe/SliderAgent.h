#pragma once
// A slider over a tagged range: the user's moves edit the member; every frame the slider follows the
// member's value without editing it, so merely showing a member changes nothing.
#include "VelkorTools/Lanthe/Agent.h"

namespace engine {
class Slider;
}  // namespace engine

namespace VelkorTools::Lanthe {

class SliderAgent : public Agent {
 public:
  static void Describe(engine::TypeBuilder<SliderAgent>& type);

  void Load(float min, float max);
  void Tick() override;
  // Bound in the template to the slider's pointer down and up.
  void PointerDown() { pointed = true; }
  void PointerUp() { pointed = false; }

  engine::Ref<engine::Text> currentText, minText, maxText;
  engine::Ref<engine::Slider> slider;
  engine::Vector2 range;  // (min, max)
  bool pointed = false;   // the user holds the slider

 private:
  void OnSliderMoved(float position);
  void ShowValue();
};

}  // namespace VelkorTools::Lanthe
