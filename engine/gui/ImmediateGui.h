#pragma once
// The immediate-mode pass over Dear ImGui. Each frame, after the UI, it feeds ImGui the engine's pointer
// (the mouse, else finger 0) and text, runs the registered drawers in the order added, and draws the result
// over the frame. Without a window the pass still runs and builds its draw lists, so drawers and tests
// work headless. A drawer bound to a component runs only while that component is active and enabled and
// is dropped once it is destroyed.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderOverlay.h"

struct ImDrawData;
struct ImFont;
struct ImGuiContext;

namespace engine {

class Component;
class RenderSystem;
class WindowSystem;

class ImmediateGui : public EngineService, public RenderOverlay {
 public:
  explicit ImmediateGui(Engine& engine);
  ~ImmediateGui() override;

  // The running engine's pass (created on first use).
  static ImmediateGui& Current();
  // The pass whose drawers are running now, or null.
  static ImmediateGui* Active();

  struct DrawerHandle {
    uint64_t id = 0;
  };
  // owner may be null: the drawer runs until removed.
  DrawerHandle AddDrawer(const Component* owner, std::function<void()> draw);
  void RemoveDrawer(DrawerHandle handle);
  int DrawerCount() const { return static_cast<int>(m_drawers.size()); }

  // The last pass's draw lists (for tests); null before the first pass.
  const ImDrawData* DrawData() const;
  ImGuiContext* Context() const { return m_context; }
  ImFont* LabelFont() const { return m_font; }
  bool InPass() const { return m_inPass; }

  void RunOverlay(int width, int height, bool draw) override;

 private:
  struct Drawer {
    uint64_t id;
    Ref<Component> owner;
    bool hasOwner;
    std::function<void()> draw;
  };
  void FeedInput(int height);
  void RunDrawers();
  void ReleaseBackend();

  RenderSystem& m_renderer;
  WindowSystem& m_windows;
  ImGuiContext* m_context = nullptr;
  ImFont* m_font = nullptr;
  std::vector<Drawer> m_drawers;
  uint64_t m_nextDrawer = 1;
  ListenerHandle m_closingListener;
  bool m_backendReady = false;
  bool m_hasFrame = false;
  bool m_inPass = false;
};

}  // namespace engine
