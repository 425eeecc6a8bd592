#pragma once
// A per-engine subsystem (physics world, navigation, tweens, camera brain, input, renderer…) that the frame
// loop calls at fixed points. Services are created on first use and destroyed after the scene objects.
namespace engine {

class Engine;

class EngineService {
 public:
  explicit EngineService(Engine& engine) : m_engine(engine) {}
  virtual ~EngineService() = default;
  EngineService(const EngineService&) = delete;
  EngineService& operator=(const EngineService&) = delete;

  // Frame phases, in the order the loop calls them.
  virtual void OnFrameStart() {}                          // input polling
  virtual void OnPhysicsSimulate(float /*fixedDelta*/) {}  // inside each fixed step, after physics-step callbacks
  virtual void OnPhysicsContacts() {}                      // inside each fixed step, after the simulation
  virtual void OnAfterRoutines() {}                        // with the routines: invoke-by-name timers
  virtual void OnNavigation() {}
  virtual void OnTweens() {}
  virtual void OnCameraBrain() {}
  virtual void OnEndOfFrame() {}                           // after deferred destroys: scene operations
  virtual void OnAfterFrame() {}                           // after everything: drawing
  // The engine is about to destroy every object (teardown).
  virtual void OnTeardown() {}

  Engine& GetEngine() const { return m_engine; }

 private:
  Engine& m_engine;
};

}  // namespace engine
