/*
 * Turns analytics calls into journal entries and holds the remote configuration that callers
 * query. Events are checked first: a design event without a name or a progression with a gap is
 * logged and goes no further. Remote values travel from DeliverRemoteConfigs through the shared
 * deferred queue to ApplyRemoteConfigs, which stores them, journals them and then raises the
 * updated event. Until that happens, lookups give the caller's default.
 */
#include "engine/services/LocalAnalytics.h"

#include "engine/core/Log.h"

namespace engine {

void LocalAnalytics::Initialize() {
  m_initialized = true;
  m_journal.Record(c_service, "Initialize");
}

void LocalAnalytics::DesignEvent(const std::string& eventName) {
  if (eventName.empty()) {
    Log::Warning("Analytics: a design event needs a name; not sent");
    return;
  }
  m_journal.Record(c_service, "DesignEvent", {{"eventName", eventName}});
}

void LocalAnalytics::DesignEvent(const std::string& eventName, float value) {
  if (eventName.empty()) {
    Log::Warning("Analytics: a design event needs a name; not sent");
    return;
  }
  m_journal.Record(c_service, "DesignEvent", {{"eventName", eventName}, {"value", ServiceJournal::FloatValue(value)}});
}

bool LocalAnalytics::CheckProgression(const std::string& p1, const std::string& p2, const std::string& p3) const {
  // The first name is required, and a third needs a second: ("world", "", "") passes, ("world",
  // "", "boss") does not.
  if (!p1.empty() && (p3.empty() || !p2.empty())) return true;
  Log::Warning("Analytics: a progression needs its names in order without gaps (got '" + p1 + "', '" + p2 + "', '" +
               p3 + "'); not sent");
  return false;
}

nlohmann::ordered_json LocalAnalytics::ProgressionArgs(ProgressionStatus status, const std::string& p1,
                                                       const std::string& p2, const std::string& p3) const {
  // The status and first name are present in each entry; empty later names are left out rather
  // than written as empty texts.
  nlohmann::ordered_json args{{"status", ProgressionStatusName(status)}, {"progression01", p1}};
  if (!p2.empty()) args["progression02"] = p2;
  if (!p3.empty()) args["progression03"] = p3;
  return args;
}

void LocalAnalytics::ProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                      const std::string& progression02, const std::string& progression03) {
  if (!CheckProgression(progression01, progression02, progression03)) return;
  m_journal.Record(c_service, "ProgressionEvent", ProgressionArgs(status, progression01, progression02, progression03));
}

void LocalAnalytics::ProgressionEventWithScore(ProgressionStatus status, int score, const std::string& progression01,
                                               const std::string& progression02, const std::string& progression03) {
  if (!CheckProgression(progression01, progression02, progression03)) return;
  nlohmann::ordered_json args = ProgressionArgs(status, progression01, progression02, progression03);
  args["score"] = score;
  // Journaled under the same call name as a progression without a score, so the score member is
  // what tells them apart.
  m_journal.Record(c_service, "ProgressionEvent", std::move(args));
}

void LocalAnalytics::AdEvent(AdAction action, AdType type, const std::string& adSdkName, const std::string& placement) {
  m_journal.Record(c_service, "AdEvent",
                   {{"action", AdActionName(action)},
                    {"type", AdTypeName(type)},
                    {"adSdkName", adSdkName},
                    {"placement", placement}});
}

std::string LocalAnalytics::GetRemoteConfigsValueAsString(const std::string& key,
                                                          const std::string& defaultValue) const {
  const auto it = m_remote.values.find(key);
  // The default covers a missing key; a key delivered with an empty text returns that empty text.
  return it == m_remote.values.end() ? defaultValue : it->second;
}

void LocalAnalytics::DeliverRemoteConfigs(RemoteConfigValues values, float delaySeconds) {
  // The queued call owns the values but captures this as a bare pointer, so this object must still
  // exist when the call runs.
  m_deferred.After(delaySeconds, [this, values = std::move(values)] { ApplyRemoteConfigs(values); });
}

void LocalAnalytics::ApplyRemoteConfigs(const RemoteConfigValues& values) {
  // The whole set is replaced, not merged: a key absent from the new delivery falls back to
  // defaults again. Values and flag are set before the event, so listeners that query at once see
  // the new state.
  m_remote = values;
  m_remoteReady = true;
  // The keys come sorted and unique from the map: appended as they are, since the ordered object's
  // own insertion looks each key up linearly (quadratic for a large configuration).
  nlohmann::ordered_json texts = nlohmann::ordered_json::object();
  auto& members = texts.get_ref<nlohmann::ordered_json::object_t&>();
  members.reserve(values.values.size());
  // Container is the vector underneath nlohmann's ordered map; appending through it skips the
  // duplicate-key check.
  for (const auto& [key, value] : values.values) members.Container::emplace_back(key, value);
  m_journal.Record(c_service, "RemoteConfigsUpdated",
                   {{"values", texts}, {"abTestId", values.abTestId}, {"abVariantId", values.abVariantId}});
  m_remoteUpdated.Invoke();
}

}  // namespace engine
