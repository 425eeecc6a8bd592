#pragma once
// The analytics SDK stand-in: records every event in the journal (service "analytics") and delivers
// remote configuration scripted by tests or read from a file.
#include "engine/services/AnalyticsSdk.h"
#include "engine/services/DeferredCalls.h"
#include "engine/services/RemoteConfigValues.h"
#include "engine/services/ServiceJournal.h"

namespace engine {

class LocalAnalytics : public AnalyticsSdk {
 public:
  static constexpr const char* c_service = "analytics";

  LocalAnalytics(ServiceJournal& journal, DeferredCalls& deferred) : m_journal(journal), m_deferred(deferred) {}

  void Initialize() override;
  bool IsInitialized() const override { return m_initialized; }

  // An event with an empty name, or a progression with a gap in its names, is not sent: a warning.
  void DesignEvent(const std::string& eventName) override;
  void DesignEvent(const std::string& eventName, float value) override;
  // The same defaults as the interface's, for calls made on this class.
  void ProgressionEvent(ProgressionStatus status, const std::string& progression01,
                        const std::string& progression02 = "", const std::string& progression03 = "") override;
  void ProgressionEventWithScore(ProgressionStatus status, int score, const std::string& progression01,
                                 const std::string& progression02 = "", const std::string& progression03 = "") override;
  void AdEvent(AdAction action, AdType type, const std::string& adSdkName, const std::string& placement) override;

  bool IsRemoteConfigsReady() const override { return m_remoteReady; }
  std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue) const override;
  Event<>& RemoteConfigsUpdated() override { return m_remoteUpdated; }
  std::string ABTestingId() const override { return m_remote.abTestId; }
  std::string ABTestingVariantId() const override { return m_remote.abVariantId; }

  // Scripting: the values replace the current ones after delaySeconds on the unscaled clock (at once for 0),
  // then the ready flag is set and the updated event raised.
  void DeliverRemoteConfigs(RemoteConfigValues values, float delaySeconds = 0.0f);

 private:
  bool CheckProgression(const std::string& p1, const std::string& p2, const std::string& p3) const;
  nlohmann::ordered_json ProgressionArgs(ProgressionStatus status, const std::string& p1, const std::string& p2,
                                         const std::string& p3) const;
  void ApplyRemoteConfigs(const RemoteConfigValues& values);

  ServiceJournal& m_journal;
  DeferredCalls& m_deferred;
  bool m_initialized = false;
  bool m_remoteReady = false;
  RemoteConfigValues m_remote;
  Event<> m_remoteUpdated;
};

}  // namespace engine
