/*
 * Runs the program frame by frame and owns its scenes, objects and services. Step advances the
 * clock, then runs physics steps, pending starts, updates, routines, service phases, late updates
 * and destruction in a fixed order. A component is woken, enabled, queued for its Start and only
 * then put on the frame lists; Disable takes it off them. Callbacks may create, disable or destroy
 * things at nearly any point, so loops that call them work on copies, or on lists whose entries
 * are nulled instead of erased.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/LogRepeats.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
// The run order: a component of order -5 created ninth runs before one of order 0 created second,
// and equal orders run oldest first.
bool RunsBefore(const Component* a, const Component* b) {
  if (a->ExecutionOrder() != b->ExecutionOrder()) return a->ExecutionOrder() < b->ExecutionOrder();
  return a->CreationSequence() < b->CreationSequence();
}
}  // namespace

Engine::Engine(const EngineSettings& settings) : m_settings(settings) {
  // Engines can nest: this one becomes current and the destructor puts the previous one back,
  // which works when they are destroyed in reverse order of creation.
  m_previous = s_current;
  s_current = this;
  ForgetRepeatedLogLines();
  if (settings.virtualClock) {
    auto clock = std::make_unique<VirtualClockSource>(settings.frameSeconds);
    // A non-owning pointer to the clock that m_clock owns. Being non-null also tells AdvanceClock
    // to take the time from the clock rather than sum it.
    m_virtualClock = clock.get();
    m_clock = std::move(clock);
  } else {
    m_clock = std::make_unique<RealClockSource>();
  }
  m_time.fixedDeltaTime = settings.fixedDeltaTime;
  m_screen.width = settings.screenWidth;
  m_screen.height = settings.screenHeight;
  m_screen.dpi = settings.screenDpi;
  // Headless, the screen is the whole display; a window reports the real display when it opens.
  if (settings.screenWidth > 0) m_screen.nativeDisplayWidth = settings.screenWidth;
  m_screen.safeArea = Rect(0, 0, static_cast<float>(settings.screenWidth), static_cast<float>(settings.screenHeight));
  // A seed of 0 leaves the random generator as it is.
  if (settings.randomSeed != 0) Random::InitState(settings.randomSeed);

  Scene& kept = CreateScene("DontDestroyOnLoad");
  // The mark keeps this scene out of LoadedScenes and makes SetActiveScene and UnloadSceneNow
  // refuse it; only Teardown destroys its objects as a group, after those of the other scenes.
  kept.m_kept = true;
  m_keptScene = &kept;
  m_activeScene = &CreateScene(settings.firstSceneName);
  m_startupScene = m_activeScene;
}

Engine::~Engine() {
  // Runs while this engine is still current, so quit and destroy callbacks can reach it through
  // Engine::Current.
  Teardown();
  if (s_current == this) s_current = m_previous;
}

void Engine::AbortWithoutEngine() {
  std::fprintf(stderr, "engine: no engine is running\n");
  std::abort();
}

void Engine::RunStartupHooks(const StartupHookTable& hooks) {
  if (m_startupHooksRun) {
    Log::Warning("Start-up hooks already ran; ignoring the second table");
    return;
  }
  // Set before the hooks run, so a hook that calls this method again gets the warning instead of
  // running the table recursively.
  m_startupHooksRun = true;
  for (const StartupHook& hook : hooks) {
    if (hook.run) Guard(nullptr, hook.run);
  }
}

// ---------------------------------------------------------------------------------------------- scenes

Scene& Engine::CreateScene(const std::string& name, int buildIndex, const std::string& path) {
  // Held by pointer, so the returned reference stays valid when m_scenes grows.
  auto scene = std::make_unique<Scene>();
  scene->m_handle = m_nextSceneHandle++;
  scene->m_name = name;
  scene->m_buildIndex = buildIndex;
  scene->m_path = path;
  m_scenes.push_back(std::move(scene));
  return *m_scenes.back();
}

bool Engine::SetActiveScene(Scene* scene) {
  if (!scene || !scene->IsLoaded() || scene->IsKeptScene()) return false;
  m_activeScene = scene;
  return true;
}

std::vector<Scene*> Engine::LoadedScenes() const {
  std::vector<Scene*> out;
  for (const auto& s : m_scenes) {
    if (s->IsLoaded() && !s->IsKeptScene()) out.push_back(s.get());
  }
  return out;
}

// The position in the order of LoadedScenes. With the kept scene, an unloaded A, then loaded B and
// C, C gives 1; a scene that isn't loaded gives 2, the count.
size_t Engine::LoadedSceneIndex(const Scene* scene) const {
  size_t index = 0;
  for (const auto& s : m_scenes) {
    if (!s->IsLoaded() || s->IsKeptScene()) continue;
    if (s.get() == scene) return index;
    ++index;
  }
  return index;
}

void Engine::UnloadSceneNow(Scene& scene) {
  if (scene.IsKeptScene() || !scene.IsLoaded()) return;
  // A copy, because DestroyObjectNow removes each root from scene.m_roots as it goes.
  const std::vector<SceneObject*> roots = scene.m_roots;
  for (SceneObject* root : roots) {
    if (Ref<SceneObject>(root)) DestroyObjectNow(*root);
  }
  scene.m_roots.clear();
  // Cleared before LoadedScenes is asked below, so this scene can't be chosen as its own
  // successor.
  scene.m_loaded = false;
  if (m_activeScene != &scene) return;
  const std::vector<Scene*> loaded = LoadedScenes();
  if (!loaded.empty()) {
    m_activeScene = loaded.front();
  } else if (m_tearingDown) {
    m_activeScene = nullptr;
  } else {
    // There is always an active scene: with none left, an empty one stands in until a scene file loads.
    m_activeScene = &CreateScene(m_settings.firstSceneName);
    m_startupScene = m_activeScene;
  }
}

void Engine::ReplaceStartupScene(Scene& scene) {
  Scene* const startup = m_startupScene;
  if (!startup || startup == &scene) return;
  // Cleared before the checks, so the start-up scene gets one chance to be replaced. If it already
  // holds objects it stays as an ordinary scene.
  m_startupScene = nullptr;
  if (!startup->IsLoaded() || startup->RootCount() > 0) return;
  // Read before the unload, which itself makes the first loaded scene active; the new scene has to
  // win over that choice.
  const bool wasActive = m_activeScene == startup;
  UnloadSceneNow(*startup);
  if (wasActive) m_activeScene = &scene;
}

// --------------------------------------------------------------------------------------------- objects

SceneObject* Engine::CreateObject(const std::string& name, Scene* scene) {
  std::unique_ptr<SceneObject> object(new SceneObject());
  object->SetName(name);
  SceneObject* raw = object.get();
  AdoptObject(std::move(object));
  Scene* target = scene ? scene : m_activeScene;
  // A null or unloaded scene falls back to the active one. That is null only once teardown has
  // unloaded the last scene, and then a fresh scene is made.
  if (!target || !target->IsLoaded()) {
    if (!m_activeScene) m_activeScene = &CreateScene(m_settings.firstSceneName);
    target = m_activeScene;
  }
  AddRoot(*raw, *target);
  raw->m_scene = target;
  raw->Attach(std::make_unique<Transform>(), Transform::c_executionOrder, true);
  return raw;
}

void Engine::AdoptObject(std::unique_ptr<SceneObject> object) {
  object->m_ownerIndex = static_cast<int>(m_objects.size());
  m_objects.push_back(std::move(object));
}

// Takes ownership out of m_objects without shifting it: the last object fills the gap. Releasing B
// from A, B, C, D leaves A, D, C, with D's m_ownerIndex now 1. The list therefore loses its
// creation order, and AllObjects sorts by instance id.
std::unique_ptr<SceneObject> Engine::ReleaseObject(SceneObject& object) {
  const int index = object.m_ownerIndex;
  std::unique_ptr<SceneObject> owned = std::move(m_objects[static_cast<size_t>(index)]);
  if (static_cast<size_t>(index) != m_objects.size() - 1) {
    m_objects[static_cast<size_t>(index)] = std::move(m_objects.back());
    m_objects[static_cast<size_t>(index)]->m_ownerIndex = index;
  }
  m_objects.pop_back();
  owned->m_ownerIndex = -1;
  return owned;
}

const std::vector<SceneObject*> Engine::AllObjects() const {
  std::vector<SceneObject*> out;
  out.reserve(m_objects.size());
  for (const auto& o : m_objects) out.push_back(o.get());
  std::sort(out.begin(), out.end(),
            [](const SceneObject* a, const SceneObject* b) { return a->GetInstanceId() < b->GetInstanceId(); });
  return out;
}

void Engine::AddRoot(SceneObject& object, Scene& scene) { scene.m_roots.push_back(&object); }

void Engine::RemoveRoot(SceneObject& object) {
  Scene* scene = object.m_scene;
  if (!scene) return;
  auto& roots = scene->m_roots;
  auto it = std::find(roots.begin(), roots.end(), &object);
  if (it != roots.end()) roots.erase(it);
}

void Engine::MoveRootToScene(SceneObject& object, Scene& scene) {
  if (object.m_scene == &scene) return;
  // RemoveRoot searches the scene in object.m_scene, so that pointer may change only afterwards.
  RemoveRoot(object);
  AddRoot(object, scene);
  object.SetSceneRecursive(&scene);
}

void Engine::DestroyDeferred(Object* object, float delay) {
  if (!object || object->m_pendingDestroy) return;
  // A delayed request doesn't set m_pendingDestroy, so a later call without delay still takes
  // effect first. The delay counts in game time: asked at 10 with a delay of 2, the object goes at
  // the end of the first frame whose game time reaches 12.
  if (delay > 0.0f) {
    m_timedDestroys.push_back(TimedDestroy{Ref<Object>(object), m_time.gameTime + static_cast<double>(delay)});
    return;
  }
  object->m_pendingDestroy = true;
  m_destroyQueue.push_back(Ref<Object>(object));
}

void Engine::DestroyImmediate(Object* object) {
  if (!object) return;
  object->DestroyNow();
}

// Works in three passes over the subtree: OnDisable where it is due, then OnDestroy, then
// unlinking and deleting. An OnDestroy callback thus runs before this call has deleted any object
// of the subtree.
void Engine::DestroyObjectNow(SceneObject& object) {
  // Callbacks first, over the hierarchy as it is now, then unlink and delete.
  std::vector<SceneObject*> subtree;
  object.CollectDepthFirst(subtree, true);
  std::vector<Ref<SceneObject>> refs(subtree.begin(), subtree.end());
  if (object.m_activeInHierarchy) {
    for (const Ref<SceneObject>& o : refs) {
      if (!o) continue;
      // The component list is copied because a callback can add or remove components while it is
      // walked.
      for (Component* c : std::vector<Component*>(o->m_componentList)) {
        if (Ref<Component>(c) && c->m_enableCalled) Disable(*c);
      }
    }
  }
  for (const Ref<SceneObject>& o : refs) {
    if (!o) continue;
    for (Component* c : std::vector<Component*>(o->m_componentList)) {
      if (!Ref<Component>(c)) continue;
      if (c->m_routineCount > 0) m_routines.StopAllOf(c);
      if (c->m_woken) {
        c->m_woken = false;  // OnDestroy runs once
        Guard(c, [c] { c->OnDestroy(); });
      }
    }
  }
  if (!Ref<SceneObject>(&object)) return;  // a callback destroyed it already
  Transform& transform = object.GetTransform();
  if (transform.Parent()) {
    transform.RemoveFromParent();
  } else {
    RemoveRoot(object);
  }
  // Collected afresh, since the callbacks above may have added, moved or destroyed children.
  std::vector<SceneObject*> doomed;
  object.CollectDepthFirst(doomed, true);
  // Children first, so no object outlives the removal of its parent links.
  for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
    SceneObject* o = *it;
    // The engine's lists hold plain pointers, so they must let go of each component before its
    // object is deleted.
    for (Component* c : o->m_componentList) UnregisterComponent(*c);
    // The children were deleted earlier in this loop, so these pointers already dangle and must
    // not be followed again.
    o->GetTransform().m_children.clear();
    o->GetTransform().m_parent = nullptr;
    std::unique_ptr<SceneObject> owned = ReleaseObject(*o);
    owned.reset();
  }
}

void Engine::DestroyComponentNow(Component& component) {
  if (dynamic_cast<Transform*>(&component)) {
    Log::Error("Can't destroy a transform; destroy its object instead", &component);
    return;
  }
  // Both OnDisable and OnDestroy may destroy the component from within, so this Ref is asked again
  // before each later use.
  Ref<Component> alive(&component);
  if (component.m_enableCalled) Disable(component);
  if (alive && component.m_routineCount > 0) m_routines.StopAllOf(&component);
  if (alive && component.m_woken) {
    // Cleared before the callback, so a nested destroy request from OnDestroy doesn't call
    // OnDestroy again.
    component.m_woken = false;
    Guard(&component, [&component] { component.OnDestroy(); });
  }
  if (!alive) return;
  UnregisterComponent(component);
  component.GetSceneObject().Detach(&component);
}

// ------------------------------------------------------------------------------------------ components

void Engine::RegisterComponent(Component& component, int executionOrder) {
  component.m_executionOrder = executionOrder;
  // The counter also serves as a stamp for remembered finds: while it stands still, no component
  // has been added and a search that found nothing still holds.
  component.m_creationSequence = m_nextCreationSequence++;
  component.m_allIndex = static_cast<int>(m_allComponents.size());
  m_allComponents.push_back(&component);
}

void Engine::UnregisterComponent(Component& component) {
  if (IsLive(component)) RemoveLive(component);
  if (component.m_pendingStartIndex >= 0) RemovePendingStart(component);
  // A component keeps no index into the wake batch, so it is searched for. The entry is nulled,
  // and EndWakeBatch skips it.
  auto batched = std::find(m_wakeBatch.begin(), m_wakeBatch.end(), &component);
  if (batched != m_wakeBatch.end()) *batched = nullptr;
  if (component.m_allIndex >= 0) {
    m_allComponents[static_cast<size_t>(component.m_allIndex)] = nullptr;
    component.m_allIndex = -1;
    ++m_allHoles;
    // Compact once holes dominate, keeping creation order.
    if (m_allHoles > 64 && m_allHoles * 2 > m_allComponents.size()) {
      // Moves the remaining pointers down in place. At 100 entries this happens at the 65th hole,
      // at 200 entries at the 101st, so the cost is spread over many removals.
      size_t w = 0;
      for (size_t r = 0; r < m_allComponents.size(); ++r) {
        if (Component* c = m_allComponents[r]) {
          c->m_allIndex = static_cast<int>(w);
          m_allComponents[w++] = c;
        }
      }
      m_allComponents.resize(w);
      m_allHoles = 0;
    }
  }
}

void Engine::WakeOrQueue(Component& component) {
  // While a batch is open, waking waits, so that the whole group wakes in run order rather than in
  // the order its components were attached.
  if (m_wakeBatchDepth > 0) {
    m_wakeBatch.push_back(&component);
    return;
  }
  Wake(component);
}

// Serves both the first activation and later ones: a component that has already woken skips Awake
// and goes straight to being enabled.
void Engine::Wake(Component& component) {
  Ref<Component> alive(&component);
  if (!component.m_woken) {
    component.m_woken = true;
    Component::CountWakeOrEnable();
    Guard(&component, [&component] { component.Awake(); });
  }
  // Checked after Awake, which may have destroyed the component, switched it off or deactivated
  // its object. If Awake switched it on through SetEnabled, m_enableCalled is already set and
  // OnEnable doesn't run twice.
  if (alive && component.m_enabled && !component.m_enableCalled && component.GetSceneObject().ActiveInHierarchy()) {
    Enable(component);
  }
}

void Engine::BeginWakeBatch() { ++m_wakeBatchDepth; }

void Engine::EndWakeBatch() {
  if (m_wakeBatchDepth == 0) return;
  // Batches nest; only the outermost end wakes the components.
  if (--m_wakeBatchDepth > 0) return;
  std::vector<Component*> batch;
  // The depth is 0 by now, so components created by an Awake below wake at once instead of joining
  // this batch.
  batch.swap(m_wakeBatch);
  std::stable_sort(batch.begin(), batch.end(), [](const Component* a, const Component* b) {
    // Entries nulled by UnregisterComponent sort to the end, which also keeps RunsBefore from
    // seeing a null.
    if (!a || !b) return a != nullptr && b == nullptr;
    return RunsBefore(a, b);
  });
  std::vector<Ref<Component>> refs(batch.begin(), batch.end());
  for (const Ref<Component>& c : refs) {
    // An object deactivated by an earlier Awake is passed over here; OnActivated wakes its
    // components if it becomes active again.
    if (c && c->GetSceneObject().ActiveInHierarchy()) Wake(*c);
  }
}

void Engine::Enable(Component& component) {
  component.m_enableCalled = true;
  Ref<Component> alive(&component);
  Guard(&component, [&component] { component.OnEnable(); });
  // OnEnable may have destroyed the component or disabled it again, and a disabled one must not be
  // queued. If it went off and on again, the nested Enable has queued it already and the calls
  // below ignore the repeat.
  if (!alive || !component.m_enableCalled) return;
  // A component takes no per-frame callback before its Start, so it joins the frame lists once started.
  if (component.m_started) {
    if (component.m_frameCallbacks != 0) AddLive(component);
  } else {
    AddPendingStart(component);
  }
}

void Engine::Disable(Component& component) {
  // The flag and the lists are settled before OnDisable runs, so if OnDisable enables the
  // component again, the entries made by that Enable survive.
  component.m_enableCalled = false;
  if (IsLive(component)) RemoveLive(component);
  if (component.m_pendingStartIndex >= 0) RemovePendingStart(component);
  Guard(&component, [&component] { component.OnDisable(); });
}

// Maps the callback bits 1, 2 and 4 to indices 0, 1 and 2, used alike for m_frameLists and a
// component's m_frameListIndex.
size_t Engine::FrameListOf(uint8_t callback) {
  switch (callback) {
    case c_callbackUpdate: return 0;
    case c_callbackPhysicsStep: return 1;
    default: return 2;
  }
}

void Engine::AddLive(Component& component) {
  if (IsLive(component)) return;
  bool joined = false;
  for (const uint8_t callback : {c_callbackUpdate, c_callbackPhysicsStep, c_callbackAfterUpdate}) {
    if ((component.m_frameCallbacks & callback) == 0) continue;
    const size_t index = FrameListOf(callback);
    FrameList& list = m_frameLists[index];
    component.m_frameListIndex[index] = static_cast<int>(list.components.size());
    list.components.push_back(&component);
    joined = true;
    // Appending keeps order only when this component runs after the current last one.
    if (list.components.size() > 1) {
      const Component* previous = list.components[list.components.size() - 2];
      // A null last entry tells nothing about the order before it, so the list is marked for
      // sorting in that case too.
      if (!previous || !RunsBefore(previous, &component)) list.unsorted = true;
    }
  }
  // m_liveCount counts components, not entries: one on all three lists adds 1.
  if (joined) ++m_liveCount;
}

// Expects a component that is on at least one list, as the count drops unconditionally. Slots are
// nulled, not erased, because a pass may be walking the list by index and the other components'
// stored indices must stay right.
void Engine::RemoveLive(Component& component) {
  for (size_t index = 0; index < c_frameListCount; ++index) {
    if (component.m_frameListIndex[index] < 0) continue;
    m_frameLists[index].components[static_cast<size_t>(component.m_frameListIndex[index])] = nullptr;
    m_frameLists[index].holes = true;
    component.m_frameListIndex[index] = -1;
  }
  --m_liveCount;
}

bool Engine::IsLive(const Component& component) {
  for (const int index : component.m_frameListIndex) {
    if (index >= 0) return true;
  }
  return false;
}

void Engine::LeaveFrameList(Component& component, size_t list) {
  m_frameLists[list].components[static_cast<size_t>(component.m_frameListIndex[list])] = nullptr;
  m_frameLists[list].holes = true;
  component.m_frameListIndex[list] = -1;
  if (!IsLive(component)) --m_liveCount;
}

// Reached from Component's default callbacks. s_passing is the engine whose pass is running;
// outside a pass nothing is removed. The slot must hold this very component before it is cleared.
void Engine::LeaveFrameListInPass(Component& component, uint8_t callback) {
  Engine* const engine = s_passing;
  if (!engine) return;
  const size_t list = FrameListOf(callback);
  const int index = component.m_frameListIndex[list];
  if (index >= 0 && engine->m_frameLists[list].components[static_cast<size_t>(index)] == &component) {
    engine->LeaveFrameList(component, list);
  }
}

void Engine::PrepareFrameList(FrameList& list) {
  // Moving entries during a pass would make its walk skip or repeat components. The flags stay
  // set, so a later pass that starts with none running does the work.
  if (m_iteratingLive > 0) return;
  std::vector<Component*>& components = list.components;
  // Dropping holes keeps the order; a sort is needed only after an out-of-order append. Run order is a
  // total order (creation numbers are unique), so the sorted list is the same whatever came before.
  if (list.holes) components.erase(std::remove(components.begin(), components.end(), nullptr), components.end());
  if (list.unsorted) std::stable_sort(components.begin(), components.end(), RunsBefore);
  if (list.holes || list.unsorted) {
    // The list's number comes from its address, so the argument must be an element of
    // m_frameLists.
    const size_t index = static_cast<size_t>(&list - m_frameLists.data());
    for (size_t i = 0; i < components.size(); ++i) components[i]->m_frameListIndex[index] = static_cast<int>(i);
  }
  list.holes = false;
  list.unsorted = false;
}

void Engine::AddPendingStart(Component& component) {
  if (component.m_pendingStartIndex >= 0) return;
  component.m_pendingStartIndex = static_cast<int>(m_pendingStart.size());
  m_pendingStart.push_back(&component);
}

void Engine::RemovePendingStart(Component& component) {
  m_pendingStart[static_cast<size_t>(component.m_pendingStartIndex)] = nullptr;
  component.m_pendingStartIndex = -1;
}

// Only updates flags; the callbacks belong to OnActivated and OnDeactivated. An object whose
// m_activeSelf is true still becomes inactive under an inactive parent. Each real change is
// counted, which lets StillHolds notice that an earlier search may now end differently.
void Engine::RefreshActiveInHierarchy(SceneObject& root, bool parentActive) {
  const bool active = parentActive && root.m_activeSelf;
  if (root.m_activeInHierarchy != active) ++m_activationChanges;
  root.m_activeInHierarchy = active;
  for (Transform* child : root.GetTransform().Children()) {
    RefreshActiveInHierarchy(child->GetSceneObject(), root.m_activeInHierarchy);
  }
}

void Engine::OnActivated(SceneObject& root) {
  std::vector<SceneObject*> objects;
  root.CollectDepthFirst(objects, false);
  std::vector<Ref<SceneObject>> refs(objects.begin(), objects.end());
  for (const Ref<SceneObject>& o : refs) {
    if (!o || !o->m_activeInHierarchy) continue;
    for (Component* c : std::vector<Component*>(o->m_componentList)) {
      // Tested again for each component, since a callback of the previous one may have deactivated
      // the object.
      if (Ref<Component>(c) && o->m_activeInHierarchy) WakeOrQueue(*c);
    }
  }
}

void Engine::OnDeactivated(SceneObject& root) {
  std::vector<SceneObject*> objects;
  root.CollectDepthFirst(objects, true);
  std::vector<Ref<SceneObject>> refs(objects.begin(), objects.end());
  for (const Ref<SceneObject>& o : refs) {
    if (!o || o->m_activeInHierarchy) continue;
    for (Component* c : std::vector<Component*>(o->m_componentList)) {
      if (!Ref<Component>(c)) continue;
      // Comes before the test of m_enableCalled, because a disabled component may still have
      // running routines and deactivation has to stop those too.
      if (c->m_routineCount > 0) m_routines.StopAllOf(c);
      if (c->m_enableCalled) Disable(*c);
    }
  }
}

// ------------------------------------------------------------------------------------------ frame loop

void Engine::AddToPhases(EngineService& service) {
  // A new service joins every phase; CallServices later drops it from those where only the empty
  // default ran.
  for (std::vector<EngineService*>& services : m_phaseServices) services.push_back(&service);
}

template <class Call>
void Engine::CallServices(EnginePhase phase, const Call& call) {
  std::vector<EngineService*>& services = m_phaseServices[static_cast<size_t>(phase)];
  // By index: a hook may create another service, which appends to the list and is called in this pass.
  for (size_t i = 0; i < services.size(); ++i) {
    EngineService* service = services[i];
    Guard(nullptr, [service, &call] { call(*service); });
  }
  // Only the phase's empty defaults are skipped from now on, so no call that does anything is lost. Only
  // the defaults, which run in the engine's own calls, note a service leaving, so none is missed here.
  const uint32_t bit = 1u << static_cast<unsigned>(phase);
  if (m_phasesLeftByAService & bit) {
    m_phasesLeftByAService &= ~bit;
    services.erase(std::remove_if(services.begin(), services.end(),
                                  [phase](const EngineService* s) { return s->LeftPhase(phase); }),
                   services.end());
  }
}

// The order matters to callers. Starts come after the physics steps, so a component starting in
// this frame gets its first Update now but its first FixedUpdate in a later frame. The camera
// brain runs once updates, routines and tweens have moved things, and LateUpdate follows it. A
// quit request is honoured last, so its frame is completed.
void Engine::Step() {
  AdvanceClock();
  // Given before Tick because a routine's first step runs inside StartRoutine, which a physics or
  // start callback may call earlier in the frame.
  m_routines.SetClock(m_time.frameCount, m_time.gameTime, m_time.unscaledTime);
  CallServices(EnginePhase::FrameStart, [](EngineService& s) { s.OnFrameStart(); });
  RunPhysicsSteps();
  RunPendingStarts();
  RunUpdates(c_callbackUpdate);
  m_routines.Tick(m_time.frameCount, m_time.gameTime, m_time.unscaledTime);
  CallServices(EnginePhase::AfterRoutines, [](EngineService& s) { s.OnAfterRoutines(); });
  CallServices(EnginePhase::Navigation, [](EngineService& s) { s.OnNavigation(); });
  CallServices(EnginePhase::Tweens, [](EngineService& s) { s.OnTweens(); });
  CallServices(EnginePhase::CameraBrain, [](EngineService& s) { s.OnCameraBrain(); });
  RunUpdates(c_callbackAfterUpdate);
  RunEndOfFrame();
  CallServices(EnginePhase::AfterFrame, [](EngineService& s) { s.OnAfterFrame(); });
  if (m_app.quitRequested) NotifyQuit();
}

size_t Engine::NextFindSlot() {
  // Shared by all engines in the process, so a slot number means the same in each; atomic because
  // engines may run on different threads.
  static std::atomic<size_t> next{0};
  return next++;
}

Engine::RememberedFind& Engine::RememberedFirstOfType(size_t slot, bool includeInactive) {
  // Slots are handed out process-wide, possibly after this engine was built, so the table grows on
  // demand.
  if (slot >= m_rememberedFirstOfType.size()) m_rememberedFirstOfType.resize(slot + 1);
  return m_rememberedFirstOfType[slot][includeInactive ? 1 : 0];
}

// Decides whether a remembered search result can be used again. If the search passed over inactive
// objects, any activation change voids it: with A inactive and B returned, activating A could make
// A the answer. A result of nothing holds until a component is added. A found component survives
// additions, since new ones go to the end of the creation order.
bool Engine::StillHolds(const RememberedFind& remembered, bool includeInactive) const {
  if (!remembered.known) return false;
  if (remembered.passedOverInactive && remembered.activationChanges != m_activationChanges) return false;
  if (!remembered.found) return remembered.componentsAdded == m_nextCreationSequence;
  // Alive and still registered (a component is unregistered just before it is deleted).
  const Component* answer = remembered.component.Get();
  if (!answer || answer->m_allIndex < 0) return false;
  return includeInactive || answer->GetSceneObject().ActiveInHierarchy();
}

void Engine::Remember(RememberedFind& remembered, Component* component, void* found, bool passedOverInactive) const {
  remembered = {true, Ref<Component>(component), found, passedOverInactive, m_nextCreationSequence,
                m_activationChanges};
}

size_t Engine::NextServiceSlot() {
  static std::atomic<size_t> next{0};
  return next++;
}

void Engine::RunFrames(int frames) {
  for (int i = 0; i < frames && !m_quitNotified; ++i) Step();
}

// A frameLimit of 0 or less means no limit.
void Engine::RunUntilQuit(int64_t frameLimit) {
  int64_t frames = 0;
  while (!m_quitNotified && (frameLimit <= 0 || frames < frameLimit)) {
    Step();
    ++frames;
  }
}

void Engine::AdvanceClock() {
  const double unscaledDelta = m_clock->AdvanceFrame();
  ++m_time.frameCount;
  // The virtual clock gives frame count times frame length, free of summing error. Real time is
  // summed from the returned durations instead, because RealtimeSinceStartup would bring back the
  // stall time that the cap removed.
  if (m_virtualClock) {
    m_time.unscaledTime = m_clock->RealtimeSinceStartup();
  } else {
    m_time.unscaledTime += unscaledDelta;
  }
  m_time.unscaledDeltaTime = static_cast<float>(unscaledDelta);
  // Game time is rebased whenever the scale changes, then computed from the unscaled clock, so a
  // constant scale never accumulates rounding.
  m_time.gameTime = m_time.scaledBase + (m_time.unscaledTime - m_time.unscaledBaseForScale) * m_time.timeScale;
  // As an example of both formulas, with scaledBase 10, unscaledBaseForScale 20 and a scale of
  // 0.5, unscaled time 24 gives game time 12, and a frame of 0.02 s gives a deltaTime of 0.01.
  m_time.deltaTime = static_cast<float>(unscaledDelta * m_time.timeScale);
}

// Brings fixedTime up to game time in whole steps, so a frame may run none or several. With a step
// of 0.02 and frames of 1/60 s from zero, the first frame runs none, the second reaches 0.033 and
// runs one, and the third reaches 0.05 and runs another. The 1e-9 keeps rounding from delaying a
// step that is due exactly now.
void Engine::RunPhysicsSteps() {
  const double step = m_time.fixedDeltaTime;
  // A step of 0 would never advance fixedTime, and the loop below would not end.
  if (step <= 0.0) return;
  int steps = 0;
  while (m_time.fixedTime + step <= m_time.gameTime + 1e-9) {
    // The part of a step left over is kept. With a step of 0.02 and fixedTime still 0.25 behind a
    // game time of 5, fmod gives 0.01 and fixedTime becomes 4.99.
    if (steps >= m_settings.maxPhysicsStepsPerFrame) {
      // Too far behind: drop the backlog rather than spiral.
      m_time.fixedTime = m_time.gameTime - std::fmod(m_time.gameTime - m_time.fixedTime, step);
      break;
    }
    m_time.fixedTime += step;
    m_time.inPhysicsStep = true;
    RunUpdates(c_callbackPhysicsStep);
    const float fixed = m_time.fixedDeltaTime;
    CallServices(EnginePhase::PhysicsSimulate, [fixed](EngineService& s) { s.OnPhysicsSimulate(fixed); });
    CallServices(EnginePhase::PhysicsContacts, [](EngineService& s) { s.OnPhysicsContacts(); });
    m_time.inPhysicsStep = false;
    ++steps;
  }
}

void Engine::RunPendingStarts() {
  if (m_pendingStart.empty()) return;
  std::vector<Component*> batch;
  // Swapped out first: a component enabled by a Start below joins the emptied queue and starts in
  // the next frame.
  batch.swap(m_pendingStart);
  batch.erase(std::remove(batch.begin(), batch.end(), nullptr), batch.end());
  // The stored indices refer to the old queue; left in place, they would make RemovePendingStart
  // clear the wrong slot.
  for (Component* c : batch) c->m_pendingStartIndex = -1;
  std::stable_sort(batch.begin(), batch.end(), RunsBefore);
  std::vector<Ref<Component>> refs(batch.begin(), batch.end());
  for (const Ref<Component>& ref : refs) {
    Component* c = ref.Get();
    if (!c || c->m_started) continue;
    if (!c->IsActiveAndEnabled()) continue;  // it joins again when enabled
    // Set before the call, so if Start turns the component off and on again, Enable puts it on the
    // frame lists instead of queueing a second Start.
    c->m_started = true;
    Guard(c, [c] { c->Start(); });
    // Enabled and started: it takes its per-frame callbacks from the next pass of each list on.
    if (ref && c->m_enableCalled && c->m_frameCallbacks != 0) AddLive(*c);
  }
}

void Engine::RunUpdates(uint8_t callback) {
  const size_t index = FrameListOf(callback);
  FrameList& list = m_frameLists[index];
  PrepareFrameList(list);
  // While this is above 0, PrepareFrameList leaves the lists alone, even for a pass started from
  // inside a callback.
  ++m_iteratingLive;
  // Remembered and put back afterwards, since a callback may itself run a pass, of this engine or
  // another.
  Engine* const outerPass = s_passing;
  s_passing = this;
  // By index into the list itself: components that join during the pass are appended (and wait for the
  // next pass), components that leave become null. Only started components are on the lists. A component's
  // callbacks are fixed when it joins the lists (classes set them in their constructors), so every entry
  // takes this callback; an entry whose class does nothing there takes itself off the list from inside the
  // call (Component's defaults).
  std::vector<Component*>& components = list.components;
  const size_t count = components.size();
  // One loop per callback, so that each calls its callback directly rather than choosing it per component.
  auto walk = [&](auto call) {
    for (size_t i = 0; i < count; ++i) {
      Component* c = components[i];
      if (!c) continue;
      try {
        call(*c);
      } catch (const std::exception& error) {
        // The slot is read again instead of using c: a component that destroyed itself before
        // throwing has nulled it, so the log gets null rather than a dangling pointer.
        Log::Exception(error, components[i]);
      } catch (...) {
        Log::Exception("unknown", "non-standard exception", components[i]);
      }
    }
  };
  switch (callback) {
    case c_callbackUpdate: walk([](Component& c) { c.Update(); }); break;
    case c_callbackPhysicsStep: walk([](Component& c) { c.FixedUpdate(); }); break;
    case c_callbackAfterUpdate: walk([](Component& c) { c.LateUpdate(); }); break;
    default: break;
  }
  s_passing = outerPass;
  --m_iteratingLive;
}

void Engine::RunEndOfFrame() {
  m_routines.TickEndOfFrame(m_time.frameCount);
  // Timed destroys that are due join the queue.
  for (size_t i = 0; i < m_timedDestroys.size();) {
    // The index moves on only when nothing was erased, as erasing brings the next entry to the
    // same place.
    if (m_timedDestroys[i].dueTime <= m_time.gameTime + 1e-9) {
      Object* o = m_timedDestroys[i].object.Get();
      m_timedDestroys.erase(m_timedDestroys.begin() + static_cast<std::ptrdiff_t>(i));
      // An object may have died before its time or be queued already by a direct request; either
      // way the timed entry is simply dropped.
      if (o && !o->m_pendingDestroy) {
        o->m_pendingDestroy = true;
        m_destroyQueue.push_back(Ref<Object>(o));
      }
    } else {
      ++i;
    }
  }
  // Destroys requested by OnDestroy callbacks run in this same pass.
  while (!m_destroyQueue.empty()) {
    std::vector<Ref<Object>> queue;
    // DestroyNow may append to m_destroyQueue, so the loop walks a separate list and the additions
    // wait for the next turn of the outer loop.
    queue.swap(m_destroyQueue);
    for (const Ref<Object>& ref : queue) {
      if (Object* o = ref.Get()) Guard(nullptr, [o] { o->DestroyNow(); });
    }
  }
  // Services hear of the end of the frame after the queued destroys are done.
  CallServices(EnginePhase::EndOfFrame, [](EngineService& s) { s.OnEndOfFrame(); });
}

void Engine::NotifyQuit() {
  if (m_quitNotified) return;
  // Set first, so the callbacks go out once whether Step or Teardown gets here first, and a
  // callback that leads back here does nothing.
  m_quitNotified = true;
  Guard(nullptr, [] { Application::Quitting().Invoke(); });
  // Copied before any callback runs, because creating or destroying components changes
  // m_allComponents.
  std::vector<Ref<Component>> all;
  for (Component* c : m_allComponents) {
    if (c) all.emplace_back(c);
  }
  for (const Ref<Component>& ref : all) {
    if (Component* c = ref.Get()) {
      if (c->m_woken) Guard(c, [c] { c->OnApplicationQuit(); });
    }
  }
}

// Shuts down in order of dependence: quit callbacks, the services' OnTeardown, then the objects,
// and the services last. OnDisable and OnDestroy callbacks thus run while the services still
// exist.
void Engine::Teardown() {
  if (m_tearingDown) return;
  m_tearingDown = true;
  NotifyQuit();  // quit callbacks reach every live component before anything is destroyed
  CallServices(EnginePhase::Teardown, [](EngineService& s) { s.OnTeardown(); });
  m_routines.StopAll();
  // Every scene's objects, the kept scene last, each root destroyed with its callbacks.
  for (auto& scene : m_scenes) {
    if (!scene->IsKeptScene()) UnloadSceneNow(*scene);
  }
  const std::vector<SceneObject*> keptRoots = m_keptScene->m_roots;
  for (SceneObject* root : keptRoots) {
    if (Ref<SceneObject>(root)) DestroyObjectNow(*root);
  }
  while (!m_objects.empty()) DestroyObjectNow(*m_objects.back());
  // Stopped a second time, as callbacks during the destruction may have started new routines.
  m_routines.StopAll();
  // The phase lists hold plain pointers to the services, so they are emptied before the services
  // are deleted.
  for (std::vector<EngineService*>& services : m_phaseServices) services.clear();
  // Deleted from the back of m_services, so a service goes before those listed ahead of it.
  for (auto it = m_services.rbegin(); it != m_services.rend(); ++it) it->reset();
  m_services.clear();
  m_serviceIndex.clear();
}

}  // namespace engine
