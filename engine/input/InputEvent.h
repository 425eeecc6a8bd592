#pragma once
// One raw input happening, as an input source reports it between two frames. The input system turns the
// events into the frame's touches, pointer state and typed text.
#include <string>

#include "engine/math/Vector2.h"

namespace engine {

struct InputEvent {
  enum class Kind {
    FingerDown,       // id = finger, position
    FingerMove,       // id = finger, position
    FingerUp,         // id = finger, position
    FingerCancel,     // id = finger; the system took the touch away (no release)
    MouseMove,        // position
    MouseButtonDown,  // id = button (0 left, 1 right, 2 middle)
    MouseButtonUp,    // id = button
    Text,             // text typed: UTF-8, with '\b' for backspace and '\n' for return
  };

  Kind kind = Kind::FingerDown;
  int id = 0;
  Vector2 position;
  std::string text;

  static InputEvent Finger(Kind kind, int fingerId, const Vector2& position) { return {kind, fingerId, position, {}}; }
  static InputEvent Mouse(Kind kind, int button, const Vector2& position) { return {kind, button, position, {}}; }
  static InputEvent Typed(const std::string& text) { return {Kind::Text, 0, {}, text}; }
};

}  // namespace engine
