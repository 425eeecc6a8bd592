#pragma once
// The qel command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qel_app {

struct CommandLine {
  bool headless = false;
  bool autoplay = false;
  int64_t frames = 0;        // 0: no frame limit
  int levels = 0;            // 0: no level limit
  uint32_t seed = 1;
  std::string dataDir;       // empty: the default persistent data folder
  bool journal = false;
  std::string screenshot;    // empty: none
  int64_t screenshotFrame = 1;
  std::string remoteConfig;  // empty: none
  int width = 0, height = 0; // 0: default window size
  bool sample = false;       // the renderer's sample scene instead of the game
  bool gizmos = false;       // draw the debug lines over the game's view
  std::string scene;         // empty: the build list's first scene; else that scene (a name or path) in its place
  bool bakeNavMeshes = false;  // bake the scenes' navigation meshes into the content folder, then stop
  bool help = false;
};

// Parses argv; on a malformed option returns nothing and fills error.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
const char* UsageText();

}  // namespace qel_app
