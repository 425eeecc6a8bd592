// qel: boots the engine and runs the game, in a window or headless.
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppRunner.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const std::optional<qel_app::CommandLine> cl = qel_app::ParseCommandLine(args, error);
  if (!cl) {
    std::fprintf(stderr, "qel: %s\n%s", error.c_str(), qel_app::UsageText());
    return 2;
  }
  if (cl->help) {
    std::printf("%s", qel_app::UsageText());
    return 0;
  }
  return qel_app::AppRunner(*cl).Run();
}
