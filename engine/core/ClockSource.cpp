/*
 * Measures frames and elapsed time on the steady clock and takes only UTC from the system clock,
 * so setting the wall clock can't disturb frame times.
 */
#include "engine/core/ClockSource.h"

#include <ctime>

namespace engine {

RealClockSource::RealClockSource(double maximumFrameSeconds)
    : m_start(Steady::now()), m_last(m_start), m_maximumFrame(maximumFrameSeconds) {}

double RealClockSource::AdvanceFrame() {
  const Steady::time_point now = Steady::now();
  double seconds = std::chrono::duration<double>(now - m_last).count();
  // Moved on before the cap is applied, so time above the cap is dropped rather than carried over:
  // with a cap of 0.25, a 2 s stall returns 0.25 and the next frame is measured from here.
  m_last = now;
  if (seconds < 0.0) seconds = 0.0;
  if (seconds > m_maximumFrame) seconds = m_maximumFrame;
  return seconds;
}

double RealClockSource::RealtimeSinceStartup() const {
  return std::chrono::duration<double>(Steady::now() - m_start).count();
}

double RealClockSource::UtcSeconds() const {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double RealClockSource::LocalOffsetSeconds() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<double>(local.tm_gmtoff);
}

}  // namespace engine
