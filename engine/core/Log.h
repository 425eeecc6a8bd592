#pragma once
// Process-wide log: info, warning, error, assert and exception lines, each with an optional context object.
// Every line is raised on the message event (message, stack trace, kind); a line logged by a listener while
// the event is being raised is queued and delivered after the current one, never recursively.
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class Object;

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);

struct LogEntry {
  LogType type = LogType::Log;
  std::string message;
  std::string stackTrace;
  std::string contextName;  // name of the context object, empty without one
};

class Log {
 public:
  static void Info(const std::string& message, const Object* context = nullptr);
  static void Warning(const std::string& message, const Object* context = nullptr);
  static void Error(const std::string& message, const Object* context = nullptr);
  // Logs an assert line when the condition is false.
  static void Assert(bool condition, const std::string& message, const Object* context = nullptr);
  // Logs a caught exception with its kind ("std::runtime_error: what").
  static void Exception(const std::exception& error, const Object* context = nullptr);
  static void Exception(const std::string& kind, const std::string& what, const Object* context = nullptr);

  // Raised for every line, after it is written to the default sink.
  static Event<const std::string&, const std::string&, LogType>& MessageReceived();

  // Whether lines are also written to stderr (on by default; tests may silence it).
  static void SetEchoToStderr(bool echo);
  static bool EchoToStderr();

 private:
  static void Write(LogType type, const std::string& message, const Object* context);
};

// Collects every log line while it lives, for tests. Silences stderr unless asked to keep it.
class LogCapture {
 public:
  explicit LogCapture(bool keepStderr = false);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return m_entries; }
  // Whether any line of the given kind contains the text.
  bool Contains(LogType type, const std::string& text) const;
  bool ContainsText(const std::string& text) const;
  int Count(LogType type) const;
  void Clear() { m_entries.clear(); }

 private:
  friend class Log;
  std::vector<LogEntry> m_entries;
  bool m_previousEcho = true;
  LogCapture* m_outer = nullptr;
};

}  // namespace engine
