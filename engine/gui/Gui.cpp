/*
 * Draws immediate-mode text straight into ImGui's foreground draw list, so a label needs no ImGui
 * window and lies above them.
 */
#include "engine/gui/Gui.h"

#include <imgui.h>

#include <cfloat>

#include "engine/core/Log.h"
#include "engine/gui/ImmediateGui.h"

namespace engine {

bool Gui::InPass() { return ImmediateGui::Active() != nullptr; }

void Gui::Label(const Rect& rect, const std::string& text, const GuiStyle& style) {
  ImmediateGui* gui = ImmediateGui::Active();
  if (!gui) {
    Log::Error("Gui::Label is only drawn inside the immediate-mode pass (from an ImmediateGui drawer)");
    return;
  }
  if (text.empty()) return;
  ImFont* font = gui->LabelFont() ? gui->LabelFont() : ImGui::GetFont();
  const float size = style.fontSize > 0.0f ? style.fontSize : font->FontSize;
  const char* begin = text.data();
  const char* end = begin + text.size();
  const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, begin, end);
  // The space left over is shared out by the alignment fraction. At 0.5, an 80 pixel text in a 200
  // pixel rect starts 60 pixels in; in a 50 pixel rect it starts 15 pixels before the edge.
  const ImVec2 position(rect.x + (rect.width - extent.x) * HorizontalFraction(style.alignment),
                        rect.y + (rect.height - extent.y) * VerticalFractionFromTop(style.alignment));
  const Color& c = style.textColor;
  ImGui::GetForegroundDrawList()->AddText(font, size, position,
                                          ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)), begin, end);
}

}  // namespace engine
