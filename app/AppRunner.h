#pragma once
// Runs the engine as the command line asks: in a window on real time (the mouse as finger 0), or headless
// on the virtual clock; with --screenshot, writes frame N as a PNG and stops.
#include "app/CommandLine.h"

namespace engine {
class Engine;
}

namespace qel_app {

class AppRunner {
 public:
  explicit AppRunner(const CommandLine& commandLine) : m_commandLine(commandLine) {}

  // The process exit code.
  int Run();

 private:
  // A display to open a window on exists (not the offscreen or dummy driver).
  static bool HasDisplay();
  // --journal and --remote-config reach the SDK stand-ins.
  void ConnectServices(engine::Engine& engine) const;

  CommandLine m_commandLine;
};

}  // namespace qel_app
