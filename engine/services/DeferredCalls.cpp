/*
 * Queues callbacks against the unscaled clock and runs the due ones when RunDue is called, with
 * Engine::Guard around each run.
 */
#include "engine/services/DeferredCalls.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

double DeferredCalls::Now() { return Engine::CurrentOrNull() ? Time::UnscaledTimeAsDouble() : 0.0; }

void DeferredCalls::After(float delaySeconds, std::function<void()> call) {
  if (!call) return;
  // Written as a negation so that a NaN delay also runs at once.
  if (!(delaySeconds > 0.0f)) {
    Engine::Guard(nullptr, call);
    return;
  }
  m_pending.push_back({Now() + delaySeconds, m_nextSequence++, std::move(call)});
}

void DeferredCalls::RunDue() {
  const double now = Now();
  for (;;) {
    auto next = m_pending.end();
    for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
      if (it->due > now) continue;
      if (next == m_pending.end() || it->due < next->due || (it->due == next->due && it->sequence < next->sequence)) {
        next = it;
      }
    }
    if (next == m_pending.end()) return;
    // Moved out and erased before running, because the call may itself use After, whose push_back
    // can invalidate next.
    std::function<void()> call = std::move(next->call);
    m_pending.erase(next);
    Engine::Guard(nullptr, call);
  }
}

}  // namespace engine
