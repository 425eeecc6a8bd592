#pragma once
// The smoothed frame time and rate in the screen's top-left corner, as an immediate-mode label whose size
// follows the screen height.
#include "engine/core/Component.h"

namespace qel_app {

class FrameTimeLabel : public engine::Component {
 protected:
  void Awake() override;
  void Update() override;

 private:
  void Draw() const;

  float m_deltaTime = 0.0f;  // seconds, smoothed
};

}  // namespace qel_app
