#pragma once
// The record of every call made to the SDK stand-ins, in order: what would have been sent. Tests read it;
// `--journal` writes it as JSON lines, one entry per line:
//   {"time":1.5,"frame":90,"service":"analytics","call":"DesignEvent","args":{"eventName":"x"}}
// Time is the unscaled clock in seconds. Queries (readiness, values) are not recorded.
#include <cstdint>
#include <fstream>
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

  ServiceJournal() = default;
  // A stream still open is put into place.
  ~ServiceJournal();
  ServiceJournal(const ServiceJournal&) = delete;
  ServiceJournal& operator=(const ServiceJournal&) = delete;

  void Record(const std::string& service, const std::string& call,
              nlohmann::ordered_json args = nlohmann::ordered_json::object());

  // Keeps at most about the latest `entries` calls in memory (never fewer): a long run must not grow for
  // ever. Unbounded unless set, which is what tests need.
  void SetRetention(size_t entries) { m_retention = entries; }

  // `--journal`: the calls recorded so far and every later one are appended to a temporary beside path
  // ("<path>.tmp<pid>") as they come, so memory holds no more than the retention; FinishStream renames
  // it into place. A write that fails warns once and stops the stream.
  void StreamTo(const std::string& path);
  // Puts what was streamed so far at the stream's path (atomically) and streams on. False, with a
  // warning, when it can't, or when nothing streams.
  bool PublishStream();
  // Puts the streamed file into place and ends the stream. False, with a warning, when it can't.
  bool FinishStream();

  const std::vector<JournalEntry>& Entries() const { return m_entries; }
  // The entries of one service (all when service is empty), in order.
  std::vector<JournalEntry> EntriesOf(const std::string& service) const;
  // "call" of each entry of one service, in order: handy for comparing a whole sequence.
  std::vector<std::string> CallsOf(const std::string& service) const;
  // Forgets the calls in memory; what was streamed stays in the file.
  void Clear() { m_entries.clear(); }

  static nlohmann::ordered_json ToJson(const JournalEntry& entry);
  // One entry as its line of the file, with its newline.
  static std::string ToJsonLine(const JournalEntry& entry);
  std::string ToJsonLines() const;
  // Replaces the file at path atomically (temporary file, then rename); false with a warning on failure.
  bool WriteJsonLines(const std::string& path) const;

  // A float as the shortest decimal that reads back to the same 32-bit value (0.1f writes 0.1).
  static nlohmann::ordered_json FloatValue(float value);

 private:
  void DropOldEntries();
  void StreamEntry(const JournalEntry& entry);
  // Ends the stream after a failed write: the temporary goes, the file at the path stays as it was.
  void AbandonStream(const std::string& why);
  // Renames temporary over target; false (the temporary removed) with a warning when it can't.
  static bool Replace(const std::string& temporary, const std::string& target);

  std::vector<JournalEntry> m_entries;
  size_t m_retention = SIZE_MAX;
  std::string m_streamPath;  // the file streamed to; empty when nothing streams
  std::string m_streamTemporary;
  std::ofstream m_stream;
  bool m_streamFailed = false;  // a write failed: nothing streams until the stream is finished
};

}  // namespace engine
