/*
 * Takes a menu between hidden and shown, either at once or through a transition whose end callback
 * completes the change. The animated paths set the in-between state and run the start hooks before
 * Play, then leave the final state, the release of the input block and the end hooks to that
 * callback. With no transition or no manager they fall back to the immediate versions. The four
 * start and end helpers run the virtual hook before the event, so a subclass reacts ahead of the
 * bound listeners.
 */
#include "VelkorTools/Menus/Menu.h"

#include <memory>
#include <utility>

#include "VelkorTools/Menus/Body.h"
#include "VelkorTools/Menus/MenuManager.h"
#include "VelkorTools/Menus/MenuVisibility.h"
#include "VelkorTools/Menus/Transitions/Transition.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace VelkorTools::Menus {

Menu::Menu() { SetFrameCallbacks(0); }

void Menu::Describe(engine::TypeBuilder<Menu>& type) {
  type.Name("VelkorTools.Menus.Menu");
  // Names and numbers repeat the States enum in the header, so a change there has to be made here
  // too.
  type.Enum<States>("States", {{"NotInit", 0}, {"Hidden", 1}, {"Hide", 2}, {"Shown", 3}, {"Show", 4}});
  type.Field("state", &Menu::state).Private();
  type.Field("transitionIn", &Menu::transitionIn).Private().Serialized();
  type.Field("transitionOut", &Menu::transitionOut).Private().Serialized();
  type.Field("showAtInit", &Menu::showAtInit).Private().Serialized();
  type.Field("body", &Menu::body).Private().Serialized();
  type.Field("overrideCanvasGroup", &Menu::overrideCanvasGroup).Private().Serialized();
  type.Field("invisibleMode", &Menu::invisibleMode).Private();
  type.Field("_menuVisibility", &Menu::_menuVisibility).Private();
  type.Field("OnShowStartEvent", &Menu::OnShowStartEvent);
  type.Field("OnShowEndEvent", &Menu::OnShowEndEvent);
  type.Field("OnHideStartEvent", &Menu::OnHideStartEvent);
  type.Field("OnHideEndEvent", &Menu::OnHideEndEvent);
  type.Method("Initialize", &Menu::Initialize);
}

void Menu::Awake() {
  engine::SceneObject& object = GetSceneObject();
  if (!object.GetComponent<engine::Canvas>()) object.AddComponent<engine::Canvas>();
  if (!object.GetComponent<engine::GraphicRaycaster>()) object.AddComponent<engine::GraphicRaycaster>();
  if (!object.GetComponent<engine::CanvasScaler>()) object.AddComponent<engine::CanvasScaler>();
}

void Menu::Initialize() {
  if (showAtInit) {
    // Passing false leaves other menus alone, so several menus marked showAtInit can all be up
    // after registration.
    ShowImmediately(nullptr, false);
    return;
  }
  state = States::Hidden;
  GetSceneObject().SetActive(false);
}

// ---- Showing ----

void Menu::ShowImmediately(Callback callback, bool closeShownMenus) {
  if (closeShownMenus) {
    // A registered menu that is itself shown or showing is in that list too: it gets its hide
    // hooks here and is then shown again below.
    if (MenuManager* manager = MenuManager::Instance()) manager->HideAllMenusImmediately();
  }
  state = States::Shown;
  GetSceneObject().SetActive(true);
  ShowStarted();
  if (callback) callback();
  ShowEnded();
}

void Menu::Show(Callback callback, bool closeShownMenus, Transitions::Transition* transition, bool autoBlock) {
  MenuManager* manager = MenuManager::Instance();
  // Before the state test: a shown menu is hidden here and shown again below.
  if (closeShownMenus && manager) manager->HideAllMenus(nullptr);
  // A show already under way goes on with its own callback; the one passed to this call is not
  // run.
  if (state == States::Show) return;
  if (state == States::Shown) {
    if (callback) callback();
    return;
  }
  if (!transition) transition = transitionIn.Get();
  if (!transition && manager) transition = manager->TransitionIn();
  // A transition runs on the manager: without one the menu shows at once.
  if (!transition || !manager) {
    ShowImmediately(std::move(callback), false);
    return;
  }

  state = States::Show;
  // The start hooks run before the object is activated, while ShowImmediately activates it first,
  // so a hook shared by both paths must not count on an active object.
  ShowStarted();
  GetSceneObject().SetActive(true);
  std::shared_ptr<MenuManager::TransitionBlock> transitionBlock;
  if (autoBlock) transitionBlock = manager->TakeTransitionBlock();

  // The end callback can come after the menu is gone, so it captures a Ref and tests it before use
  // instead of capturing this.
  const engine::Ref<Menu> self(this);
  const engine::Ref<MenuManager> managerRef(manager);
  // Hands the block to the manager: PlayTransition moves it out and stores it beside the routine,
  // so stopping the routine can release it. When autoBlock is false this is null, and the routine
  // is stored without a block.
  manager->m_pendingBlock = transitionBlock;
  transition->Play(*this, [self, transitionBlock, callback = std::move(callback)] {
    Menu* menu = self.Get();
    if (menu) menu->state = States::Shown;
    MenuManager::ReleaseTransitionBlock(transitionBlock);
    if (callback) callback();
    // Looked up a second time because the callback just run may have destroyed the menu.
    if (Menu* shown = self.Get()) shown->ShowEnded();
  });
  // Drops a block that no routine picked up, so it cannot attach itself to a later transition. The
  // manager is tested again because code run inside Play may have destroyed it.
  if (managerRef) managerRef->m_pendingBlock.reset();
}

