/*
 * Keeps a smoothed frame time in Update and prints it in Draw, which Awake hands to the
 * immediate-mode GUI as a callback.
 */
#include "app/FrameTimeLabel.h"

#include <cstdio>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/gui/ImmediateGui.h"

namespace qel_app {

void FrameTimeLabel::Awake() {
  engine::ImmediateGui::Current().AddDrawer(this, [this] { Draw(); });
}

// Closes a tenth of the gap each frame: from 0, a steady 0.020 s gives 0.002, then 0.0038.
void FrameTimeLabel::Update() { m_deltaTime += (engine::Time::UnscaledDeltaTime() - m_deltaTime) * 0.1f; }

void FrameTimeLabel::Draw() const {
  const int w = engine::Screen::Width(), h = engine::Screen::Height();
  engine::GuiStyle style;
  style.fontSize = static_cast<float>(h * 2 / 100);
  style.textColor = engine::Color::White();
  char text[64];
  // Before the first Update the smoothed time is zero, so 1/60 s avoids dividing by it.
  const float seconds = m_deltaTime > 0.0f ? m_deltaTime : 1.0f / 60.0f;
  std::snprintf(text, sizeof(text), "%.1f ms (%.0f fps)", seconds * 1000.0f, 1.0f / seconds);
  engine::Gui::Label(engine::Rect(10, 10, static_cast<float>(w), static_cast<float>(h * 2 / 100)), text, style);
}

}  // namespace qel_app
