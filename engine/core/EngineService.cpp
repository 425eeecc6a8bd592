#include "engine/core/EngineService.h"

#include "engine/core/Engine.h"

namespace engine {

// Apart from the engine's frame loop, so that the loop calls each service plainly instead of first testing
// whether the call is one of these.
void EngineService::OnFrameStart() { LeavePhase(EnginePhase::FrameStart); }
void EngineService::OnPhysicsSimulate(float /*fixedDelta*/) { LeavePhase(EnginePhase::PhysicsSimulate); }
void EngineService::OnPhysicsContacts() { LeavePhase(EnginePhase::PhysicsContacts); }
void EngineService::OnAfterRoutines() { LeavePhase(EnginePhase::AfterRoutines); }
void EngineService::OnNavigation() { LeavePhase(EnginePhase::Navigation); }
void EngineService::OnTweens() { LeavePhase(EnginePhase::Tweens); }
void EngineService::OnCameraBrain() { LeavePhase(EnginePhase::CameraBrain); }
void EngineService::OnEndOfFrame() { LeavePhase(EnginePhase::EndOfFrame); }
void EngineService::OnAfterFrame() { LeavePhase(EnginePhase::AfterFrame); }
void EngineService::OnTeardown() { LeavePhase(EnginePhase::Teardown); }

void EngineService::LeavePhase(EnginePhase phase) {
  const uint32_t bit = 1u << static_cast<unsigned>(phase);
  m_phasesLeft |= bit;
  m_engine.m_phasesLeftByAService |= bit;
}

}  // namespace engine
