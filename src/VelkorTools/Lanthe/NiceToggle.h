#pragma once
// A sliding on/off switch: a knob that glides across a track, a caption, and track and caption colours
// that ease toward the state's look. The template binds its button to Press.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
class RectTransform;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

class NiceToggle : public engine::Component {
 public:
  // The look of one state.
  struct StateSettings {
    std::string text;                                  // caption
    engine::Color textColor = engine::Color::White();  // caption colour
    engine::Color backColor = engine::Color::White();  // track colour
    static void Describe(engine::TypeBuilder<StateSettings>& type);
  };

  NiceToggle();
  static void Describe(engine::TypeBuilder<NiceToggle>& type);

  // Sets the state and shows it at once, without easing.
  void Initialize(bool value);
  // Takes the current state's caption, colours and knob target.
  void Refresh();
  // Puts colours and knob at their targets at once.
  void Teleport();
  // The user's press: flips the state and raises `pressed` with it.
  void Press();

  engine::Ref<engine::Image> centerImage;   // the knob
  engine::Ref<engine::RectTransform> centerRT;
  engine::Ref<engine::Image> backImage;     // the track
  engine::Ref<engine::RectTransform> backRT;
  engine::Ref<engine::Text> text;           // the caption
  StateSettings trueSet;
  StateSettings falseSet;
  float offset = 20.0f;                     // extra travel of the knob beyond the track's inner edge
  std::function<void(bool)> pressed;        // raised with the new state on a press
  bool value = false;
  engine::Color backColor;                  // target colours
  engine::Color textColor;
  float position = 0.0f;                    // target knob x
  float p = 0.0f;                           // eased knob x

 protected:
  void Update() override;

 private:
  // The knob's target x for the current state and widths.
  float TargetPosition() const;
  void SetKnobX(float x);
};
