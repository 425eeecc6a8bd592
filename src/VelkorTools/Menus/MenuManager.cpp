/*
 * Keeps the registered menus by name and in order, hides them together, counts input blocks and
 * tracks one transition routine per menu. Waking registers the child menus before the blocker is
 * built, so their Initialize calls run while the blocker reference is still empty. An animated
 * show or hide takes a block and leaves it in m_pendingBlock, from where PlayTransition moves it
 * next to the routine's handle. The transition's end and StopTransition share that block, and the
 * first of them to release it lowers the count.
 */
#include "VelkorTools/Menus/MenuManager.h"

#include "VelkorTools/Menus/Transitions/Transition.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace VelkorTools::Menus {

MenuManager::MenuManager() { SetFrameCallbacks(0); }

void MenuManager::Awake() {
  Singleton::Awake();
  RegisterChildMenus();
  CreateBlocker();
}

void MenuManager::RegisterChildMenus() {
  for (Menu* menu : GetComponentsInChildren<Menu>(true)) AddMenu(*menu);
}

void MenuManager::CreateBlocker() {
  engine::SceneObject* object = engine::SceneObject::Create("Blocker");
  engine::Canvas* canvas = object->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(c_blockerSortingOrder);
  object->AddComponent<engine::GraphicRaycaster>();
  // Transparent, yet a raycast target: it takes every touch while active.
  engine::Image* image = object->AddComponent<engine::Image>();
  image->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
  image->SetRaycastTarget(true);
  object->GetTransform().SetParent(&GetTransform(), false);
  object->SetActive(false);
  blocker = object;
}

// ---- Registry ----

void MenuManager::AddMenu(Menu& menu) {
  if (menusInDictionnary.count(menu.ID()) > 0) {
    // Menu names under one manager must be unique; a second one is left out rather than breaking the wake.
    engine::Log::Error("A menu named " + menu.ID() + " is already registered; this one is skipped", &menu);
    return;
  }
  // The menu is in both registries and in position before Initialize, so hooks run by a menu shown
  // at registration can already look it up.
  menusInDictionnary[menu.ID()] = &menu;
  menusInList.emplace_back(&menu);
  menu.MenuRect().SetAnchoredPosition({0.0f, 0.0f});
  menu.Initialize();
}

void MenuManager::RemoveMenu(Menu& menu) {
  // Only the registry entries go: the menu is not hidden, and a transition it is running is not
  // stopped.
  menusInDictionnary.erase(menu.ID());
  for (auto it = menusInList.begin(); it != menusInList.end(); ++it) {
    if (it->Get() == &menu) {
      menusInList.erase(it);
      return;
    }
  }
}

Menu* MenuManager::GetMenu(const std::string& name) const {
  const auto it = menusInDictionnary.find(name);
  // An entry can outlive its menu, so an empty reference counts as not found.
  if (it == menusInDictionnary.end() || !it->second) {
    engine::Log::Error("Unable to find menu " + name + "!", this);
    return nullptr;
  }
  return it->second.Get();
}

std::vector<Menu*> MenuManager::DisplayedMenus() const {
  std::vector<Menu*> menus;
  for (const engine::Ref<Menu>& menu : menusInList) {
    if (menu && menu->IsDisplayed()) menus.push_back(menu.Get());
  }
  return menus;
}

std::vector<Menu*> MenuManager::ShownOrAlmostMenus() const {
  std::vector<Menu*> menus;
  for (const engine::Ref<Menu>& menu : menusInList) {
    if (menu && menu->IsShownOrAlmost()) menus.push_back(menu.Get());
  }
  return menus;
}

std::vector<Menu*> MenuManager::HiddenOrAlmostMenus() const {
  std::vector<Menu*> menus;
  for (const engine::Ref<Menu>& menu : menusInList) {
    if (menu && menu->IsHiddenOrAlmost()) menus.push_back(menu.Get());
  }
  return menus;
}

Transitions::Transition* MenuManager::TransitionIn() const { return transitionIn.Get(); }

Transitions::Transition* MenuManager::TransitionOut() const { return transitionOut.Get(); }

void MenuManager::SetTransitionIn(Transitions::Transition* transition) { transitionIn = transition; }

