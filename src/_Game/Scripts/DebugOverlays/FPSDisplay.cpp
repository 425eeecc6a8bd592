/*
 * Smooths the frame time in Update and shows it as text. Awake hands Draw to the immediate-mode
 * service, which calls it during its own pass, so the label shows whatever the latest Update left
 * in deltaTime.
 */
#include "_Game/Scripts/DebugOverlays/FPSDisplay.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/reflect/TypeBuilder.h"

void FPSDisplay::Describe(engine::TypeBuilder<FPSDisplay>& type) {
  type.Name("FPSDisplay");
  type.Field("deltaTime", &FPSDisplay::deltaTime);
}

std::string FPSDisplay::FrameTimeText(float seconds) {
  // The test avoids dividing by zero before a first time has been measured.
  const float fps = seconds > 0.0f ? 1.0f / seconds : 0.0f;
  char text[64];
  std::snprintf(text, sizeof(text), "%.1f ms (%.0f fps)", seconds * 1000.0f, fps);
  return text;
}

// Headless runs without a screenshot have no immediate-mode pass, and nothing to draw into.
void FPSDisplay::Awake() {
  if (auto* gui = engine::Engine::Current().FindService<engine::ImmediateGui>()) gui->AddDrawer(this, [this] { Draw(); });
}

void FPSDisplay::Update() { deltaTime += (engine::Time::UnscaledDeltaTime() - deltaTime) * 0.1f; }

void FPSDisplay::Draw() const {
  const int w = engine::Screen::Width(), h = engine::Screen::Height();
  // A height of 1080 gives 21; below 50 it gives 0.
  const int lineHeight = h * 2 / 100;  // integer division, as the label has always been sized
  engine::GuiStyle style;
  style.fontSize = static_cast<float>(lineHeight);
  style.textColor = engine::Color(1, 1, 1, 1);
  style.alignment = engine::TextAnchor::UpperLeft;
  engine::Gui::Label(engine::Rect(10, 10, static_cast<float>(w), static_cast<float>(lineHeight)),
                     FrameTimeText(deltaTime), style);
}
