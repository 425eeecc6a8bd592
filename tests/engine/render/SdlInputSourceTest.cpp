// The window's input: the mouse as finger 0 with its phases, touch fingers, text and focus, fed through
// the input system as components see it.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/RenderFixture.h"
#include "engine/platform/SdlLibrary.h"

namespace engine::test {
namespace {

// Builds a press or release at a position in window points, counted from the top left. Unset
// fields are zero, including windowID, so a test that goes through a real window fills that in
// itself.
SDL_Event MouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// The relative motion fields stay zero, so the deltas seen by the tests have to come from
// comparing successive positions.
SDL_Event MouseMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives touch positions as fractions of the window from 0 to 1, with y growing downwards,
// unlike the point coordinates of the mouse events.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

class SdlInputSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto owned = std::make_unique<SdlInputSource>();
    // The input system takes ownership below, so this plain pointer is kept for feeding events. It
    // must not be used after the source has been replaced.
    source = owned.get();
    // A window of 50 x 80 points drawn at 100 x 160 pixels.
    source->SetWindowSize(50, 80, 100, 160);
    engine.GetService<InputSystem>().SetSource(std::move(owned));
  }

  // Looks the finger up afresh on each call, because its state changes with every step. The result
  // is null when finger 0 is not down.
  const Touch* Finger0() { return engine.GetService<InputSystem>().FindTouch(0); }

  Engine engine;
  SdlInputSource* source = nullptr;
};

TEST_F(SdlInputSourceTest, LeftButtonIsFingerZeroThroughItsPhasesInScreenPixels) {
  // HandleEvent only hands the event to the source. Components see the touch after the next Step,
  // so each phase below is checked one step after its event.
  source->HandleEvent(MouseButton(true, 10, 20));
  engine.Step();
  ASSERT_TRUE(Finger0());
  EXPECT_EQ(Finger0()->phase, TouchPhase::Began);
  // x is 10 x 2 = 20. The y of 20 points becomes 40 pixels from the top, and 160 - 1 - 40 = 119
  // from the bottom.
  EXPECT_EQ(Finger0()->position, Vector2(20, 119));  // doubled, and counted up from the bottom row
  engine.Step();
  EXPECT_EQ(Finger0()->phase, TouchPhase::Stationary);
  source->HandleEvent(MouseMotion(15, 20));
  engine.Step();
  EXPECT_EQ(Finger0()->phase, TouchPhase::Moved);
  // The mouse moved 5 points, from 10 to 15, which is 10 pixels at this scale.
  EXPECT_EQ(Finger0()->deltaPosition, Vector2(10, 0));
  source->HandleEvent(MouseButton(false, 15, 20));
  engine.Step();
  EXPECT_EQ(Finger0()->phase, TouchPhase::Ended);
  engine.Step();
  // Ended lasts for one frame, and then the finger is gone.
  EXPECT_EQ(Finger0(), nullptr);
  EXPECT_TRUE(Input::MousePresent());
  // The pointer outlives the finger and keeps its last position, 15 x 2 = 30 across.
  EXPECT_EQ(Input::MousePosition(), Vector2(30, 119));
}

TEST_F(SdlInputSourceTest, OtherButtonsAndMotionWithoutAPressOnlyPoint) {
  source->HandleEvent(MouseMotion(5, 5));
  source->HandleEvent(MouseButton(true, 5, 5, SDL_BUTTON_RIGHT));
  engine.Step();
  EXPECT_EQ(Input::TouchCount(), 0);
  // The engine numbers the right button 1, while SDL's own constant for it is 3, so the source has
  // to translate.
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(SdlInputSourceTest, TouchFingersTakeTheLowestFreeIds) {
  source->HandleEvent(Finger(SDL_FINGERDOWN, 900, 0.5f, 0.5f));
  source->HandleEvent(Finger(SDL_FINGERDOWN, 901, 0.25f, 0.0f));
  engine.Step();
  ASSERT_EQ(Input::TouchCount(), 2);
  const Touch* first = engine.GetService<InputSystem>().FindTouch(0);
  const Touch* second = engine.GetService<InputSystem>().FindTouch(1);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->position, Vector2(50, 80));
  // The fraction is scaled by the full height, so the top edge is 160 - 0 = 160. The mouse
  // conversion subtracts one more, and the same edge would give 159 there.
  EXPECT_EQ(second->position, Vector2(25, 160));  // the top edge
  // A mouse press while a touch holds finger 0 makes no finger.
  source->HandleEvent(MouseButton(true, 1, 1));
  source->HandleEvent(Finger(SDL_FINGERUP, 900, 0.5f, 0.5f));
  engine.Step();
  EXPECT_EQ(engine.GetService<InputSystem>().FindTouch(0)->phase, TouchPhase::Ended);
  // This extra step retires the ended finger. Its id can be given out again only after the Ended
  // phase has been seen.
  engine.Step();
  // SDL's id 902 maps to 0 and not 2, because 901 still holds 1 and the lowest free id wins.
  source->HandleEvent(Finger(SDL_FINGERDOWN, 902, 0.1f, 0.1f));  // finger 0 is free again
  engine.Step();
  EXPECT_EQ(engine.GetService<InputSystem>().FindTouch(0)->phase, TouchPhase::Began);
}

