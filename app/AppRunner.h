#pragma once
// Runs the engine as the command line asks: in a window on real time (the mouse as finger 0), or headless
// on the virtual clock; with --screenshot, writes frame N as a PNG and stops.
#include "app/CommandLine.h"

namespace qel_app {

class AppRunner {
 public:
  explicit AppRunner(const CommandLine& commandLine) : m_commandLine(commandLine) {}

  // The process exit code.
  int Run();

 private:
  // A display to open a window on exists (not the offscreen or dummy driver).
  static bool HasDisplay();

  CommandLine m_commandLine;
};

}  // namespace qel_app
