/*
 * Builds the SDK objects around one journal and one deferred queue, and runs that queue at the
 * start of a frame.
 */
#include "engine/services/SdkServices.h"

#include <filesystem>

#include "engine/services/RemoteConfigFile.h"

namespace engine {

// Members are built in the header's declaration order: the journal and queue must stay declared
// first, since the others take references to them, and are therefore destroyed last.
SdkServices::SdkServices(Engine& engine)
    : EngineService(engine),
      m_analytics(m_journal, m_deferred),
      m_attribution(m_journal, m_deferred),
      m_social(m_journal, m_deferred),
      m_ads(m_journal, m_deferred),
      m_haptics(m_journal) {}

SdkServices::~SdkServices() {
  if (!m_journalPath.empty()) m_journal.FinishStream();
}

bool SdkServices::LoadRemoteConfigFile(const std::string& path, float delaySeconds) {
  std::optional<RemoteConfigValues> values = RemoteConfigFile::Load(path);
  // Load has already logged the reason.
  if (!values) return false;
  m_analytics.DeliverRemoteConfigs(std::move(*values), delaySeconds);
  return true;
}

void SdkServices::WriteJournalTo(const std::string& folder) {
  m_journalPath = (std::filesystem::path(folder) / ServiceJournal::c_fileName).string();
  m_journal.StreamTo(m_journalPath);
}

bool SdkServices::FlushJournal() { return !m_journalPath.empty() && m_journal.PublishStream(); }

void SdkServices::OnFrameStart() { m_deferred.RunDue(); }

}  // namespace engine