// ---- Hiding ----

void Menu::HideImmediately(Callback callback) {
  // There is no test of the current state here, unlike in Hide: a menu that is already hidden
  // still runs both hooks and the callback.
  state = States::Hidden;
  GetSceneObject().SetActive(false);
  HideStarted();
  HideEnded();
  if (callback) callback();
}

void Menu::Hide(Callback callback, Transitions::Transition* transition, bool autoBlock) {
  if (state == States::Hide) return;
  // A menu still in NotInit passes both tests and goes through a full hide.
  if (state == States::Hidden) {
    if (callback) callback();
    return;
  }
  MenuManager* manager = MenuManager::Instance();
  if (!transition) transition = transitionOut.Get();
  if (!transition && manager) transition = manager->TransitionOut();
  if (!transition || !manager) {
    HideImmediately(std::move(callback));
    return;
  }

  state = States::Hide;
  HideStarted();
  std::shared_ptr<MenuManager::TransitionBlock> transitionBlock;
  if (autoBlock) transitionBlock = manager->TakeTransitionBlock();

  const engine::Ref<Menu> self(this);
  const engine::Ref<Transitions::Transition> played(transition);
  const engine::Ref<MenuManager> managerRef(manager);
  manager->m_pendingBlock = transitionBlock;
  transition->Play(*this, [self, played, transitionBlock, callback = std::move(callback)] {
    if (Menu* menu = self.Get()) {
      menu->state = States::Hidden;
      // Deactivated before the reset, so the jump back to the start look is not seen.
      menu->GetSceneObject().SetActive(false);
      // Back to the start look for the next show, and the finished routine forgotten.
      if (played) played->SetToFrom(*menu);
    }
    MenuManager::ReleaseTransitionBlock(transitionBlock);
    if (Menu* menu = self.Get()) menu->HideEnded();
    // Runs even when the menu no longer exists, so the count that HideAllMenus keeps still goes
    // down.
    if (callback) callback();
  });
  if (managerRef) managerRef->m_pendingBlock.reset();
}

// ---- Hooks with their events ----

void Menu::ShowStarted() {
  OnShowStart();
  OnShowStartEvent.Invoke();
}

void Menu::ShowEnded() {
  OnShowEnd();
  OnShowEndEvent.Invoke();
}

void Menu::HideStarted() {
  OnHideStart();
  OnHideStartEvent.Invoke();
}

void Menu::HideEnded() {
  OnHideEnd();
  OnHideEndEvent.Invoke();
}

// ---- Parts ----

Body* Menu::GetBody() const { return body.Get(); }

Transitions::Transition* Menu::TransitionIn() const { return transitionIn.Get(); }

Transitions::Transition* Menu::TransitionOut() const { return transitionOut.Get(); }

void Menu::SetTransitionIn(Transitions::Transition* transition) { transitionIn = transition; }

void Menu::SetTransitionOut(Transitions::Transition* transition) { transitionOut = transition; }

void Menu::SetBody(Body* animated) { body = animated; }

void Menu::SetOverrideCanvasGroup(engine::CanvasGroup* group) { overrideCanvasGroup = group; }

void Menu::SetInvisibleMode(bool invisible) {
  invisibleMode = invisible;
  // Just the alpha changes: the menu keeps its state and its object stays active. Without an
  // override group, only the flag is stored.
  if (engine::CanvasGroup* group = overrideCanvasGroup.Get()) group->SetAlpha(invisible ? 0.0f : 1.0f);
}

bool Menu::InInvisibleList() {
  MenuVisibility* visibility = GetMenuVisibility();
  return visibility && visibility->InInvisibleList;
}

MenuVisibility* Menu::GetMenuVisibility() {
  if (!_menuVisibility) _menuVisibility = GetComponent<MenuVisibility>();
  return _menuVisibility.Get();
}

engine::RectTransform& Menu::MenuRect() {
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform())) return *rect;
  return *GetSceneObject().AddComponent<engine::RectTransform>();
}

}  // namespace VelkorTools::Menus
