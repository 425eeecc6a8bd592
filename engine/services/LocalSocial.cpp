/*
 * Plays out a scripted initialisation: the request is journaled at once, the outcome and the
 * caller's callback follow after the set delay.
 */
#include "engine/services/LocalSocial.h"

namespace engine {

void LocalSocial::SetInitializeOutcome(bool succeeds, float delaySeconds) {
  m_succeeds = succeeds;
  m_delay = delaySeconds;
}

void LocalSocial::Initialize(std::function<void()> onDone) {
  m_journal.Record(c_service, "Initialize");
  const bool succeeds = m_succeeds;
  m_deferred.After(m_delay, [this, succeeds, onDone = std::move(onDone)] {
    // Once initialised it stays so, even if a later attempt is scripted to fail.
    m_initialized = m_initialized || succeeds;
    m_journal.Record(c_service, "Initialized", {{"success", succeeds}});
    if (onDone) onDone();
  });
}

void LocalSocial::ActivateApp() { m_journal.Record(c_service, "ActivateApp", {{"initialized", m_initialized}}); }

}  // namespace engine
