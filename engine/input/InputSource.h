#pragma once
// Where raw input comes from: the window (SDL) or a script. The input system polls its source once at the
// start of every frame, so every component sees the same touches during a frame.
#include <cstdint>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

enum class CursorLockMode { None, Locked, Confined };

class InputSource {
 public:
  virtual ~InputSource() = default;

  // Appends, in the order they happened, the events since the previous poll. `frame` is the frame about to run.
  virtual void Poll(int64_t frame, std::vector<InputEvent>& events) = 0;

  // Whether a mouse exists (a window has one; a script has one only when it moves it).
  virtual bool MousePresent() const { return false; }
  // Asks the platform to lock, confine or free the cursor; a source without a cursor ignores it.
  virtual void ApplyCursorLock(CursorLockMode /*mode*/, bool /*visible*/) {}
};

}  // namespace engine
