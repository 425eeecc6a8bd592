#pragma once
// The social SDK stand-in: records every call in the journal (service "social"); tests script whether
// initialisation succeeds and how long it takes.
#include "engine/services/DeferredCalls.h"
#include "engine/services/ServiceJournal.h"
#include "engine/services/SocialSdk.h"

namespace engine {

class LocalSocial : public SocialSdk {
 public:
  static constexpr const char* c_service = "social";

  LocalSocial(ServiceJournal& journal, DeferredCalls& deferred) : m_journal(journal), m_deferred(deferred) {}

  bool IsInitialized() const override { return m_initialized; }
  void Initialize(std::function<void()> onDone) override;
  void ActivateApp() override;
  std::vector<std::string> AppIds() const override { return m_appIds; }

  // Scripting. By default initialisation succeeds at once.
  void SetInitializeOutcome(bool succeeds, float delaySeconds = 0.0f);
  void SetAppIds(std::vector<std::string> appIds) { m_appIds = std::move(appIds); }

 private:
  ServiceJournal& m_journal;
  DeferredCalls& m_deferred;
  bool m_initialized = false;
  bool m_succeeds = true;
  float m_delay = 0.0f;
  std::vector<std::string> m_appIds;
};

}  // namespace engine
