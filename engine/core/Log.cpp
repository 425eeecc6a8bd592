/*
 * Sends each log line to stderr, to the innermost capture and to the event's listeners, in that
 * order. The settings, repeat counts, queue and current capture sit in one shared state, created
 * on first use. Echo and capture happen at once, even for a line logged by a listener, while
 * delivery to listeners goes through a queue that the outermost write drains.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <deque>
#include <unordered_map>

#include "engine/core/LogRepeats.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

struct LogState {
  Event<const std::string&, const std::string&, LogType> messageReceived;
  bool echo = true;
  bool dispatching = false;
  std::deque<LogEntry> queued;
  // The innermost live capture; each capture remembers the one it replaced, so together they form
  // a stack.
  LogCapture* capture = nullptr;
  std::unordered_map<std::string, int64_t> repeats;  // times each warning or error line was echoed
};

// At this many different lines the whole count table is dropped, which bounds its memory; lines
// seen before then echo as new.
constexpr size_t c_maxRememberedLines = 10000;

// Strips trailing zeros: 100 comes down to 1 and passes, 20 comes down to 2 and fails.
bool IsPowerOfTen(int64_t n) {
  while (n >= 10 && n % 10 == 0) n /= 10;
  return n == 1;
}

LogState& State() {
  static LogState state;
  return state;
}

// Writes the line to stderr, unless it is a repeat that is not yet due.
void Echo(const LogEntry& entry) {
  LogState& state = State();
  std::string text = entry.message;
  if (entry.type != LogType::Log) {
    if (state.repeats.size() >= c_maxRememberedLines) state.repeats.clear();
    // The same message from a context with another name, or at another severity, is counted
    // separately.
    const std::string key = std::to_string(static_cast<int>(entry.type)) + '\n' + entry.contextName + '\n' + entry.message;
    const int64_t seen = ++state.repeats[key];
    if (seen > 1) {
      // After the first time, a line shows again at its 10th, 100th and 1000th occurrence, and so
      // on.
      if (!IsPowerOfTen(seen)) return;
      text += " (" + std::to_string(seen) + " times so far)";
    }
  }
  if (entry.contextName.empty()) {
    std::fprintf(stderr, "[%s] %s\n", LogTypeName(entry.type), text.c_str());
  } else {
    std::fprintf(stderr, "[%s] %s (%s)\n", LogTypeName(entry.type), text.c_str(), entry.contextName.c_str());
  }
}

}  // namespace

void ForgetRepeatedLogLines() { State().repeats.clear(); }

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
  }
  return "Log";
}

void Log::Info(const std::string& message, const Object* context) { Write(LogType::Log, message, context); }
void Log::Warning(const std::string& message, const Object* context) { Write(LogType::Warning, message, context); }
void Log::Error(const std::string& message, const Object* context) { Write(LogType::Error, message, context); }

void Log::Assert(bool condition, const std::string& message, const Object* context) {
  if (!condition) Write(LogType::Assert, message, context);
}

void Log::Exception(const std::exception& error, const Object* context) {
  // The typeid of a reference to a polymorphic class gives the thrown object's own type, not
  // std::exception.
  Exception(DemangledTypeName(typeid(error)), error.what(), context);
}

void Log::Exception(const std::string& kind, const std::string& what, const Object* context) {
  Write(LogType::Exception, kind + ": " + what, context);
}

Event<const std::string&, const std::string&, LogType>& Log::MessageReceived() { return State().messageReceived; }

void Log::SetEchoToStderr(bool echo) { State().echo = echo; }
bool Log::EchoToStderr() { return State().echo; }

void Log::Write(LogType type, const std::string& message, const Object* context) {
  LogState& state = State();
  // The context's name is copied now, so a queued or captured entry doesn't need the object to
  // stay alive.
  LogEntry entry{type, message, std::string(), context ? context->Name() : std::string()};
  if (state.echo) Echo(entry);
  if (state.capture) state.capture->m_entries.push_back(entry);

  // A listener that logs must not re-enter the dispatch: its line waits until the current one is delivered.
  state.queued.push_back(std::move(entry));
  if (state.dispatching) return;
  state.dispatching = true;
  while (!state.queued.empty()) {
    const LogEntry next = std::move(state.queued.front());
    state.queued.pop_front();
    // An exception that escaped here would leave dispatching set, and no later line would reach a
    // listener. It is printed directly because logging it would queue another line, and a listener
    // that throws every time would keep this loop running forever.
    try {
      state.messageReceived.Invoke(next.message, next.stackTrace, next.type);
    } catch (const std::exception& error) {
      if (state.echo) std::fprintf(stderr, "[Exception] log listener threw: %s\n", error.what());
    } catch (...) {
      if (state.echo) std::fprintf(stderr, "[Exception] log listener threw\n");
    }
  }
  state.dispatching = false;
}

// Captures must end in the reverse order of their creation, since each destructor puts back the
// outer capture and echo setting saved here. While captures nest, only the innermost records.
LogCapture::LogCapture(bool keepStderr) {
  LogState& state = State();
  m_previousEcho = state.echo;
  m_outer = state.capture;
  state.capture = this;
  if (!keepStderr) state.echo = false;
}

LogCapture::~LogCapture() {
  LogState& state = State();
  state.capture = m_outer;
  state.echo = m_previousEcho;
}

bool LogCapture::Contains(LogType type, const std::string& text) const {
  for (const LogEntry& e : m_entries) {
    if (e.type == type && e.message.find(text) != std::string::npos) return true;
  }
  return false;
}

bool LogCapture::ContainsText(const std::string& text) const {
  for (const LogEntry& e : m_entries) {
    if (e.message.find(text) != std::string::npos) return true;
  }
  return false;
}

int LogCapture::Count(LogType type) const {
  int n = 0;
  for (const LogEntry& e : m_entries) n += e.type == type ? 1 : 0;
  return n;
}

}  // namespace engine
