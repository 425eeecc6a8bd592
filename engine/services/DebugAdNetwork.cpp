/*
 * Plays an advertisement network from scripted state, one slot per kind. Initialize and Show
 * journal the call and hand the result to the deferred calls, which finish it after the scripted
 * delay. Finish then reports the outcome.
 */
#include "engine/services/DebugAdNetwork.h"

namespace engine {

DebugAdNetwork::DebugAdNetwork(ServiceJournal& journal, DeferredCalls& deferred)
    : m_journal(journal), m_deferred(deferred) {
  // Gives every kind a complete impression, such as ad unit "debug-Banner", so a successful show
  // has something to report without scripting.
  for (const AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded}) {
    AdImpression& impression = Slot(kind).impression;
    impression.kind = kind;
    impression.revenue = "0.01";
    impression.adUnit = std::string("debug-") + AdKindName(kind);
    impression.countryCode = "ZZ";
    impression.networkName = "debug";
  }
}

void DebugAdNetwork::Initialize(std::function<void()> onDone) {
  m_journal.Record(c_service, "Initialize");
  // The flag is set before onDone, so the callback can already show an advertisement. The call
  // captures this, so the network must still exist when it runs.
  m_deferred.After(m_initializeDelay, [this, onDone = std::move(onDone)] {
    m_initialized = true;
    m_journal.Record(c_service, "Initialized");
    if (onDone) onDone();
  });
}

bool DebugAdNetwork::IsReady(AdKind kind) const { return m_initialized && Slot(kind).ready; }

void DebugAdNetwork::SetOutcome(AdKind kind, bool outcome, float delaySeconds) {
  Slot(kind).outcome = outcome;
  Slot(kind).delay = delaySeconds;
}

void DebugAdNetwork::Show(AdKind kind, const std::string& placement, std::function<void(bool)> onFinished) {
  const bool shown = IsReady(kind);
  m_journal.Record(c_service, "Show", {{"kind", AdKindName(kind)}, {"placement", placement}, {"ready", shown}});
  if (!shown) {
    if (onFinished) onFinished(false);
    return;
  }
  const KindState& state = Slot(kind);
  // Copied now, so a later SetOutcome affects only later shows, not one that is waiting.
  const bool outcome = state.outcome;
  m_deferred.After(state.delay, [this, kind, placement, outcome, onFinished = std::move(onFinished)] {
    Finish(kind, placement, outcome, onFinished);
  });
}

// The impression goes out before onFinished, as the interface promises, and only for a successful
// outcome. Its data is read here, so a SetImpression made during the delay still counts.
void DebugAdNetwork::Finish(AdKind kind, const std::string& placement, bool outcome,
                            const std::function<void(bool)>& onFinished) {
  if (kind == AdKind::Banner) m_bannerShown = outcome;
  m_journal.Record(c_service, "Finished", {{"kind", AdKindName(kind)}, {"placement", placement}, {"outcome", outcome}});
  if (outcome) {
    const AdImpression& impression = Slot(kind).impression;
    m_journal.Record(c_service, "Impression",
                     {{"kind", AdKindName(kind)},
                      {"revenue", impression.revenue},
                      {"adUnit", impression.adUnit},
                      {"countryCode", impression.countryCode},
                      {"networkName", impression.networkName}});
    m_impressions.Invoke(impression);
  }
  if (onFinished) onFinished(outcome);
}

void DebugAdNetwork::HideBanner() {
  m_bannerShown = false;
  m_journal.Record(c_service, "HideBanner");
}

void DebugAdNetwork::SetUserConsent(bool consent) {
  m_journal.Record(c_service, "SetUserConsent", {{"consent", consent}});
}

void DebugAdNetwork::ShowTestSuite() { m_journal.Record(c_service, "ShowTestSuite"); }

}  // namespace engine
