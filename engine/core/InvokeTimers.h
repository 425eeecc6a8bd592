#pragma once
// Invoke-by-name timers: a component's registered method, called by name after a delay, once or
// repeating, on the game clock. They run after the updates, with the routines, so a zero delay asked
// for in an update runs in the same frame. A repeating timer's next due time is the previous due time
// plus the period, and it runs at most once per frame; a period of 0 or less repeats every frame.
// Timers die with their component (they keep running while it is disabled).
//
// Core can't see the type registry, so the registry installs the function that turns a method name
// into a call (TypeRegistry does this when it is first used).
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;

class InvokeTimers : public EngineService {
 public:
  // A call to the component's registered method of that name taking no arguments, or empty (the
  // resolver logs why).
  using MethodResolver = std::function<void()> (*)(Component& component, const std::string& method);
  static void SetMethodResolver(MethodResolver resolver);

  explicit InvokeTimers(Engine& engine) : EngineService(engine) {}

  void Invoke(Component& component, const std::string& method, float delay);
  void InvokeRepeating(Component& component, const std::string& method, float delay, float period);
  void Cancel(const Component& component, const std::string& method);
  void CancelAll(const Component& component);
  bool IsInvoking(const Component& component, const std::string& method) const;
  bool IsInvoking(const Component& component) const;
  // Timers still to run (not cancelled, their component alive): a long run must not pile them up.
  size_t ActiveCount() const;

  void OnAfterRoutines() override;

 private:
  struct Timer {
    Ref<Component> component;
    std::string method;
    std::function<void()> call;
    double dueTime = 0.0;
    float period = 0.0f;
    bool repeating = false;
    uint64_t sequence = 0;   // order of scheduling, for timers due at the same time
    int64_t lastFrame = -1;  // the frame it last ran in
    bool cancelled = false;
  };

  void Schedule(Component& component, const std::string& method, float delay, float period, bool repeating);
  static bool Matches(const Timer& timer, const Component& component);
  // The earliest due time of the timers that can still run (infinity when there are none).
  double EarliestDue() const;

  std::vector<Timer> m_timers;
  uint64_t m_nextSequence = 1;
  // No timer that can run is due before this: a lower bound, lowered by each new timer and worked out anew
  // after each frame that looked at the timers (a cancel or a component's death leaves it low, which is safe).
  double m_earliestDue = std::numeric_limits<double>::infinity();
};

}  // namespace engine
