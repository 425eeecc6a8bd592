#pragma once
// Sets one parameter of the first animation controller on the menu's object or its active descendants,
// then waits `duration` seconds of game time (even when there is no controller) and completes.
#include <cstdint>
#include <string>

#include "VelkorTools/Menus/Transitions/Transition.h"

namespace VelkorTools::Menus::Transitions {

class Animator : public Transition {
 public:
  enum class ParameterTypes : int32_t { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

  static void Describe(engine::TypeBuilder<Animator>& type);

  void Play(Menu& menu, Callback callback) override;
  void SetToFrom(Menu& menu) override { StopRunning(menu); }
  void SetToTo(Menu& menu) override { StopRunning(menu); }

  float duration = 0.25f;  // seconds
  ParameterTypes parameterType = ParameterTypes::Trigger;
  std::string parameterName;
  float parameterValueFloat = 0.0f;
  int parameterValueInt = 0;
  bool parameterValueBool = true;

 private:
  void SetParameter(Menu& menu) const;
};

}  // namespace VelkorTools::Menus::Transitions
