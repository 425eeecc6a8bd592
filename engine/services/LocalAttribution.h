#pragma once
// The attribution SDK stand-in: records every call in the journal (service "attribution").
#include "engine/services/AttributionSdk.h"
#include "engine/services/DeferredCalls.h"
#include "engine/services/ServiceJournal.h"

namespace engine {

class LocalAttribution : public AttributionSdk {
 public:
  static constexpr const char* c_service = "attribution";

  LocalAttribution(ServiceJournal& journal, DeferredCalls& deferred) : m_journal(journal), m_deferred(deferred) {}

  void Initialize(const std::string& devKey, const std::string& appId, AttributionReceiver* receiver) override;
  void Start() override;
  void Stop() override;
  bool IsStopped() const override { return m_stopped; }
  // An event without a name is not sent: a warning.
  void SendEvent(const std::string& eventName, const AttributionParameters& parameters) override;

  bool IsInitialized() const { return m_initialized; }
  // Scripting: the receiver gets the conversion data after delaySeconds (at once for 0).
  void DeliverConversionData(AttributionParameters data, float delaySeconds = 0.0f);

 private:
  ServiceJournal& m_journal;
  DeferredCalls& m_deferred;
  AttributionReceiver* m_receiver = nullptr;
  bool m_initialized = false;
  bool m_stopped = false;
};

}  // namespace engine
