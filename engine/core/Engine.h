#pragma once
// The running engine: it owns scenes, scene objects and their components, the clocks, routines and
// services, and runs the frame loop. One engine runs at a time; static facades (Time, Screen, Application,
// SceneManager, the find queries) act on it.
//
// One frame, in this order:
//   frame start (input) → physics steps (fixed 0.02 s, accumulated; each: physics-step callbacks, simulation,
//   contacts) → pending starts → updates → routines and invoke timers → navigation agents → tweens →
//   camera brain → after-updates → end of frame (end-of-frame routines, deferred destroys on the hierarchy
//   as it is then, scene operations) → after frame (drawing).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/ClockSource.h"
#include "engine/core/EngineService.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/StartupHook.h"
#include "engine/math/Rect.h"

namespace engine {

class Component;
class Scene;
class SceneObject;

struct EngineSettings {
  bool virtualClock = true;           // headless and tests: fixed frames
  double frameSeconds = 1.0 / 60.0;   // the virtual frame
  float fixedDeltaTime = 0.02f;
  int maxPhysicsStepsPerFrame = 8;
  uint32_t randomSeed = 0;            // 0 leaves the random state as it is
  int screenWidth = 1080;
  int screenHeight = 1920;
  float screenDpi = 0.0f;
  std::string firstSceneName = "Untitled";
};

class Engine {
 public:
  explicit Engine(const EngineSettings& settings = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The running engine; aborts with a message when there is none. Inline: every facade call asks for it.
  static Engine& Current() {
    if (!s_current) [[unlikely]] AbortWithoutEngine();
    return *s_current;
  }
  static Engine* CurrentOrNull() { return s_current; }

  // Runs each hook once, in table order, before the first scene; a hook that throws is logged and skipped.
  void RunStartupHooks(const StartupHookTable& hooks);

  // One frame.
  void Step();
  void RunFrames(int frames);
  // Steps until a quit request has been handled (or the frame limit, when positive, is reached).
  void RunUntilQuit(int64_t frameLimit = 0);
  // Sends the quit callbacks (once) without tearing anything down.
  void NotifyQuit();
  bool HasQuit() const { return m_quitNotified; }

  // Services: one per type, created on first use, destroyed after the scene objects.
  // Services are looked up many times a frame: by a slot number per service class, not by a hash of its name.
  template <class T>
  T& GetService() {
    const size_t slot = ServiceSlot<T>();
    if (slot < m_serviceIndex.size() && m_serviceIndex[slot] != c_noService) [[likely]] {
      return static_cast<T&>(*m_services[m_serviceIndex[slot]]);
    }
    return CreateService<T>(slot);
  }
  // Null when the service was never created, or once it has been destroyed at teardown.
  template <class T>
  T* FindService() const {
    const size_t slot = ServiceSlot<T>();
    if (slot >= m_serviceIndex.size() || m_serviceIndex[slot] == c_noService) return nullptr;
    return static_cast<T*>(m_services[m_serviceIndex[slot]].get());
  }

  ClockSource& Clock() { return *m_clock; }
  // The virtual clock, or null when following real time.
  VirtualClockSource* VirtualClock() { return m_virtualClock; }
  RoutineScheduler& Routines() { return m_routines; }
  const EngineSettings& Settings() const { return m_settings; }

  // Scenes.
  Scene& CreateScene(const std::string& name, int buildIndex = -1, const std::string& path = "");
  Scene* ActiveScene() const { return m_activeScene; }
  bool SetActiveScene(Scene* scene);
  Scene& KeptScene() { return *m_keptScene; }
  // Loaded scenes in load order (the kept scene is not among them).
  std::vector<Scene*> LoadedScenes() const;
  // The scene's place in LoadedScenes(), or the number of loaded scenes when it is not among them;
  // without building the list.
  size_t LoadedSceneIndex(const Scene* scene) const;
  // Destroys the scene's objects now and marks it unloaded. When it was the active scene, the first
  // loaded scene that remains becomes active.
  void UnloadSceneNow(Scene& scene);
  // A scene read from a file takes the place of the empty scene the engine starts with: that scene is
  // unloaded, so that the active scene never falls back to it once a real scene exists. A start-up scene
  // that holds objects (tests build scenes in code) stays.
  void ReplaceStartupScene(Scene& scene);

  // Objects.
  SceneObject* CreateObject(const std::string& name, Scene* scene = nullptr);
  void DestroyDeferred(Object* object, float delay);
  void DestroyImmediate(Object* object);
  // Every live component in creation order (find queries filter this).
  template <class F>
  void ForEachComponent(F&& visit) const {
    for (Component* c : m_allComponents) {
      if (c) visit(c);
    }
  }
  const std::vector<SceneObject*> AllObjects() const;
  size_t ObjectCount() const { return m_objects.size(); }
  // Components on at least one per-frame callback list.
  size_t LiveComponentCount() const { return m_liveCount; }
  // The first live component, in creation order, that passes the test; null when none.
  template <class F>
  Component* FirstComponent(F&& test) const {
    for (Component* c : m_allComponents) {
      if (c && test(c)) return c;
    }
    return nullptr;
  }
  // A remembered answer of FindFirstObjectOfType for one class (by its find slot) and inactive choice.
  // Components are kept in creation order and only ever appended, so the answer can change only when it
  // dies or its object turns inactive; when a component of the class passed over for its inactive object
  // may have turned active; or, when there was no answer, when a component was added.
  struct RememberedFind {
    bool known = false;
    Ref<Component> component;         // the answer, empty when there was none
    void* found = nullptr;            // the answer as the class asked for
    bool passedOverInactive = false;  // a component of the class on an inactive object came before it
    uint64_t componentsAdded = 0;
    uint64_t activationChanges = 0;
  };
  RememberedFind& RememberedFirstOfType(size_t slot, bool includeInactive);
  bool StillHolds(const RememberedFind& remembered, bool includeInactive) const;
  void Remember(RememberedFind& remembered, Component* component, void* found, bool passedOverInactive) const;
  // The find slot of a class: handed out on first use, the same in every engine of the process.
  template <class T>
  static size_t FindSlot() {
    static const size_t slot = NextFindSlot();
    return slot;
  }
  // Counts components ever added to objects. While it stands still no object's component list has grown,
  // so a lookup remembered from one, whose answer is still alive, still holds.
  uint64_t ComponentsAdded() const { return m_nextCreationSequence; }

  // While a batch is open, wakes are collected and run when it closes, ordered by execution order and
  // creation: scene loading and cloning use this so that managers wake before ordinary components.
  void BeginWakeBatch();
  void EndWakeBatch();

  // Time state, read through the Time facade.
  struct TimeState {
    double gameTime = 0.0;
    double unscaledTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0.0;
    float timeScale = 1.0f;
    int64_t frameCount = 0;
    bool inPhysicsStep = false;
    double scaledBase = 0.0;       // game time when the time scale last changed
    double unscaledBaseForScale = 0.0;
  };
  TimeState& Times() { return m_time; }

  struct ApplicationState {
    bool quitRequested = false;
    bool focused = true;
    std::string version = "1.0.0";
    std::string identifier = "com.qel.game";
  };
  ApplicationState& App() { return m_app; }

  struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 0.0f;
    Rect safeArea{0, 0, 1080, 1920};
    bool safeAreaExplicit = false;
    int sleepTimeout = -2;  // Screen::c_systemSetting
    int nativeDisplayWidth = 1080;  // the main display's own width in pixels; never 0
  };
  ScreenState& ScreenInfo() { return m_screen; }

