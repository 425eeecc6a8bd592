#pragma once
// The record of every call made to the SDK stand-ins, in order: what would have been sent. Tests read it;
// `--journal` writes it as JSON lines, one entry per line:
//   {"time":1.5,"frame":90,"service":"analytics","call":"DesignEvent","args":{"eventName":"x"}}
// Time is the unscaled clock in seconds. Queries (readiness, values) are not recorded.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct JournalEntry {
  double time = 0.0;  // unscaled seconds
  int64_t frame = 0;
  std::string service;  // "analytics", "attribution", "social", "ads", "haptics"
  std::string call;
  nlohmann::ordered_json args = nlohmann::ordered_json::object();
};

class ServiceJournal {
 public:
  static constexpr const char* c_fileName = "services-journal.jsonl";

  void Record(const std::string& service, const std::string& call,
              nlohmann::ordered_json args = nlohmann::ordered_json::object());

  // Keeps at most about the latest `entries` calls in memory (never fewer): a long run without
  // `--journal` must not grow for ever. Unbounded unless set, which is what tests and `--journal` need.
  void SetRetention(size_t entries) { m_retention = entries; }

  const std::vector<JournalEntry>& Entries() const { return m_entries; }
  // The entries of one service (all when service is empty), in order.
  std::vector<JournalEntry> EntriesOf(const std::string& service) const;
  // "call" of each entry of one service, in order: handy for comparing a whole sequence.
  std::vector<std::string> CallsOf(const std::string& service) const;
  void Clear() { m_entries.clear(); }

  static nlohmann::ordered_json ToJson(const JournalEntry& entry);
  std::string ToJsonLines() const;
  // Replaces the file at path atomically (temporary file, then rename); false with a warning on failure.
  bool WriteJsonLines(const std::string& path) const;

  // A float as the shortest decimal that reads back to the same 32-bit value (0.1f writes 0.1).
  static nlohmann::ordered_json FloatValue(float value);

 private:
  std::vector<JournalEntry> m_entries;
  size_t m_retention = SIZE_MAX;
};

}  // namespace engine
