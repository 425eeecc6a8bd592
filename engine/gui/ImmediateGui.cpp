/*
 * Runs one ImGui frame per overlay call in a context of its own, then puts back whichever context
 * was current before. RunOverlay sets up size, time and pointer, lets the drawers build their draw
 * lists, closes the frame and, when asked to draw, renders it through the OpenGL backend. g_active
 * points at the pass only while drawers run, which is how Gui::Label knows whether it may draw.
 * The backend starts at the first drawn pass and is released when the window closes, while the
 * ImGui context and its font last as long as the object.
 */
#include "engine/gui/ImmediateGui.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <backends/imgui_impl_opengl3.h>

#include <algorithm>
#include <cfloat>
#include <fstream>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowSystem.h"

namespace engine {
namespace {

const char* const c_fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr float c_fontBakeSize = 32.0f;  // labels scale from this size; large enough to stay sharp
ImmediateGui* g_active = nullptr;

// Makes a context current for a scope, restoring the previous one.
class ContextScope {
 public:
  explicit ContextScope(ImGuiContext* context) : m_previous(ImGui::GetCurrentContext()) {
    ImGui::SetCurrentContext(context);
  }
  ~ContextScope() { ImGui::SetCurrentContext(m_previous); }
  ContextScope(const ContextScope&) = delete;
  ContextScope& operator=(const ContextScope&) = delete;