  struct QualityState {
    float resolutionScalingFixedDpiFactor = 1.0f;  // never 0
  };
  QualityState& Quality() { return m_quality; }

  // Calls f, logging an exception it throws with its kind; exceptions never cross a callback boundary.
  template <class F>
  static void Guard(const Object* context, F&& f);

 private:
  friend class SceneObject;
  friend class Component;
  friend class Transform;
  friend class Object;
  friend class SceneManager;
  friend class EngineService;

  // Component lifecycle.
  void RegisterComponent(Component& component, int executionOrder);
  void UnregisterComponent(Component& component);
  void WakeOrQueue(Component& component);
  void Wake(Component& component);
  void Enable(Component& component);
  void Disable(Component& component);
  // The frame lists: a component joins the list of each callback it may take, and leaves them all.
  void AddLive(Component& component);
  void RemoveLive(Component& component);
  static bool IsLive(const Component& component);
  void LeaveFrameList(Component& component, size_t list);
  // A component whose class does nothing in a per-frame callback leaves that callback's list of the engine
  // whose pass is calling it; outside a pass there is nothing to leave.
  static void LeaveFrameListInPass(Component& component, uint8_t callback);
  void AddPendingStart(Component& component);
  void RemovePendingStart(Component& component);
  void OnActivated(SceneObject& root);
  void OnDeactivated(SceneObject& root);
  void RefreshActiveInHierarchy(SceneObject& root, bool parentActive);

  // Object lifecycle.
  void AdoptObject(std::unique_ptr<SceneObject> object);
  std::unique_ptr<SceneObject> ReleaseObject(SceneObject& object);
  void DestroyObjectNow(SceneObject& object);
  void DestroyComponentNow(Component& component);
  void MoveRootToScene(SceneObject& object, Scene& scene);
  void RemoveRoot(SceneObject& object);
  void AddRoot(SceneObject& object, Scene& scene);

