#include "engine/core/InvokeTimers.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
InvokeTimers::MethodResolver g_resolver = nullptr;
// Due times are sums of float periods; this keeps 0.1 + 0.1 + 0.1 due at 0.3.
constexpr double c_dueSlack = 1e-6;
}  // namespace

void InvokeTimers::SetMethodResolver(MethodResolver resolver) { g_resolver = resolver; }

void InvokeTimers::Invoke(Component& component, const std::string& method, float delay) {
  Schedule(component, method, delay, 0.0f, false);
}

void InvokeTimers::InvokeRepeating(Component& component, const std::string& method, float delay, float period) {
  if (period <= 0.0f) {
    Log::Warning("InvokeRepeating " + method + " with a period of " + std::to_string(period) +
                     " repeats every frame",
                 &component);
  }
  Schedule(component, method, delay, period, true);
}

void InvokeTimers::Schedule(Component& component, const std::string& method, float delay, float period,
                            bool repeating) {
  if (!g_resolver) {
    Log::Error("Can't invoke " + method + " by name: no type registry is in use", &component);
    return;
  }
  std::function<void()> call = g_resolver(component, method);
  if (!call) return;
  Timer timer;
  timer.component = Ref<Component>(&component);
  timer.method = method;
  timer.call = std::move(call);
  timer.dueTime = GetEngine().Times().gameTime + std::max(0.0f, delay);
  timer.period = period;
  timer.repeating = repeating;
  timer.sequence = m_nextSequence++;
  m_earliestDue = std::min(m_earliestDue, timer.dueTime);
  m_timers.push_back(std::move(timer));
}

bool InvokeTimers::Matches(const Timer& timer, const Component& component) {
  return !timer.cancelled && timer.component.Get() == &component;
}

void InvokeTimers::Cancel(const Component& component, const std::string& method) {
  for (Timer& t : m_timers) {
    if (Matches(t, component) && t.method == method) t.cancelled = true;
  }
}

void InvokeTimers::CancelAll(const Component& component) {
  for (Timer& t : m_timers) {
    if (Matches(t, component)) t.cancelled = true;
  }
}

bool InvokeTimers::IsInvoking(const Component& component, const std::string& method) const {
  return std::any_of(m_timers.begin(), m_timers.end(),
                     [&](const Timer& t) { return Matches(t, component) && t.method == method; });
}

bool InvokeTimers::IsInvoking(const Component& component) const {
  return std::any_of(m_timers.begin(), m_timers.end(), [&](const Timer& t) { return Matches(t, component); });
}

void InvokeTimers::OnAfterRoutines() {
  const double now = GetEngine().Times().gameTime;
  // Most frames have no timer due: then the walk below would run nothing, and what it drops (finished,
  // cancelled and orphaned timers) can wait for a frame that walks them, as nothing reads those.
  if (m_earliestDue > now + c_dueSlack) return;
  const int64_t frame = GetEngine().Times().frameCount;
  // The timers due now, earliest first (ties in scheduling order). Timers scheduled while these run are
  // only appended, so the indices stay valid; the new ones wait for a later frame.
  std::vector<std::pair<double, size_t>> due;
  for (size_t i = 0; i < m_timers.size(); ++i) {
    const Timer& t = m_timers[i];
    if (!t.cancelled && t.component && t.lastFrame != frame && t.dueTime <= now + c_dueSlack) due.emplace_back(t.dueTime, i);
  }
  std::sort(due.begin(), due.end());
  for (const auto& [dueTime, index] : due) {
    Timer& timer = m_timers[index];
    if (timer.cancelled || !timer.component) continue;
    Component* component = timer.component.Get();
    const std::function<void()> call = timer.call;  // the list may grow while it runs
    if (timer.repeating) {
      timer.lastFrame = frame;
      timer.dueTime = timer.period > 0.0f ? timer.dueTime + timer.period : now;
    } else {
      timer.cancelled = true;
    }
    Engine::Guard(component, call);
  }
  // Drop finished, cancelled and orphaned timers.
  m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(),
                                [](const Timer& t) { return t.cancelled || !t.component; }),
                 m_timers.end());
  m_earliestDue = EarliestDue();
}

double InvokeTimers::EarliestDue() const {
  double earliest = std::numeric_limits<double>::infinity();
  for (const Timer& t : m_timers) {
    if (!t.cancelled && t.component) earliest = std::min(earliest, t.dueTime);
  }
  return earliest;
}

size_t InvokeTimers::ActiveCount() const {
  size_t active = 0;
  for (const Timer& timer : m_timers) active += !timer.cancelled && timer.component ? 1 : 0;
  return active;
}

}  // namespace engine
