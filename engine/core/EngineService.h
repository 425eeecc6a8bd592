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
  // there. A frame thus calls each service only in its own phases.
 private:
  friend class Engine;
  virtual void OnFrameStart() { LeavePhase(EnginePhase::FrameStart); }  // input polling
  // Inside each fixed step, after physics-step callbacks.
  virtual void OnPhysicsSimulate(float /*fixedDelta*/) { LeavePhase(EnginePhase::PhysicsSimulate); }
  virtual void OnPhysicsContacts() { LeavePhase(EnginePhase::PhysicsContacts); }  // after the simulation
  virtual void OnAfterRoutines() { LeavePhase(EnginePhase::AfterRoutines); }  // invoke-by-name timers
  virtual void OnNavigation() { LeavePhase(EnginePhase::Navigation); }
  virtual void OnTweens() { LeavePhase(EnginePhase::Tweens); }
  virtual void OnCameraBrain() { LeavePhase(EnginePhase::CameraBrain); }
  virtual void OnEndOfFrame() { LeavePhase(EnginePhase::EndOfFrame); }  // after deferred destroys: scene operations
  virtual void OnAfterFrame() { LeavePhase(EnginePhase::AfterFrame); }  // after everything: drawing
  // The engine is about to destroy every object (teardown).
  virtual void OnTeardown() { LeavePhase(EnginePhase::Teardown); }

  void LeavePhase(EnginePhase phase) { m_phasesLeft |= 1u << static_cast<unsigned>(phase); }
  bool LeftPhase(EnginePhase phase) const { return (m_phasesLeft >> static_cast<unsigned>(phase)) & 1u; }

  Engine& m_engine;
  uint32_t m_phasesLeft = 0;  // one bit per phase whose default ran
};

}  // namespace engine