  // Frame phases.
  void AdvanceClock();
  void RunPhysicsSteps();
  void RunPendingStarts();
  void RunUpdates(uint8_t callback);
  void RunEndOfFrame();
  void Teardown();
  void AddToPhases(EngineService& service);
  // Out of line: it runs once per service, and kept inline it would weigh on every lookup.
  template <class T>
  [[gnu::noinline]] T& CreateService(size_t slot) {
    m_services.push_back(std::make_unique<T>(*this));
    if (slot >= m_serviceIndex.size()) m_serviceIndex.resize(slot + 1, c_noService);
    m_serviceIndex[slot] = m_services.size() - 1;
    AddToPhases(*m_services.back());
    return static_cast<T&>(*m_services.back());
  }
  // Calls each service that takes part in the phase, in creation order, each in its own guard.
  template <class Call>
  void CallServices(EnginePhase phase, const Call& call);

  EngineSettings m_settings;
  std::unique_ptr<ClockSource> m_clock;
  VirtualClockSource* m_virtualClock = nullptr;
  TimeState m_time;
  ApplicationState m_app;
  ScreenState m_screen;
  QualityState m_quality;

  std::vector<std::unique_ptr<Scene>> m_scenes;  // every scene ever made, in creation order
  Scene* m_keptScene = nullptr;
  Scene* m_activeScene = nullptr;
  Scene* m_startupScene = nullptr;  // the empty scene made with the engine, until a scene file replaces it
  int m_nextSceneHandle = 1;

  std::vector<std::unique_ptr<SceneObject>> m_objects;  // owner; order is not meaningful
  std::vector<Component*> m_allComponents;              // creation order, null where removed
  size_t m_allHoles = 0;
  // The enabled components that take part in one per-frame callback, null where one left. Each list is put
  // in run order (execution order, then creation) at the start of its pass.
  struct FrameList {
    std::vector<Component*> components;
    bool holes = false;     // some entries are null
    bool unsorted = false;  // an entry was appended out of run order
  };
  static constexpr size_t c_frameListCount = 3;
  // The list of a callback: update, physics step, after-update.
  static size_t FrameListOf(uint8_t callback);
  // Drops the holes and restores run order, unless a pass is walking the lists.
  void PrepareFrameList(FrameList& list);
  std::array<FrameList, c_frameListCount> m_frameLists;
  size_t m_liveCount = 0;
  int m_iteratingLive = 0;
  // The engine whose pass over a frame list is calling components now, or null.
  static inline Engine* s_passing = nullptr;
  std::vector<Component*> m_pendingStart;
  std::vector<Component*> m_wakeBatch;
  int m_wakeBatchDepth = 0;
  uint64_t m_nextCreationSequence = 1;

  std::vector<Ref<Object>> m_destroyQueue;
  struct TimedDestroy {
    Ref<Object> object;
    double dueTime;
  };
  std::vector<TimedDestroy> m_timedDestroys;

  RoutineScheduler m_routines;
  // The slot number of a service class: handed out on first use, the same in every engine of the process.
  static size_t NextServiceSlot();
  template <class T>
  static size_t ServiceSlot() {
    static const size_t slot = NextServiceSlot();
    return slot;
  }
  static constexpr size_t c_noService = static_cast<size_t>(-1);
  static size_t NextFindSlot();
  uint64_t m_activationChanges = 0;  // objects that turned active or inactive in the hierarchy
  std::vector<std::array<RememberedFind, 2>> m_rememberedFirstOfType;  // by find slot, then includeInactive
  std::vector<std::unique_ptr<EngineService>> m_services;  // in creation order
  std::vector<size_t> m_serviceIndex;                      // by slot: the index in m_services, or c_noService
  // By phase: the services that may take part in it, in creation order. A service leaves a phase's list
  // once its default for that phase has run (it does nothing there, ever).
  std::array<std::vector<EngineService*>, static_cast<size_t>(EnginePhase::Count)> m_phaseServices;
  uint32_t m_phasesLeftByAService = 0;  // one bit per phase whose list holds a service that left it

  [[noreturn]] static void AbortWithoutEngine();
  static inline Engine* s_current = nullptr;

  bool m_startupHooksRun = false;
  bool m_quitNotified = false;
  bool m_tearingDown = false;
  Engine* m_previous = nullptr;
};

}  // namespace engine

#include "engine/core/Log.h"

namespace engine {
template <class F>
void Engine::Guard(const Object* context, F&& f) {
  try {
    f();
  } catch (const std::exception& error) {
    Log::Exception(error, context);
  } catch (...) {
    Log::Exception("unknown", "non-standard exception", context);
  }
}
}  // namespace engine
