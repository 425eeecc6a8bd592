/*
 * Journals attribution calls and passes scripted conversion data to the receiver given to
 * Initialize. Delivery goes through the shared deferred queue, so it can happen in a later frame
 * than the request.
 */
#include "engine/services/LocalAttribution.h"

#include "engine/core/Log.h"

namespace engine {

void LocalAttribution::Initialize(const std::string& devKey, const std::string& appId, AttributionReceiver* receiver) {
  m_initialized = true;
  // Kept as a plain pointer that is not deleted here: the receiver must outlive later deliveries.
  // Null is accepted and means nobody is told.
  m_receiver = receiver;
  m_journal.Record(c_service, "Initialize", {{"devKey", devKey}, {"appId", appId}, {"receiver", receiver != nullptr}});
}

void LocalAttribution::Start() {
  m_stopped = false;
  m_journal.Record(c_service, "Start");
}

void LocalAttribution::Stop() {
  m_stopped = true;
  m_journal.Record(c_service, "Stop");
}

void LocalAttribution::SendEvent(const std::string& eventName, const AttributionParameters& parameters) {
  if (eventName.empty()) {
    Log::Warning("Attribution: an event needs a name; not sent");
    return;
  }
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  for (const auto& [key, value] : parameters) values[key] = value;
  m_journal.Record(c_service, "SendEvent", {{"eventName", eventName}, {"parameters", values}});
}

void LocalAttribution::DeliverConversionData(AttributionParameters data, float delaySeconds) {
  m_deferred.After(delaySeconds, [this, data = std::move(data)] {
    // The journal gets the number of entries, not their contents. The receiver is looked up at
    // delivery, so one set by an Initialize made during the delay is used.
    m_journal.Record(c_service, "ConversionData", {{"count", data.size()}});
    if (m_receiver) m_receiver->OnConversionDataSuccess(data);
  });
}

}  // namespace engine
