#pragma once
// A menu manager with traced menus and a transition that ends a given number of frames after it starts:
// shared by the menu tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VelkorTools/Menus/Menu.h"
#include "VelkorTools/Menus/MenuManager.h"
#include "VelkorTools/Menus/Transitions/Transition.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/DataAsset.h"

namespace menu_test {

using VelkorTools::Menus::Menu;
using VelkorTools::Menus::MenuManager;
using VelkorTools::Menus::Transitions::Transition;

inline std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;
  return trace;
}

// Records each hook with whether the menu's object was active at that moment ("+" active, "-" not).
class TracedMenu : public Menu {
 public:
  void TraceEvents() {
    OnShowStartEvent.AddListener([this] { Record("ShowStartEvent"); });
    OnShowEndEvent.AddListener([this] { Record("ShowEndEvent"); });
    OnHideStartEvent.AddListener([this] { Record("HideStartEvent"); });
    OnHideEndEvent.AddListener([this] { Record("HideEndEvent"); });
  }
  void Record(const std::string& what) {
    Trace().push_back(ID() + "." + what + (GetSceneObject().ActiveSelf() ? "+" : "-"));
  }

 protected:
  void OnShowStart() override { Record("ShowStart"); }
  void OnShowEnd() override { Record("ShowEnd"); }
  void OnHideStart() override { Record("HideStart"); }
  void OnHideEnd() override { Record("HideEnd"); }
};

// Ends `frames` frames after Play (0: inside Play). Its start look is traced.
class FramesTransition : public Transition {
 public:
  int frames = 2;

  void Play(Menu& menu, Callback callback) override {
    MenuManager::Instance()->PlayTransition(menu, Run(frames, std::move(callback)));
  }
  void SetToFrom(Menu& menu) override {
    MenuManager::Instance()->StopTransition(menu);
    Trace().push_back(menu.ID() + ".SetToFrom");
  }
  void SetToTo(Menu& menu) override { MenuManager::Instance()->StopTransition(menu); }

 private:
  static engine::Routine Run(int frames, Callback callback) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
    callback();
  }
};

inline Menu::Callback TraceCallback(const std::string& name) {
  return [name] { Trace().push_back(name); };
}

class MenuTest : public ::testing::Test {
 protected:
  MenuTest() {
    MenuManager::ResetStaticStateForTests();
    Trace().clear();
    m_transition = engine::DataAsset::Create<FramesTransition>();
  }
  ~MenuTest() override { MenuManager::ResetStaticStateForTests(); }

  // A child object of `parent` with a traced menu, built before the manager wakes.
  TracedMenu* AddMenu(engine::SceneObject& parent, const std::string& name, bool showAtInit = false) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->GetTransform().SetParent(&parent.GetTransform());
    TracedMenu* menu = object->AddComponent<TracedMenu>();
    menu->SetShowAtInit(showAtInit);
    menu->TraceEvents();
    return menu;
  }

  // A manager over two hidden menus A and B.
  MenuManager* MakeManager() {
    engine::SceneObject* root = engine::SceneObject::Create("Menus");
    m_a = AddMenu(*root, "A");
    m_b = AddMenu(*root, "B");
    return root->AddComponent<MenuManager>();
  }

  bool BlockerActive() const { return MenuManager::Instance()->Blocker()->ActiveSelf(); }

  engine::Engine m_engine;
  engine::LogCapture m_log;
  FramesTransition* m_transition = nullptr;
  TracedMenu* m_a = nullptr;
  TracedMenu* m_b = nullptr;
};

}  // namespace menu_test
