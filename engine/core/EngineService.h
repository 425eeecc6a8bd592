#pragma once
// A per-engine subsystem (physics world, navigation, tweens, camera brain, input, renderer…) that the frame
// loop calls at fixed points. Services are created on first use and destroyed after the scene objects.
#include <cstdint>

namespace engine {

class Engine;

// The frame phases a service can take part in, in the order the loop calls them.
enum class EnginePhase : uint8_t {
  FrameStart,
  PhysicsSimulate,
  PhysicsContacts,
  AfterRoutines,
  Navigation,
  Tweens,
  CameraBrain,
  EndOfFrame,
  AfterFrame,
  Teardown,
  Count
};

class EngineService {
 public:
  explicit EngineService(Engine& engine) : m_engine(engine) {}
  virtual ~EngineService() = default;
  EngineService(const EngineService&) = delete;
  EngineService& operator=(const EngineService&) = delete;

  Engine& GetEngine() const { return m_engine; }

  // Frame phases, in the order the loop calls them. A service overrides the ones it takes part in (as
  // public members of its own class). The defaults are private, so an override can't call them: each one
  // only notes that the service has nothing to do in its phase, and the engine stops calling the service
  // there. A frame thus calls each service only in its own phases. The defaults live in their own file,
  // so that the loop makes one plain virtual call per service rather than testing for them first.
 private:
  friend class Engine;
  virtual void OnFrameStart();  // input polling
  // Inside each fixed step, after physics-step callbacks.
  virtual void OnPhysicsSimulate(float fixedDelta);
  virtual void OnPhysicsContacts();  // after the simulation
  virtual void OnAfterRoutines();  // invoke-by-name timers
  virtual void OnNavigation();
  virtual void OnTweens();
  virtual void OnCameraBrain();
  virtual void OnEndOfFrame();  // after deferred destroys: scene operations
  virtual void OnAfterFrame();  // after everything: drawing
  // The engine is about to destroy every object (teardown).
  virtual void OnTeardown();

  // Notes the phase in the service and in its engine, which then drops the service from that phase's list.
  void LeavePhase(EnginePhase phase);
  bool LeftPhase(EnginePhase phase) const { return (m_phasesLeft >> static_cast<unsigned>(phase)) & 1u; }

  Engine& m_engine;
  uint32_t m_phasesLeft = 0;  // one bit per phase whose default ran
};

}  // namespace engine
