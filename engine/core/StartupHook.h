#pragma once
// A start-up hook: run once by the engine before the first scene loads. The application hands the engine
// one explicit, ordered table of them.
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct StartupHook {
  std::string name;
  std::function<void()> run;
};

using StartupHookTable = std::vector<StartupHook>;

}  // namespace engine
