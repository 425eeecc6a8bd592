#pragma once
// A headless engine with a scripted finger source and a live touch handler whose events are written to
// a log of names, in the order they were raised.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VelkorTools/TouchInput/RegisterTypes.h"
#include "VelkorTools/TouchInput/TouchInputHandler.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"

namespace touch_test {

using namespace VelkorTools::TouchInput;

class TouchFixture : public ::testing::Test {
 protected:
  TouchFixture() {
    TouchInputHandler::ResetStaticStateForTests();
    RegisterTypes();
    engine::Screen::SetSize(1000, 2000);
    script = &engine.GetService<engine::InputSystem>().UseScriptedSource();
    settings = engine::DataAsset::Create<TouchManagerSettings>();
  }
  ~TouchFixture() override { TouchInputHandler::ResetStaticStateForTests(); }

  // A handler that polls from its wake, as the game's scene sets it up.
  TouchInputHandler* MakeHandler(bool autoEnabled = true) {
    engine::SceneObject* object = engine::SceneObject::Create("TouchInputHandler");
    object->SetActive(false);
    TouchInputHandler* handler = object->AddComponent<TouchInputHandler>();
    handler->SetSettings(settings);
    handler->SetAutoEnabledOnStart(autoEnabled);
    object->SetActive(true);
    return handler;
  }

  // Logs every finger event of the manager by name.
  void RecordEvents() {
    TouchManager& m = TouchInputHandler::TOUCH_MANAGER();
    auto record = [this](TouchManager::TouchMoveAction& event, const char* name) {
      event.AddListener([this, name](const FingerTouch&) { log.push_back(name); });
    };
    record(m.OnTouchDown, "down");
    record(m.OnTouchHeld, "held");
    record(m.OnTouchUpNoDrag, "upNoDrag");
    record(m.OnTouchUpAfterDrag, "upAfterDrag");
    record(m.OnTap, "tap");
    record(m.OnTouchUp, "up");
    m.onSwipe.AddListener([this](const SwipeInfo&) { log.push_back("swipe"); });
    m.OnMove.AddListener([this](TouchManager::TouchMoveType) { log.push_back("move"); });
  }

  // Steps until the script has played out, and one frame more.
  void Play() {
    while (!script->IsIdle()) engine.Step();
    engine.Step();
  }

  int Count(const std::string& name) const { return static_cast<int>(std::count(log.begin(), log.end(), name)); }

  engine::Engine engine;
  engine::ScriptedInputSource* script = nullptr;
  TouchManagerSettings* settings = nullptr;
  std::vector<std::string> log;
};

}  // namespace touch_test
