/*
 * Keeps SDK calls in memory as timestamped entries and can write them out as JSON lines. Record
 * appends to memory and, while a stream is open, to a temporary file as well; old entries are then
 * dropped to keep to the retention. The target file is never written directly: FinishStream
 * renames the temporary over it, and PublishStream does the same and then carries on in a fresh
 * copy. WriteJsonLines is separate from the stream and writes what memory holds at that moment.
 */
#include "engine/services/ServiceJournal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

ServiceJournal::~ServiceJournal() { FinishStream(); }

void ServiceJournal::Record(const std::string& service, const std::string& call, nlohmann::ordered_json args) {
  JournalEntry entry;
  // Without a current engine the entry keeps time 0 and frame 0.
  if (Engine::CurrentOrNull()) {
    // Microseconds are plenty and keep the lines readable.
    entry.time = std::round(Time::UnscaledTimeAsDouble() * 1e6) / 1e6;
    entry.frame = Time::FrameCount();
  }
  entry.service = service;
  entry.call = call;
  entry.args = std::move(args);
  m_entries.push_back(std::move(entry));
  // Streamed before old entries are dropped, so the file gets the entry whatever the retention is.
  if (m_stream.is_open()) StreamEntry(m_entries.back());
  DropOldEntries();
}

void ServiceJournal::DropOldEntries() {
  // Dropped in batches, so keeping a bound costs a move per entry rather than per call.
  if (m_entries.size() > m_retention && m_entries.size() - m_retention >= std::max<size_t>(m_retention, 64)) {
    m_entries.erase(m_entries.begin(), m_entries.end() - static_cast<std::ptrdiff_t>(m_retention));
  }
}

void ServiceJournal::StreamTo(const std::string& path) {
  if (!m_streamPath.empty()) FinishStream();
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path target(path);
  // An error here is not checked, because opening the temporary then fails and is reported.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
  m_streamPath = path;
  // Beside the target, so the final rename stays within one directory; the process id keeps two
  // processes from sharing a temporary.
  m_streamTemporary = path + ".tmp" + std::to_string(::getpid());
  m_streamFailed = false;
  m_stream.open(m_streamTemporary, std::ios::binary | std::ios::trunc);
  if (!m_stream) {
    AbandonStream("could not write " + m_streamTemporary);
    return;
  }
  for (const JournalEntry& e : m_entries) StreamEntry(e);
}

void ServiceJournal::StreamEntry(const JournalEntry& entry) {
  m_stream << ToJsonLine(entry);
  if (!m_stream) AbandonStream("could not write " + m_streamTemporary);
}

void ServiceJournal::AbandonStream(const std::string& why) {
  Log::Warning("ServiceJournal: " + why + "; the journal is not written");
  // Closing the stream makes Record stop streaming. The path stays set, so FinishStream still has
  // a stream to end.
  m_stream.close();
  std::error_code error;
  std::filesystem::remove(m_streamTemporary, error);
  m_streamFailed = true;
}

bool ServiceJournal::FinishStream() {
  if (m_streamPath.empty()) return false;
  // The path is cleared first, so a second call, such as the destructor's after an explicit
  // finish, returns false without touching the file.
  const std::string target = std::exchange(m_streamPath, std::string());
  // The temporary of a failed stream is already removed, so there is nothing to rename.
  if (std::exchange(m_streamFailed, false)) return false;
  // Buffered text may fail to reach the disk only now, so the state is read after the flush and
  // before the rename.
  m_stream.flush();
  const bool written = static_cast<bool>(m_stream);
  m_stream.close();
  if (!written) {
    AbandonStream("could not write " + m_streamTemporary);
    // AbandonStream has just set the flag again; it is reset because this stream is over and a new
    // one must start clean.
    m_streamFailed = false;
    return false;
  }
  return Replace(m_streamTemporary, target);
}

bool ServiceJournal::PublishStream() {
  if (m_streamPath.empty() || m_streamFailed) return false;
  const std::string target = m_streamPath;
  // On failure the path stays empty, so streaming has ended as well.
  if (!FinishStream()) return false;
  // Streaming goes on in a new temporary that starts with what the file now holds.
  m_streamPath = target;
  std::error_code error;
  // The rename used up the temporary, so it is recreated as a copy under the same name, and append
  // mode puts later entries after the copied ones.
  std::filesystem::copy_file(target, m_streamTemporary, std::filesystem::copy_options::overwrite_existing, error);
  if (!error) m_stream.open(m_streamTemporary, std::ios::binary | std::ios::app);
  if (error || !m_stream) AbandonStream("could not go on writing " + m_streamTemporary);
  // True even if streaming could not go on, since the target itself has been updated.
  return true;
}

std::vector<JournalEntry> ServiceJournal::EntriesOf(const std::string& service) const {
  std::vector<JournalEntry> out;
  for (const JournalEntry& e : m_entries) {
    if (service.empty() || e.service == service) out.push_back(e);
  }
  return out;
}

std::vector<std::string> ServiceJournal::CallsOf(const std::string& service) const {
  std::vector<std::string> out;
  for (const JournalEntry& e : m_entries) {
    if (service.empty() || e.service == service) out.push_back(e.call);
  }
  return out;
}

nlohmann::ordered_json ServiceJournal::ToJson(const JournalEntry& entry) {
  nlohmann::ordered_json line;
  line["time"] = entry.time;
  line["frame"] = entry.frame;
  line["service"] = entry.service;
  line["call"] = entry.call;
  line["args"] = entry.args;
  return line;
}

std::string ServiceJournal::ToJsonLine(const JournalEntry& entry) {
  // Texts from callers may hold bad UTF-8: replaced rather than throwing.
  return ToJson(entry).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

std::string ServiceJournal::ToJsonLines() const {
  std::string out;
  for (const JournalEntry& e : m_entries) out += ToJsonLine(e);
  return out;
}

// Entries already dropped by the retention or by Clear are not in this file.
bool ServiceJournal::WriteJsonLines(const std::string& path) const {
  namespace fs = std::filesystem;
  const fs::path target(path);
  const fs::path temporary = target.string() + ".tmp";
  std::error_code error;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << ToJsonLines();
    out.flush();
    if (!out) {
      Log::Warning("ServiceJournal: could not write " + temporary.string());
      out.close();
      fs::remove(temporary, error);
      return false;
    }
  }
  return Replace(temporary.string(), target.string());
}

bool ServiceJournal::Replace(const std::string& temporary, const std::string& target) {
  std::error_code error;
  std::filesystem::rename(temporary, target, error);
  if (error) {
    Log::Warning("ServiceJournal: could not replace " + target + ": " + error.message());
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

nlohmann::ordered_json ServiceJournal::FloatValue(float value) {
  if (!std::isfinite(value)) return nullptr;  // JSON has no infinity or NaN
  char text[32];
  // Converting 0.1f straight to double would be written as 0.10000000149011612. Going through the
  // shortest float text "0.1" and reading that as a double gives 0.1.
  const auto result = std::to_chars(text, text + sizeof(text), value);
  *result.ptr = '\0';
  return std::strtod(text, nullptr);
}

}  // namespace engine
