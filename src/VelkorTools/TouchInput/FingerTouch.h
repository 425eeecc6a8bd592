#pragma once
// One finger, from its press to its release. The touch manager creates it at the press and hands the same
// object to every listener for the life of the press.
#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace VelkorTools::TouchInput {

class FingerTouch {
 public:
  static void Describe(engine::TypeBuilder<FingerTouch>& type);

  // Movement since the previous processed frame.
  engine::Vector2 delta() const { return current - previous; }
  // Movement since the press.
  engine::Vector2 diff() const { return current - start; }

  int32_t id = 0;            // the engine's finger id, also the slot index
  engine::Vector2 current;   // position in the frame being processed
  engine::Vector2 previous;  // position in the previous processed frame
  engine::Vector2 start;     // where the finger was pressed
  float holdDuration = 0.0f; // seconds held, summed from frame times
  bool isOverUI = false;     // a UI element lies under this pointer
};

}  // namespace VelkorTools::TouchInput
