// Frames per second at 1080 x 1920 on SDL's offscreen driver (Mesa llvmpipe: the CPU draws): 500 lit
// meshes, and a screen full of UI (sliced panels with texts over a full-screen picture). Each iteration is
// one engine frame, waited for until the GPU has finished it. Run with SDL_VIDEODRIVER=offscreen.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr int c_width = 1080;
constexpr int c_height = 1920;

// On failure the benchmark is already marked as skipped with the error text, and the caller must
// return at once without building a scene.
bool OpenOffscreen(Engine& engine, benchmark::State& state) {
  std::string error;
  if (!engine.GetService<WindowSystem>().OpenHeadless(c_width, c_height, error)) {
    state.SkipWithError(error.c_str());
    return false;
  }
  engine.GetService<RenderSystem>();
  return true;
}

// Expects a finished scene and an open window. The counters are set after the loop, and the draw
// calls are those of the last frame, not an average.
void RunFrames(Engine& engine, benchmark::State& state) {
  RenderSystem& renderer = engine.GetService<RenderSystem>();
  engine.Step();  // uploads and glyph baking happen once, outside the timing
  // Without this wait, GPU work left from the first frame would run into the first timed
  // iteration.
  renderer.WaitForGpu();
  for (auto _ : state) {
    engine.Step();
    // Keeps the drawing itself inside the timing; otherwise an iteration could end with its frame
    // still in the queue.
    renderer.WaitForGpu();
  }
  // A rate counter is divided by the measured time: 200 iterations in 4 s show as 50.
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draw_calls"] = renderer.LastStats().drawCalls;
}

// The benchmark library may call this several times while it settles the iteration count, so each
// call builds its own engine and scene.
void BM_LitMeshes(benchmark::State& state) {
  Engine engine;
  if (!OpenOffscreen(engine, state)) return;
  SceneObject* cameraObject = SceneObject::Create("Camera");
  cameraObject->GetTransform().SetPosition(Vector3(0, 40, -36));
  cameraObject->GetTransform().LookAt(Vector3(0, 0, 10));
  cameraObject->AddComponent<Camera>()->SetMainCamera(true);
  SceneObject::Create("Sun")->AddComponent<Light>()->GetTransform().SetEulerAngles(Vector3(50, -30, 0));
  const int count = static_cast<int>(state.range(0));
  const PrimitiveType types[] = {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule,
                                 PrimitiveType::Cylinder};
  for (int i = 0; i < count; ++i) {
    SceneObject* o = CreatePrimitive(types[i % 4]);
    // Rows of 20 at 1.6 m spacing, centred on x = 0 (from -15.2 to 15.2). 500 meshes make 25 rows,
    // from z = -10 to 28.4.
    o->GetTransform().SetPosition(Vector3(static_cast<float>(i % 20) * 1.6f - 15.2f, 0.5f,
                                          static_cast<float>(i / 20) * 1.6f - 10.0f));
    // 17 hues against 4 shapes: a pair of shape and colour comes back after 68 meshes.
    o->GetComponent<MeshRenderer>()->GetMaterial()->SetColor(Color::HSVToRGB((i % 17) / 17.0f, 0.7f, 0.9f));
  }
  RunFrames(engine, state);
  // Read after RunFrames, since the stats describe the last frame drawn.
  state.counters["meshes_drawn"] = engine.GetService<RenderSystem>().LastStats().meshesDrawn;
}
// Zero meshes gives the cost of a bare frame to compare with. Real time is used because waiting
// and drawing on other threads don't show in this thread's CPU time.
BENCHMARK(BM_LitMeshes)->Arg(0)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

RectTransform* AddRect(Transform& parent, float x, float y, float w, float h) {
  RectTransform* rect = SceneObject::Create("Rect")->AddComponent<RectTransform>();
  rect->SetParent(&parent, false);
  rect->SetPivot(Vector2(0, 0));
  rect->SetLayoutValues(Vector2(0, 0), Vector2(0, 0), Vector2(x, y), Vector2(w, h));
  return rect;
}

// A full-screen backdrop, then a grid of sliced panels, each with an icon and a two-line label.
void BM_FullScreenUi(benchmark::State& state) {
  Engine engine;
  if (!OpenOffscreen(engine, state)) return;
  Transform& canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>()->GetTransform();
  Image* backdrop = AddRect(canvas, 0, 0, c_width, c_height)->GetSceneObject().AddComponent<Image>();
  backdrop->SetColor(Color(0.1f, 0.12f, 0.2f));
  const int columns = 6, rows = 16;
  // 1080 / 6 = 180 and 1920 / 16 = 120 units per cell. The casts keep the division from truncating
  // if the counts change.
  const float cellW = c_width / static_cast<float>(columns), cellH = c_height / static_cast<float>(rows);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      // An inset of 6 on all sides leaves a panel of 168 x 108, with gaps of 12 between
      // neighbours.
      Image* panel = AddRect(canvas, c * cellW + 6, r * cellH + 6, cellW - 12, cellH - 12)
                         ->GetSceneObject().AddComponent<Image>();
      panel->SetSprite("UISprite");
      panel->SetType(ImageType::Sliced);
      panel->SetColor(Color::HSVToRGB((r * columns + c) % 11 / 11.0f, 0.5f, 0.8f, false));
      // A square of 120 - 28 = 92, which leaves 8 above and below it in the 108 high panel.
      Image* icon =
          AddRect(panel->GetTransform(), 8, 8, cellH - 28, cellH - 28)->GetSceneObject().AddComponent<Image>();
      icon->SetSprite("Knob");
      // Starts at 108, right of the icon's end at 100, and is 60 wide, so it reaches the panel's
      // edge at 168.
      Text* label = AddRect(panel->GetTransform(), cellH - 12, 4, cellW - cellH, cellH - 20)
                        ->GetSceneObject().AddComponent<Text>();
      // The running number makes the 96 labels differ, so no two panels share a text.
      label->SetText("Lv " + std::to_string(r * columns + c) + "\n<color=#ffe080>x3</color>");
      label->SetFontSize(28);
    }
  }
  RunFrames(engine, state);
  // The scene holds one backdrop and 96 panels of three graphics, 289 in all, a figure to hold
  // this counter against.
  state.counters["graphics"] = engine.GetService<RenderSystem>().LastStats().uiGraphics;
}
BENCHMARK(BM_FullScreenUi)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
