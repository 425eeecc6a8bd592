#pragma once
// Minus and plus buttons that move a number by a step; an integer moves by the step rounded.
#include "VelkorTools/Lanthe/Agent.h"

namespace VelkorTools::Lanthe {

class CounterAgent : public Agent {
 public:
  static void Describe(engine::TypeBuilder<CounterAgent>& type);

  void Load(float newStep);
  void Tick() override;
  void Decrement() { Move(-step); }
  void Increment() { Move(step); }

  engine::Ref<engine::Button> backwardButton, forwardButton;
  engine::Ref<engine::Text> backwardText, forwardText, currentText;
  float step = 0.0f;

 private:
  void Move(float delta);
  void ShowValue();
};

}  // namespace VelkorTools::Lanthe
