#pragma once
// Answers of the SDK stand-ins that come later (a remote configuration fetched, an advertisement closed),
// delivered on the main thread from the frame loop, on the unscaled clock.
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class DeferredCalls {
 public:
  // Runs call now when delaySeconds is 0 or less, else at the first RunDue at or after the delay.
  void After(float delaySeconds, std::function<void()> call);
  // Runs every call that is due, earliest first (ties in the order they were scheduled), including those
  // that become due while running; each is guarded so that one failure does not stop the others.
  void RunDue();
  size_t PendingCount() const { return m_pending.size(); }

 private:
  struct Pending {
    double due = 0.0;
    uint64_t sequence = 0;
    std::function<void()> call;
  };
  static double Now();

  std::vector<Pending> m_pending;
  uint64_t m_nextSequence = 0;
};

}  // namespace engine
