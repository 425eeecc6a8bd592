#pragma once
// Runs started routines once per frame in the order they were started, each from its innermost waiting
// frame. Owned by the engine; components reach it through StartRoutine.
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the first step now; returns an empty handle when the routine ended in that step.
  RoutineHandle Start(Routine routine, const Component* host);
  void Stop(RoutineHandle handle);
  void StopAllOf(const Component* host);
  void StopAll();

  // The routine phase of a frame: resumes every routine whose wait is over.
  void Tick(int64_t frame, double gameTime, double unscaledTime);
  // The end of a frame: resumes routines waiting for it.
  void TickEndOfFrame(int64_t frame);

  // The clock as routines see it when they begin a wait.
  int64_t Frame() const { return m_frame; }
  double GameTime() const { return m_gameTime; }
  double UnscaledTime() const { return m_unscaledTime; }
  void SetClock(int64_t frame, double gameTime, double unscaledTime) {
    m_frame = frame;
    m_gameTime = gameTime;
    m_unscaledTime = unscaledTime;
  }

  size_t RunningCount() const;

 private:
  bool IsDue(const RoutineWait& wait) const;
  void Resume(RoutineState& state);
  void Finish(RoutineState& state);
  void Compact();

  std::vector<std::unique_ptr<RoutineState>> m_routines;
  uint64_t m_nextId = 1;
  int64_t m_frame = 0;
  double m_gameTime = 0.0;
  double m_unscaledTime = 0.0;
  int m_ticking = 0;
  bool m_finishedSinceCompact = false;  // a routine was marked finished after the last compaction
};

}  // namespace engine
