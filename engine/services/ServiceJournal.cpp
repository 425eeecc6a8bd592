#include "engine/services/ServiceJournal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void ServiceJournal::Record(const std::string& service, const std::string& call, nlohmann::ordered_json args) {
  JournalEntry entry;
  if (Engine::CurrentOrNull()) {
    // Microseconds are plenty and keep the lines readable.
    entry.time = std::round(Time::UnscaledTimeAsDouble() * 1e6) / 1e6;
    entry.frame = Time::FrameCount();
  }
  entry.service = service;
  entry.call = call;
  entry.args = std::move(args);
  m_entries.push_back(std::move(entry));
  // Dropped in batches, so keeping a bound costs a move per entry rather than per call.
  if (m_entries.size() > m_retention && m_entries.size() - m_retention >= std::max<size_t>(m_retention, 64)) {
    m_entries.erase(m_entries.begin(), m_entries.end() - static_cast<std::ptrdiff_t>(m_retention));
  }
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

std::string ServiceJournal::ToJsonLines() const {
  std::string out;
  for (const JournalEntry& e : m_entries) {
    // Texts from callers may hold bad UTF-8: replaced rather than throwing.
    out += ToJson(e).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    out += '\n';
  }
  return out;
}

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
  fs::rename(temporary, target, error);
  if (error) {
    Log::Warning("ServiceJournal: could not replace " + target.string() + ": " + error.message());
    fs::remove(temporary, error);
    return false;
  }
  return true;
}

nlohmann::ordered_json ServiceJournal::FloatValue(float value) {
  if (!std::isfinite(value)) return nullptr;  // JSON has no infinity or NaN
  char text[32];
  const auto result = std::to_chars(text, text + sizeof(text), value);
  *result.ptr = '\0';
  return std::strtod(text, nullptr);
}

}  // namespace engine