TEST_F(SdlInputSourceTest, LosingFocusCancelsHeldFingers) {
  source->HandleEvent(MouseButton(true, 10, 10));
  engine.Step();
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  source->HandleEvent(focus);
  engine.Step();
  ASSERT_TRUE(Finger0());
  // A held finger ends as Canceled and not Ended, so that components can tell an interrupted press
  // from a real release.
  EXPECT_EQ(Finger0()->phase, TouchPhase::Canceled);
  // The release that comes later belongs to no finger.
  source->HandleEvent(MouseButton(false, 10, 10));
  engine.Step();
  engine.Step();
  EXPECT_EQ(Finger0(), nullptr);
}

TEST_F(SdlInputSourceTest, TextAndEditingKeysArriveAsTypedText) {
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::snprintf(text.text.text, sizeof(text.text.text), "hé");
  SDL_Event back{};
  back.type = SDL_KEYDOWN;
  back.key.keysym.sym = SDLK_BACKSPACE;
  source->HandleEvent(text);
  source->HandleEvent(back);
  engine.Step();
  // Backspace arrives as a character after the text and does not delete the é. Whoever reads the
  // string applies it.
  EXPECT_EQ(Input::InputString(), "hé\b");
}

class WindowInputTest : public RenderFixture {};

TEST_F(WindowInputTest, EventsPushedToTheWindowReachTheTouchesOfTheSameFrame) {
  // Makes the window the source of input, so events travel through SDL's queue instead of being
  // handed over directly as in the tests above.
  engine.GetService<WindowSystem>().UseAsInputSource();
  const SdlFunctions& sdl = SdlLibrary::Functions();
  SDL_Event press = MouseButton(true, 4, 4);
  // The event carries the id of the real window, so that it is matched to the one under test.
  press.button.windowID = sdl.GetWindowID(engine.GetService<WindowSystem>().GetWindow()->Handle());
  ASSERT_EQ(sdl.PushEvent(&press), 1);
  engine.Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // This window has one pixel per point, so x stays 4 and y becomes 160 - 1 - 4 = 155.
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(4, c_height - 1 - 4));
}

TEST_F(WindowInputTest, QuitEventRequestsQuitAndFocusFollowsTheWindow) {
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SdlLibrary::Functions().PushEvent(&focus);
  engine.Step();
  EXPECT_FALSE(Application::IsFocused());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SdlLibrary::Functions().PushEvent(&quit);
  // A pushed event takes effect when the frame pumps the queue, so the quit is visible only after
  // this step.
  engine.Step();
  EXPECT_TRUE(engine.HasQuit());
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

TEST_F(WindowInputTest, ResizingTheWindowResizesTheScreenItsSafeAreaAndTheFrame) {
  SdlLibrary::Functions().SetWindowSize(engine.GetService<WindowSystem>().GetWindow()->Handle(), 60, 90);
  // One frame has to be enough: the new size must be picked up before drawing, or the captured
  // frame would still measure 96 x 160.
  const auto frame = Frame();
  EXPECT_EQ(Screen::Width(), 60);
  EXPECT_EQ(Screen::Height(), 90);
  EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 60, 90));
  EXPECT_EQ(frame->Width(), 60);
  EXPECT_EQ(frame->Height(), 90);
}

}  // namespace
}  // namespace engine::test
