/*
 * Static access to application state held by the current Engine, so each call acts on whichever
 * engine is current. Quit only raises a flag; the engine reads it at the end of its step and then
 * sends the quit callbacks. The Quitting event is the exception: it is a function-local static,
 * shared by every engine in the process.
 */
#include "engine/core/Application.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

void Application::Quit() { Engine::Current().App().quitRequested = true; }
bool Application::IsQuitRequested() { return Engine::Current().App().quitRequested; }
bool Application::IsQuitting() { return Engine::Current().HasQuit(); }

Event<>& Application::Quitting() {
  static Event<> quitting;
  return quitting;
}

bool Application::IsFocused() { return Engine::Current().App().focused; }

void Application::SetFocused(bool focused) {
  Engine& engine = Engine::Current();
  if (engine.App().focused == focused) return;
  engine.App().focused = focused;
  // Refs are gathered before any callback runs, because a focus callback may destroy a component
  // further down the list; its Ref then gives null and it is skipped.
  std::vector<Ref<Component>> targets;
  engine.ForEachComponent([&](Component* c) {
    if (c->IsActiveAndEnabled()) targets.emplace_back(c);
  });
  for (const Ref<Component>& ref : targets) {
    if (Component* c = ref.Get()) Engine::Guard(c, [c, focused] { c->OnApplicationFocus(focused); });
  }
}

const std::string& Application::Version() { return Engine::Current().App().version; }
void Application::SetVersion(const std::string& version) { Engine::Current().App().version = version; }
const std::string& Application::Identifier() { return Engine::Current().App().identifier; }
void Application::SetIdentifier(const std::string& identifier) { Engine::Current().App().identifier = identifier; }

}  // namespace engine
