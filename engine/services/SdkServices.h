#pragma once
// The stand-ins for the SDKs the system talks to, one per engine, sharing one journal. Their later answers
// (remote configuration fetched, initialisation done, an advertisement closed) are delivered at the start of
// a frame, on the main thread, on the unscaled clock.
#include <string>

#include "engine/core/EngineService.h"
#include "engine/services/DebugAdNetwork.h"
#include "engine/services/DeferredCalls.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/LocalAttribution.h"
#include "engine/services/LocalHaptics.h"
#include "engine/services/LocalSocial.h"
#include "engine/services/ServiceJournal.h"

namespace engine {

class SdkServices : public EngineService {
 public:
  static constexpr float c_defaultRemoteConfigDelay = 1.0f;  // seconds, as a fetch would take

  explicit SdkServices(Engine& engine);
  // Writes the journal when asked to (after every object is gone, so their last calls are in it).
  ~SdkServices() override;

  ServiceJournal& Journal() { return m_journal; }
  LocalAnalytics& Analytics() { return m_analytics; }
  LocalAttribution& Attribution() { return m_attribution; }
  LocalSocial& Social() { return m_social; }
  DebugAdNetwork& Ads() { return m_ads; }
  LocalHaptics& Haptics() { return m_haptics; }

  // `--remote-config FILE`: the file's values reach the analytics SDK after delaySeconds. False (a warning,
  // no values) when the file cannot be read or is malformed.
  bool LoadRemoteConfigFile(const std::string& path, float delaySeconds = c_defaultRemoteConfigDelay);

  // `--journal`: the journal streams to a temporary beside folder/services-journal.jsonl, which is put into
  // place when the engine shuts down, and at each FlushJournal.
  void WriteJournalTo(const std::string& folder);
  bool FlushJournal();

  void OnFrameStart() override;

 private:
  ServiceJournal m_journal;
  DeferredCalls m_deferred;
  LocalAnalytics m_analytics;
  LocalAttribution m_attribution;
  LocalSocial m_social;
  DebugAdNetwork m_ads;
  LocalHaptics m_haptics;
  std::string m_journalPath;  // empty: not written
};

}  // namespace engine
