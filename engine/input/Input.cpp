/*
 * Forwards each static call to the input system of the engine running at that moment, looked up
 * anew every time, so nothing is cached here.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace engine {

InputSystem& Input::System() { return Engine::Current().GetService<InputSystem>(); }

int Input::TouchCount() { return System().TouchCount(); }

// The index is a place in the frame's list, not a finger id: with fingers 3 and 5 listed, index 1
// is finger 5. The touch comes back as a copy, while Touches() hands out the system's own list,
// which may change when the next frame starts.
Touch Input::GetTouch(int index) {
  const std::vector<Touch>& touches = System().Touches();
  if (index < 0 || index >= static_cast<int>(touches.size())) {
    Log::Error("Touch index out of range: " + std::to_string(index));
    return Touch{};
  }
  return touches[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::Touches() { return System().Touches(); }

bool Input::MousePresent() { return System().MousePresent(); }
Vector2 Input::MousePosition() { return System().MousePosition(); }
bool Input::GetMouseButton(int button) { return System().MouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return System().MouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return System().MouseButtonUp(button); }

const std::string& Input::InputString() { return System().InputString(); }

CursorLockMode Input::CursorLock() { return System().CursorLock(); }
void Input::SetCursorLock(CursorLockMode mode) { System().SetCursorLock(mode); }
bool Input::CursorVisible() { return System().CursorVisible(); }
void Input::SetCursorVisible(bool visible) { System().SetCursorVisible(visible); }

}  // namespace engine
