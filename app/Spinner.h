#pragma once
// Turns its object about the world's up axis at a steady rate (the sample's primitives).
#include "engine/core/Component.h"

namespace qel_app {

class Spinner : public engine::Component {
 public:
  float degreesPerSecond = 30.0f;

 protected:
  void Update() override;
};

}  // namespace qel_app
