#pragma once
// Starting the game: every class registered (one explicit list, in a fixed order), the start-up table
// run before the first scene, and the first scene loaded. The app and the whole-game tests share it.
#include <string>

#include "engine/core/StartupHook.h"

namespace Qel::Boot {

// Registers every engine and game class with the type registry; safe to call more than once.
void RegisterAllTypes();
// The ordered table of start-up hooks: the auto-created singletons, then the settings assets.
engine::StartupHookTable StartupHooks();
// Loads build index 0 now, or the build-list scene named (by name or path) in its place, and makes it the
// active scene; false, with an error logged, when it can't.
bool LoadFirstScene(const std::string& sceneName = "");

}  // namespace Qel::Boot
