#pragma once
// The screen registry. When it wakes it registers every menu among its descendants by name and builds the
// input blocker: a full-screen, transparent overlay ("Blocker", sort order 999999) that swallows touches
// while a blocking transition runs. It hosts the menus' transition routines, one per menu, and holds the
// game's typed menu list.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "VelkorTools/Core/DesignPatterns/Singleton.h"
#include "VelkorTools/Menus/Menu.h"
#include "_Game/Scripts/Menus/MenuLists/MenuList.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace VelkorTools::Menus {

namespace Transitions {
class Transition;
}  // namespace Transitions

class MenuManager : public Core::DesignPatterns::Singleton<MenuManager> {
 public:
  static constexpr Core::DesignPatterns::SingletonAttribute c_singletonAttribute{
      Core::DesignPatterns::SingletonAttribute::VosselMode::Enable,
      Core::DesignPatterns::SingletonAttribute::MultipleInstanceMode::Replace,
      Core::DesignPatterns::SingletonAttribute::AutoCreateMode::Disable,
      Core::DesignPatterns::SingletonAttribute::DestroyMode::Halden};
  static constexpr int c_blockerSortingOrder = 999999;
  using Callback = std::function<void()>;

  MenuManager();

  // Defined beside the game's menu list (MenuList.cpp): the description names the list's screen classes,
  // which the toolkit library does not link, so the game registers the manager.
  static void Describe(engine::TypeBuilder<MenuManager>& type);

  // Registry.
  const std::map<std::string, engine::Ref<Menu>>& Menus() const { return menusInDictionnary; }
  const std::vector<engine::Ref<Menu>>& MenusAsList() const { return menusInList; }
  // Registers under the menu's name (a name already taken is refused with an error), puts its rectangle
  // at anchored position (0, 0) and initialises it.
  void AddMenu(Menu& menu);
  void RemoveMenu(Menu& menu);
  // The menu registered under name, or null after the error "Unable to find menu <name>!".
  Menu* GetMenu(const std::string& name) const;
  // The first registered menu, in registration order, that is a T.
  template <class T>
  T* GetMenu() const {
    for (const engine::Ref<Menu>& menu : menusInList) {
      if (T* typed = dynamic_cast<T*>(menu.Get())) return typed;
    }
    return nullptr;
  }
  // New lists, in registration order.
  std::vector<Menu*> DisplayedMenus() const;
  std::vector<Menu*> ShownOrAlmostMenus() const;
  std::vector<Menu*> HiddenOrAlmostMenus() const;

  Transitions::Transition* TransitionIn() const;
  Transitions::Transition* TransitionOut() const;
  // Designer settings, for a manager built in code.
  void SetTransitionIn(Transitions::Transition* transition);
  void SetTransitionOut(Transitions::Transition* transition);
  const VelkorTools::Menus::MenuList& MenuList() const { return menuList; }
  VelkorTools::Menus::MenuList& MenuList() { return menuList; }

  void HideAllMenusImmediately();
  // Animated hide of every shown or showing menu; the callback runs once, after the last of them has
  // hidden, and never when there was none to hide.
  void HideAllMenus(Callback callback);

  // Menus whose MenuVisibility puts them in the invisible list follow this mode.
  bool InvisibleMode() const { return _invisibleMode; }
  void SetInvisibleMode(bool invisible);

  // Input blocking: the blocker is active while at least one block is outstanding.
  bool IsBlocked() const { return isBlocked(); }
  void Block();
  // One block fewer; force clears every block at once.
  void Unblock(bool force);
  engine::SceneObject* Blocker() const { return blocker.Get(); }

  // Transition routines, one per menu: playing a new one stops the running one, whose end then never
  // comes (the block it holds is released instead).
  void PlayTransition(Menu& menu, engine::Routine routine);
  void StopTransition(Menu& menu);

 protected:
  bool isBlocked() const { return block > 0; }
  void Awake() override;

 private:
  friend class Menu;

  // A block taken by an animated show or hide, released once: by the transition's end, or when its
  // routine is stopped or replaced before that.
  struct TransitionBlock {
    bool released = false;
  };
  struct Transitioner {
    engine::RoutineHandle routine;
    std::shared_ptr<TransitionBlock> block;  // null when the transition doesn't block
  };

  std::shared_ptr<TransitionBlock> TakeTransitionBlock();
  static void ReleaseTransitionBlock(const std::shared_ptr<TransitionBlock>& transitionBlock);
  void RegisterChildMenus();
  void CreateBlocker();

  std::map<std::string, engine::Ref<Menu>> menusInDictionnary;
  std::vector<engine::Ref<Menu>> menusInList;
  engine::Ref<Transitions::Transition> transitionIn;   // default show transition
  engine::Ref<Transitions::Transition> transitionOut;  // default hide transition
  VelkorTools::Menus::MenuList menuList;
  engine::Ref<engine::SceneObject> blocker;
  int block = 0;  // outstanding blocks
  bool _invisibleMode = false;
  std::map<engine::InstanceId, Transitioner> _transitioners;  // by the menu object's instance id
  std::shared_ptr<TransitionBlock> m_pendingBlock;  // the block of the transition being started
};

}  // namespace VelkorTools::Menus
