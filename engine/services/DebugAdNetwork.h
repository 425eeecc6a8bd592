#pragma once
// A scriptable advertisement network: every kind is ready and every show succeeds at once unless tests
// say otherwise. Records every call and outcome in the journal (service "ads").
#include <array>

#include "engine/services/AdMediationSdk.h"
#include "engine/services/DeferredCalls.h"
#include "engine/services/ServiceJournal.h"

namespace engine {

class DebugAdNetwork : public AdMediationSdk {
 public:
  static constexpr const char* c_service = "ads";

  DebugAdNetwork(ServiceJournal& journal, DeferredCalls& deferred);

  void Initialize(std::function<void()> onDone) override;
  bool IsInitialized() const override { return m_initialized; }
  bool IsReady(AdKind kind) const override;
  // Not initialised or not ready: onFinished(false) at once.
  void Show(AdKind kind, const std::string& placement, std::function<void(bool)> onFinished) override;
  void HideBanner() override;
  void SetUserConsent(bool consent) override;
  void ShowTestSuite() override;
  Event<const AdImpression&>& ImpressionReported() override { return m_impressions; }

  bool IsBannerShown() const { return m_bannerShown; }

  // Scripting.
  void SetInitializeDelay(float delaySeconds) { m_initializeDelay = delaySeconds; }
  void SetReady(AdKind kind, bool ready) { Slot(kind).ready = ready; }
  // What a show answers, after delaySeconds on the unscaled clock (at once for 0).
  void SetOutcome(AdKind kind, bool outcome, float delaySeconds = 0.0f);
  // The impression reported when a show succeeds.
  void SetImpression(const AdImpression& impression) { Slot(impression.kind).impression = impression; }

 private:
  struct KindState {
    bool ready = true;
    bool outcome = true;
    float delay = 0.0f;
    AdImpression impression;
  };
  KindState& Slot(AdKind kind) { return m_kinds[static_cast<size_t>(kind)]; }
  const KindState& Slot(AdKind kind) const { return m_kinds[static_cast<size_t>(kind)]; }
  void Finish(AdKind kind, const std::string& placement, bool outcome, const std::function<void(bool)>& onFinished);

  ServiceJournal& m_journal;
  DeferredCalls& m_deferred;
  bool m_initialized = false;
  float m_initializeDelay = 0.0f;
  bool m_bannerShown = false;
  std::array<KindState, 3> m_kinds;
  Event<const AdImpression&> m_impressions;
};

}  // namespace engine
