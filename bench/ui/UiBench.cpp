// Cost of the UI per frame: the upkeep (screen canvases, rect refresh, layout), a raycast under a finger,
// the is-anything-there question, and building the draw list, for a canvas of N images in rows of a
// vertical layout.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

// A canvas with rows of ten images; each row is laid out by the vertical group of the canvas child.
void BuildUi(int images) {
  SceneObject* canvasObject = SceneObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>();
  canvasObject->AddComponent<GraphicRaycaster>();
  SceneObject* column = SceneObject::Create("Column");
  RectTransform* columnRect = column->AddComponent<RectTransform>();
  columnRect->SetParent(&canvasObject->GetTransform(), false);
  columnRect->SetLayoutValues(Vector2(0, 0), Vector2(1, 1), Vector2(0, 0), Vector2(0, 0));
  column->AddComponent<VerticalLayoutGroup>();
  for (int row = 0; row * 10 < images; ++row) {
    SceneObject* rowObject = SceneObject::Create("Row");
    RectTransform* rowRect = rowObject->AddComponent<RectTransform>();
    rowRect->SetParent(columnRect, false);
    for (int i = 0; i < 10 && row * 10 + i < images; ++i) {
      SceneObject* cell = SceneObject::Create("Cell");
      RectTransform* rect = cell->AddComponent<RectTransform>();
      rect->SetParent(rowRect, false);
      rect->SetLayoutValues(Vector2(0.1f * i, 0), Vector2(0.1f * (i + 1), 1), Vector2(0, 0), Vector2(-4, -4));
      cell->AddComponent<Image>();
    }
  }
}

EngineSettings Settings() {
  EngineSettings s;
  s.screenWidth = 1080;
  s.screenHeight = 1920;
  return s;
}

void BM_UiFrameWithAHeldFinger(benchmark::State& state) {
  Log::SetEchoToStderr(false);
  Engine engine(Settings());
  ScriptedInputSource& script = engine.GetService<InputSystem>().UseScriptedSource();
  SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
  BuildUi(static_cast<int>(state.range(0)));
  script.Press(0, {500, 900});
  engine.Step();
  for (auto _ : state) {
    script.Move(0, {500, 900 + static_cast<float>(state.iterations() % 2)}, 1);
    engine.Step();
  }
}
BENCHMARK(BM_UiFrameWithAHeldFinger)->Arg(100)->Arg(1000);

// Times one question to the UI of a canvas of state.range(0) images, after a first frame laid it out.
template <class Question>
void TimeQuestion(benchmark::State& state, const Question& ask) {
  Log::SetEchoToStderr(false);
  Engine engine(Settings());
  BuildUi(static_cast<int>(state.range(0)));
  engine.Step();
  const UiSystem& ui = engine.GetService<UiSystem>();
  for (auto _ : state) benchmark::DoNotOptimize(ask(ui));
}

void BM_RaycastAll(benchmark::State& state) {
  TimeQuestion(state, [](const UiSystem& ui) { return ui.RaycastAll({500, 900}); });
}
BENCHMARK(BM_RaycastAll)->Arg(100)->Arg(1000);

// Whether anything takes a pointer at a point that misses every image (the usual answer in play): the
// quick question must still walk every canvas that takes pointers.
void BM_IsPointOverUiMiss(benchmark::State& state) {
  TimeQuestion(state, [](const UiSystem& ui) { return ui.IsPointOverUi({-10, -10}); });
}
BENCHMARK(BM_IsPointOverUiMiss)->Arg(100)->Arg(1000);

void BM_DrawList(benchmark::State& state) {
  TimeQuestion(state, [](const UiSystem& ui) { return ui.DrawList(); });
}
BENCHMARK(BM_DrawList)->Arg(100)->Arg(1000);

}  // namespace
