#pragma once
// The bar widget of a health bar: a slider that eases toward its target value every frame, with a text
// and an appearance (colours, roundness, outline) that the editor applies to its images.
#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

class Progression : public engine::Component {
 public:
  Progression();

  static void Describe(engine::TypeBuilder<Progression>& type);

  // The target, clamped to [0, 1]; with teleport the slider jumps there at once.
  // Inline: every health bar is set every frame.
  void Set(float target, bool teleport) {
    value = std::clamp(target, 0.0f, 1.0f);
    if (teleport) JumpTo(target);
  }
  float Value() const { return value; }
  // The editor's appearance step, run when a field changes with autoAppearance set: colours and
  // roundness of the images, then the outline (a negative width is set to 0 and leaves the outline as is).
  void ApplyAppearance();

  engine::Slider* Slider() const { return slider.Get(); }
  engine::RectTransform* Self() const { return self.Get(); }
  engine::Text* Text() const { return text.Get(); }

  // Parts and appearance, for bars built in code.
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::RectTransform> self;
  engine::Ref<engine::RectTransform> outlineRT;
  engine::Ref<engine::Image> outlineImage;
  engine::Ref<engine::Image> backgroundImage;
  engine::Ref<engine::Image> fillImage;
  engine::Ref<engine::Text> text;
  bool autoAppearance = true;
  engine::Color backgroundColor = engine::Color::White();
  engine::Color fillColor = engine::Color::White();
  float roundness = 0.0f;       // pixels-per-unit multiplier of the sliced fill and background
  engine::Color outlineColor = engine::Color::White();
  float outlineWidth = 0.0f;    // canvas units, never negative
  float speed = 1.0f;           // easing rate toward value
  float value = 1.0f;           // target in [0, 1]

 protected:
  // Eases the slider toward the target.
  void Update() override;

 private:
  // Moves the slider to the target at once.
  void JumpTo(float target);
};
