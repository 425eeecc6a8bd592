#pragma once
// A menu transition: a data asset that animates a menu's body while the menu shows or hides. It runs as a
// routine on the menu manager (MenuManager::PlayTransition, which first stops the menu's running one) and
// calls the completion at its end. The kinds (fade, move, scale and the rest) derive from it.
#include <functional>

#include "engine/reflect/DataAsset.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace VelkorTools::Menus {
class Menu;
}  // namespace VelkorTools::Menus

namespace VelkorTools::Menus::Transitions {

class Transition : public engine::DataAsset {
 public:
  using Callback = std::function<void()>;

  static void Describe(engine::TypeBuilder<Transition>& type);

  // Starts animating the menu's body; calls callback when the animation ends.
  virtual void Play(Menu& menu, Callback callback) = 0;
  // Stop the menu's running transition routine and give the body this transition's start look or end look.
  virtual void SetToFrom(Menu& menu) = 0;
  virtual void SetToTo(Menu& menu) = 0;

 protected:
  // A transition that can't run: the menu's running routine is stopped and the completion runs now, so
  // neither the menu nor the input blocker waits for an end that would never come.
  static void CompleteAtOnce(Menu& menu, const Callback& callback);
  // Stops the menu's running routine, when there is a manager.
  static void StopRunning(Menu& menu);
};

}  // namespace VelkorTools::Menus::Transitions
