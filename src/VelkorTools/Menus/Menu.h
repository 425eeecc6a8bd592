#pragma once
// A screen: a component on its own canvas that is shown and hidden at once or through a transition asset,
// with hooks and designer-bound events at the start and end of each change. The menu manager registers
// it (Initialize) and hosts its transition routines.
//
// Orders, which game code relies on:
//   ShowImmediately: state Shown, object active, start hook + event, callback, end hook + event.
//   Show (animated): state Show, start hook + event, object active, block; at the end: state Shown,
//                    unblock, callback, end hook + event.
//   HideImmediately: state Hidden, object inactive, start hook + event, end hook + event, callback.
//   Hide (animated): state Hide, start hook + event, block (the object stays active); at the end: state
//                    Hidden, object inactive, the transition's start look, unblock, end hook + event, callback.
// Immediate show and hide do not stop a running transition, whose end still applies later. Without a menu
// manager a menu shows and hides at once.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class RectTransform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace VelkorTools::Menus {

class Body;
class MenuManager;
class MenuVisibility;
namespace Transitions {
class Transition;
}  // namespace Transitions

class Menu : public engine::Component {
 public:
  enum class States : int32_t { NotInit = 0, Hidden = 1, Hide = 2, Shown = 3, Show = 4 };
  using Callback = std::function<void()>;

  Menu();

  static void Describe(engine::TypeBuilder<Menu>& type);

  // Showing and hiding. A transition argument of null means the menu's own, else the manager's default.
  void Show(Callback callback, bool closeShownMenus, Transitions::Transition* transition, bool autoBlock);
  void ShowImmediately(Callback callback, bool closeShownMenus);
  void Hide(Callback callback, Transitions::Transition* transition, bool autoBlock);
  void HideImmediately(Callback callback);
  // Called once by the manager when it registers the menu: shown at once, or hidden without hooks.
  virtual void Initialize();

  // State.
  const std::string& ID() const { return Name(); }
  States State() const { return state; }
  bool IsDisplayed() const { return state == States::Hide || state == States::Shown || state == States::Show; }
  bool IsShownOrAlmost() const { return state == States::Shown || state == States::Show; }
  bool IsHiddenOrAlmost() const { return state == States::Hidden || state == States::Hide; }
  Body* GetBody() const;
  Transitions::Transition* TransitionIn() const;
  Transitions::Transition* TransitionOut() const;

  // Designer settings, for menus built in code.
  void SetShowAtInit(bool show) { showAtInit = show; }
  void SetTransitionIn(Transitions::Transition* transition);
  void SetTransitionOut(Transitions::Transition* transition);
  void SetBody(Body* animated);
  void SetOverrideCanvasGroup(engine::CanvasGroup* group);

  // Invisible mode: the override canvas group's alpha goes to 0 while invisible.
  bool InvisibleMode() const { return invisibleMode; }
  void SetInvisibleMode(bool invisible);
  // Whether a MenuVisibility on this object puts the menu in the manager's invisible mode.
  bool InInvisibleList();

  engine::Event<> OnShowStartEvent;
  engine::Event<> OnShowEndEvent;
  engine::Event<> OnHideStartEvent;
  engine::Event<> OnHideEndEvent;

 protected:
  // A menu needs a canvas, a graphic raycaster and a canvas scaler on its object.
  void Awake() override;

  virtual void OnShowStart() {}
  virtual void OnShowEnd() {}
  virtual void OnHideStart() {}
  virtual void OnHideEnd() {}

  // The MenuVisibility on this object, looked up until found.
  MenuVisibility* GetMenuVisibility();

 private:
  friend class MenuManager;

  // The rect of the menu's object (one is made when it has only a plain transform).
  engine::RectTransform& MenuRect();
  void ShowStarted();
  void ShowEnded();
  void HideStarted();
  void HideEnded();

  States state = States::NotInit;
  engine::Ref<Transitions::Transition> transitionIn;   // default show transition; may be empty
  engine::Ref<Transitions::Transition> transitionOut;  // default hide transition; may be empty
  bool showAtInit = false;                             // shown at once on registration
  engine::Ref<Body> body;                              // what the transitions animate
  engine::Ref<engine::CanvasGroup> overrideCanvasGroup;  // the group invisible mode fades; may be empty
  bool invisibleMode = false;
  engine::Ref<MenuVisibility> _menuVisibility;
};

}  // namespace VelkorTools::Menus
