#pragma once
// The smoothed frame time and frame rate in the screen's top-left corner, as an immediate-mode label whose
// size follows the screen height. It draws where the immediate-mode pass runs (a window, a screenshot).
#include <string>

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

class FPSDisplay : public engine::Component {
 public:
  // "16.7 ms (60 fps)" for a smoothed time of 1/60 s; a time of 0 shows 0 fps.
  static std::string FrameTimeText(float seconds);

  static void Describe(engine::TypeBuilder<FPSDisplay>& type);

  float deltaTime = 0.0f;  // seconds, smoothed

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Draw() const;
};
