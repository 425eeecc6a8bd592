/*
 * Maps slider positions in 0..1 onto a numeric range and back. A move by the user is scaled into
 * the range and goes out through Edit; in the other direction Tick turns the current value into a
 * position, unless the slider is held. Load has to run first, since it sets the range both
 * directions use.
 */
#include "VelkorTools/Lanthe/SliderAgent.h"

#include "engine/math/Mathf.h"
#include "engine/reflect/NumberText.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace VelkorTools::Lanthe {

void SliderAgent::Describe(engine::TypeBuilder<SliderAgent>& type) {
  type.Name("VelkorTools.Lanthe.SliderAgent");
  type.Base<Agent>();
  type.Field("currentText", &SliderAgent::currentText);
  type.Field("minText", &SliderAgent::minText);
  type.Field("maxText", &SliderAgent::maxText);
  type.Field("slider", &SliderAgent::slider);
  type.Field("range", &SliderAgent::range).NonSerialized();
  type.Field("pointed", &SliderAgent::pointed).NonSerialized();
  type.Method("PointerDown", &SliderAgent::PointerDown);
  type.Method("PointerUp", &SliderAgent::PointerUp);
}

void SliderAgent::Load(float min, float max) {
  Agent::Load();
  range = engine::Vector2(min, max);
  if (engine::Slider* s = slider.Get()) {
    s->SetValueWithoutNotify(0.0f);
    // Loading again replaces the listener, so one move does not edit twice.
    s->OnValueChanged().RemoveAllListeners();
    s->OnValueChanged().AddListener([this](float position) { OnSliderMoved(position); }, this);
  }
  if (minText) minText->SetText(engine::ShortestText(min));
  if (maxText) maxText->SetText(engine::ShortestText(max));
}

void SliderAgent::OnSliderMoved(float position) {
  // In a range of 10 to 20, position 0.25 gives 10 + 10 * 0.25 = 12.5.
  Edit(engine::Value(range.x + (range.y - range.x) * position));
  ShowValue();
}

void SliderAgent::ShowValue() {
  if (currentText) currentText->SetText(Value().ToString());
}

void SliderAgent::Tick() {
  if (Valid() && !pointed && slider) {
    const engine::Value current = Value();
    const std::optional<engine::Value> asFloat = current.ConvertTo(engine::ValueKind::Float);
    // Equal ends would divide by zero, so the handle then stays where it is. In 10..20 a value of
    // 25 gives 1.5, clamped to 1, while the text still shows the value itself.
    if (asFloat && range.y != range.x) {
      const float position = (asFloat->AsFloat() - range.x) / (range.y - range.x);
      slider->SetValueWithoutNotify(engine::Mathf::Clamp01(position));
    }
    ShowValue();
  }
  Agent::Tick();
}

}  // namespace VelkorTools::Lanthe
