// Plays a fixed number of battle-physics frames, through the engine's layer or on bare Bullet, so a
// profiler can count the instructions of exactly those frames:
//   valgrind --tool=callgrind --toggle-collect='bench::MeasuredFrames*' physics_frame_count engine 100 200
// Instructions per frame = the collected total / FRAMES. The first WARMUP frames (default 20) run before
// the measured ones, so pair creation and the first contacts are left out.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BareBattlePhysics.h"
#include "EngineBattlePhysics.h"

namespace bench {

template <class Scene>
[[gnu::noinline]] void MeasuredFrames(Scene& scene, int frames) {
  for (int i = 0; i < frames; ++i) scene.Frame();
}

template <class Scene>
size_t Play(int characters, int warmup, int frames) {
  Scene scene(characters);
  for (int i = 0; i < warmup; ++i) scene.Frame();
  MeasuredFrames(scene, frames);
  return scene.Found();
}

}  // namespace bench

int main(int argc, char** argv) {
  const std::string kind = argc > 1 ? argv[1] : "";
  if (argc < 4 || (kind != "engine" && kind != "bare")) {
    std::fprintf(stderr, "usage: physics_frame_count engine|bare CHARACTERS FRAMES [WARMUP]\n");
    return 2;
  }
  const int characters = std::atoi(argv[2]);
  const int frames = std::atoi(argv[3]);
  const int warmup = argc > 4 ? std::atoi(argv[4]) : 20;
  if (characters < 0 || frames < 0 || warmup < 0) {
    std::fprintf(stderr, "physics_frame_count: counts must not be negative\n");
    return 2;
  }
  const size_t found = kind == "engine" ? bench::Play<bench::EngineBattlePhysics>(characters, warmup, frames)
                                        : bench::Play<bench::BareBattlePhysics>(characters, warmup, frames);
  std::printf("%s: %d characters, %d frames after %d, %zu found\n", kind.c_str(), characters, frames, warmup, found);
  return 0;
}
