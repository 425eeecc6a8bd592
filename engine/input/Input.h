#pragma once
// Static access to the running engine's input (see InputSystem): touches, the mouse, typed text and the
// cursor lock, as every component reads them during the frame.
#include <string>
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/input/Touch.h"

namespace engine {

class InputSystem;

class Input {
 public:
  static InputSystem& System();

  static int TouchCount();
  // The touch at index (0 to TouchCount() - 1); a default touch, with an error logged, when out of range.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& Touches();

  static bool MousePresent();
  static Vector2 MousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  static const std::string& InputString();

  static CursorLockMode CursorLock();
  static void SetCursorLock(CursorLockMode mode);
  static bool CursorVisible();
  static void SetCursorVisible(bool visible);
};

}  // namespace engine