 private:
  ImGuiContext* m_previous;
};

void LogRecoveredError(void*, const char* format, ...) {
  Log::Error(std::string("ImmediateGui: a drawer left ImGui unbalanced: ") + format);
}

}  // namespace

ImmediateGui::ImmediateGui(Engine& engine)
    : EngineService(engine),
      m_renderer(engine.GetService<RenderSystem>()),
      m_windows(engine.GetService<WindowSystem>()) {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  m_context = ImGui::CreateContext();
  // CreateContext makes the new context current only if there was none, so it is set explicitly,
  // and the earlier one is restored once the fonts are ready.
  ImGui::SetCurrentContext(m_context);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  // A missing font file would trip ImGui's assert, which aborts the process; look first.
  if (std::ifstream(c_fontPath).good()) m_font = io.Fonts->AddFontFromFileTTF(c_fontPath, c_fontBakeSize);
  if (!m_font) {
    Log::Warning("ImmediateGui: DejaVu Sans is missing; labels use ImGui's built-in font");
    m_font = io.Fonts->AddFontDefault();
  }
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  // Fetching the pixels builds the font atlas. ImGui needs it built before NewFrame, and in a pass
  // without drawing no backend would do it.
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  ImGui::SetCurrentContext(previous);
  m_renderer.AddOverlay(this);
  m_closingListener = m_windows.Closing().AddListener([this] { ReleaseBackend(); });
}

ImmediateGui::~ImmediateGui() {
  // Unhooked first, so neither an overlay call nor the closing event can reach a half-destroyed
  // object. Releasing the OpenGL objects then needs the window's context current, and the ImGui
  // context goes last because the backend keeps its data in it.
  m_renderer.RemoveOverlay(this);
  m_windows.Closing().RemoveListener(m_closingListener);
  if (m_windows.IsOpen()) m_windows.GetWindow()->MakeCurrent();
  ReleaseBackend();
  if (g_active == this) g_active = nullptr;
  ImGui::DestroyContext(m_context);
}

ImmediateGui& ImmediateGui::Current() { return Engine::Current().GetService<ImmediateGui>(); }

ImmediateGui* ImmediateGui::Active() { return g_active; }

ImmediateGui::DrawerHandle ImmediateGui::AddDrawer(const Component* owner, std::function<void()> draw) {
  const uint64_t id = m_nextDrawer++;
  // hasOwner is kept apart because an owner that was destroyed and one that was never given both
  // read as null.
  m_drawers.push_back({id, Ref<Component>(const_cast<Component*>(owner)), owner != nullptr, std::move(draw)});
  return {id};
}

void ImmediateGui::RemoveDrawer(DrawerHandle handle) {
  m_drawers.erase(std::remove_if(m_drawers.begin(), m_drawers.end(),
                                 [&](const Drawer& d) { return d.id == handle.id; }),
                  m_drawers.end());
}

const ImDrawData* ImmediateGui::DrawData() const {
  if (!m_hasFrame) return nullptr;
  ContextScope scope(m_context);
  return ImGui::GetDrawData();
}

void ImmediateGui::ReleaseBackend() {
  if (!m_backendReady) return;
  ContextScope scope(m_context);
  ImGui_ImplOpenGL3_Shutdown();
  m_backendReady = false;
}

void ImmediateGui::FeedInput(int height) {
  ImGuiIO& io = ImGui::GetIO();
  // ImGui takes this position as no mouse at all, so with neither mouse nor touch nothing is
  // hovered.
  io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
  for (bool& down : io.MouseDown) down = false;
  const InputSystem* input = GetEngine().FindService<InputSystem>();
  if (!input) return;
  // GUI coordinates run down from the top; screen positions up from the bottom.
  auto toGui = [height](const Vector2& p) { return ImVec2(p.x, static_cast<float>(height) - 1.0f - p.y); };
  if (input->MousePresent()) {
    // In a 600 pixel high window, y 0 at the bottom becomes 599 and y 599 becomes 0.
    io.MousePos = toGui(input->MousePosition());
    for (int button = 0; button < InputSystem::c_mouseButtons; ++button) {
      io.MouseDown[button] = input->MouseButton(button);
    }
  } else if (const Touch* touch = input->FindTouch(0)) {
    io.MousePos = toGui(touch->position);
    io.MouseDown[0] = touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Canceled;
  }
  if (!input->InputString().empty()) {
    for (const char c : input->InputString()) {
      if (c == '\b' || c == '\n') continue;  // keys, not characters, for ImGui
      io.AddInputCharacter(static_cast<unsigned char>(c));
    }
  }
}

void ImmediateGui::RunDrawers() {
  // Drop drawers whose owner is gone; a copy, since a drawer may add or remove drawers.
  m_drawers.erase(std::remove_if(m_drawers.begin(), m_drawers.end(),
                                 [](const Drawer& d) { return d.hasOwner && !d.owner; }),
                  m_drawers.end());
  const std::vector<Drawer> drawers = m_drawers;
  for (const Drawer& drawer : drawers) {
    // Checked again for each drawer, as one that ran earlier in this pass may have destroyed or
    // disabled the owner.
    if (drawer.hasOwner && (!drawer.owner || !drawer.owner->IsActiveAndEnabled())) continue;
    Engine::Guard(drawer.owner.Get(), drawer.draw);
  }
}

void ImmediateGui::RunOverlay(int width, int height, bool draw) {
  ContextScope scope(m_context);
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1)));
  io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
  const float dt = Time::UnscaledDeltaTime();
  // ImGui asserts on a time step of zero, so a frame without elapsed time counts as a sixtieth of
  // a second.
  io.DeltaTime = dt > 0.0f ? dt : 1.0f / 60.0f;
  FeedInput(height);
  // Needs the window's OpenGL context, hence not in the constructor. After ReleaseBackend, the
  // next drawn pass sets it up again.
  if (draw && !m_backendReady) m_backendReady = ImGui_ImplOpenGL3_Init("#version 330");
  if (draw && m_backendReady) ImGui_ImplOpenGL3_NewFrame();

  ImGui::NewFrame();
  g_active = this;
  m_inPass = true;
  RunDrawers();
  m_inPass = false;
  g_active = nullptr;
  // A drawer that threw between Begin and End would otherwise make ImGui abort the process.
  ImGui::ErrorCheckEndFrameRecover(&LogRecoveredError);
  ImGui::Render();
  m_hasFrame = true;
  if (draw && m_backendReady) ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
