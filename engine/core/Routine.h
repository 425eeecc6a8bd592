#pragma once
// Routines: resumable functions written as C++20 coroutines returning Routine and hosted by a component
// (Component::StartRoutine). They wait with
//   co_await NextFrame{};              resume on the next frame
//   co_await WaitSeconds{s};           s seconds of game (scaled) time, always on a later frame, even for 0
//   co_await WaitSecondsRealtime{s};   s seconds of unscaled time, always on a later frame
//   co_await WaitUntil{predicate};     when the predicate holds (at once if it already does)
//   co_await WaitWhile{predicate};     while the predicate holds
//   co_await EndOfFrame{};             at the end of the current frame, after the after-updates
//   co_await OtherRoutine(...);        runs a nested routine to its end
// Pass state to a routine as parameters, never as reference captures of a lambda: the lambda may die
// before the routine does.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct NextFrame {};
struct WaitSeconds { double seconds = 0.0; };
struct WaitSecondsRealtime { double seconds = 0.0; };
struct WaitUntil { std::function<bool()> predicate; };
struct WaitWhile { std::function<bool()> predicate; };
struct EndOfFrame {};

struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle a, RoutineHandle b) { return a.id == b.id; }
};

// What the innermost frame of a running routine waits for.
struct RoutineWait {
  enum class Kind { None, NextFrame, GameTime, UnscaledTime, Until, While, EndOfFrame };
  Kind kind = Kind::None;
  int64_t frame = 0;      // the frame in which the wait began: never resumed in that same frame
  double resumeAt = 0.0;  // for the timed waits
  std::function<bool()> predicate;
};

struct RoutineState;
struct NestedRoutineAwaiter;

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;          // shared by a root routine and every nested one
    std::coroutine_handle<> parent;          // the routine awaiting this one, if nested
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    struct WaitAwaiter {
      bool ready = false;
      bool await_ready() const noexcept { return ready; }
      void await_suspend(std::coroutine_handle<>) noexcept {}
      void await_resume() noexcept {}
    };
    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(WaitSeconds wait);
    WaitAwaiter await_transform(WaitSecondsRealtime wait);
    WaitAwaiter await_transform(WaitUntil wait);
    WaitAwaiter await_transform(WaitWhile wait);
    WaitAwaiter await_transform(EndOfFrame);

    // Runs a nested routine to its end (defined below, once Routine is complete).
    NestedRoutineAwaiter await_transform(Routine child);
  };

  Routine() = default;
  explicit Routine(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}
  Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(m_handle); }
  std::coroutine_handle<promise_type> Release() { return std::exchange(m_handle, {}); }

 private:
  friend struct NestedRoutineAwaiter;
  void Reset() {
    if (m_handle) m_handle.destroy();
    m_handle = {};
  }
  std::coroutine_handle<promise_type> m_handle;
};

struct NestedRoutineAwaiter {
  Routine child;
  bool await_ready() const noexcept { return !child.m_handle || child.m_handle.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Routine::promise_type> parent) noexcept;
  void await_resume();
};

inline NestedRoutineAwaiter Routine::promise_type::await_transform(Routine child) {
  return NestedRoutineAwaiter{std::move(child)};
}

// One started routine, owned by the scheduler.
struct RoutineState {
  uint64_t id = 0;
  std::coroutine_handle<Routine::promise_type> root;
  std::coroutine_handle<Routine::promise_type> leaf;  // innermost running frame
  RoutineWait wait;
  class RoutineScheduler* scheduler = nullptr;
  const class Component* host = nullptr;
  bool running = false;
  bool stopRequested = false;
  bool finished = false;
};

}  // namespace engine