void MenuManager::SetTransitionOut(Transitions::Transition* transition) { transitionOut = transition; }

void MenuManager::HideAllMenusImmediately() {
  // The list is built before the first hide, so the state changes made in the loop do not affect
  // which menus are visited.
  for (Menu* menu : ShownOrAlmostMenus()) menu->HideImmediately(nullptr);
}

void MenuManager::HideAllMenus(Callback callback) {
  const std::vector<Menu*> menus = ShownOrAlmostMenus();
  // Every copy of oneHidden shares this counter and callback. With three menus it goes 3, 2, 1, 0,
  // and only the last step runs the callback. It is set before the first Hide because a menu
  // without a transition calls back at once.
  auto remaining = std::make_shared<int>(static_cast<int>(menus.size()));
  auto pending = std::make_shared<Callback>(std::move(callback));
  const Callback oneHidden = [remaining, pending] {
    --*remaining;
    if (*remaining > 0 || !*pending) return;
    // The callback is moved out and cleared before it runs, so nothing it sets off can run it a
    // second time.
    const Callback done = std::move(*pending);
    *pending = nullptr;
    done();
  };
  // Hiding one menu runs hooks that may destroy another, so the loop holds references and tests
  // each one at its turn.
  std::vector<engine::Ref<Menu>> targets(menus.begin(), menus.end());
  for (const engine::Ref<Menu>& menu : targets) {
    if (menu) menu->Hide(oneHidden, nullptr, true);
  }
}

void MenuManager::SetInvisibleMode(bool invisible) {
  if (invisible == _invisibleMode) return;
  _invisibleMode = invisible;
  for (const engine::Ref<Menu>& menu : menusInList) {
    if (menu && menu->InInvisibleList()) menu->SetInvisibleMode(invisible);
  }
}

// ---- Blocking ----

void MenuManager::Block() {
  // Blocks nest: after two calls the count is 2, one Unblock(false) leaves it at 1 with the
  // blocker still on, and a second switches it off.
  ++block;
  if (blocker) blocker->SetActive(true);
}

void MenuManager::Unblock(bool force) {
  --block;
  if (block > 0 && !force) return;
  // Resets the count both ways: a forced call drops 3 to 0, and a call with nothing outstanding
  // comes back from -1 to 0, so the next Block starts from 1 again.
  block = 0;
  if (blocker) blocker->SetActive(false);
}

std::shared_ptr<MenuManager::TransitionBlock> MenuManager::TakeTransitionBlock() {
  Block();
  return std::make_shared<TransitionBlock>();
}

void MenuManager::ReleaseTransitionBlock(const std::shared_ptr<TransitionBlock>& transitionBlock) {
  // The flag makes a repeated release do nothing, so one block never lowers the count twice.
  if (!transitionBlock || transitionBlock->released) return;
  transitionBlock->released = true;
  if (MenuManager* manager = Instance()) manager->Unblock(false);
}

// ---- Transition routines ----

void MenuManager::PlayTransition(Menu& menu, engine::Routine routine) {
  // Show and Hide count their block before this point. When the old and new transitions both
  // block, the count goes 1, 2, then 1, and the blocker stays on across the switch.
  StopTransition(menu);
  // The id and the pending block are taken before the routine starts, because its first step may
  // already end the transition, destroy the menu or start another transition that sets
  // m_pendingBlock.
  const engine::InstanceId key = menu.GetInstanceId();
  std::shared_ptr<TransitionBlock> transitionBlock = std::move(m_pendingBlock);
  const engine::RoutineHandle handle = StartRoutine(std::move(routine));
  // A routine that ended in its first step is gone already; a transition its end started may own the slot.
  if (handle) _transitioners[key] = Transitioner{handle, std::move(transitionBlock)};
}

void MenuManager::StopTransition(Menu& menu) {
  const auto it = _transitioners.find(menu.GetInstanceId());
  if (it == _transitioners.end()) return;
  // A copy, because erasing the entry destroys the handle and block that are still needed below.
  const Transitioner stopped = it->second;
  _transitioners.erase(it);
  StopRoutine(stopped.routine);
  // Its end will never come: give back the block it took.
  ReleaseTransitionBlock(stopped.block);
}

}  // namespace VelkorTools::Menus
