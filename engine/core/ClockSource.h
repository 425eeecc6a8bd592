#pragma once
// Where the engine's clocks come from. A window follows real time; headless runs and tests use the virtual
// source, which advances by a fixed frame so the same seed and inputs give the same run.
#include <chrono>
#include <cstdint>

namespace engine {

class ClockSource {
 public:
  virtual ~ClockSource() = default;
  // Advances to the next frame and returns its unscaled duration in seconds.
  virtual double AdvanceFrame() = 0;
  // Seconds since the engine started, as a stopwatch would read it.
  virtual double RealtimeSinceStartup() const = 0;
  // The wall clock, in seconds since 1970-01-01 UTC.
  virtual double UtcSeconds() const = 0;
  // Offset of local time from UTC, in seconds (local = UTC + offset).
  virtual double LocalOffsetSeconds() const = 0;
};

// Fixed frames: the unscaled time of frame N is N × frame time, computed, never summed, so it never drifts.
class VirtualClockSource : public ClockSource {
 public:
  explicit VirtualClockSource(double frameSeconds = 1.0 / 60.0, double utcStartSeconds = 1767225600.0)
      : m_frameSeconds(frameSeconds), m_utcStart(utcStartSeconds) {}

  double AdvanceFrame() override {
    ++m_frames;
    return m_frameSeconds;
  }
  double RealtimeSinceStartup() const override { return static_cast<double>(m_frames) * m_frameSeconds; }
  double UtcSeconds() const override { return m_utcStart + RealtimeSinceStartup(); }
  double LocalOffsetSeconds() const override { return m_localOffset; }

  double FrameSeconds() const { return m_frameSeconds; }
  // Sets the wall clock as it reads now; it goes on advancing with the frames.
  void SetUtcSeconds(double utcSeconds) { m_utcStart = utcSeconds - RealtimeSinceStartup(); }
  void SetLocalOffsetSeconds(double offset) { m_localOffset = offset; }

 private:
  double m_frameSeconds;
  double m_utcStart;
  double m_localOffset = 0.0;
  int64_t m_frames = 0;
};

// Real time from the steady clock; a frame longer than the cap counts as the cap, so a stall (a debugger,
// a dragged window) does not make the simulation jump.
class RealClockSource : public ClockSource {
 public:
  explicit RealClockSource(double maximumFrameSeconds = 1.0 / 3.0);
  double AdvanceFrame() override;
  double RealtimeSinceStartup() const override;
  double UtcSeconds() const override;
  double LocalOffsetSeconds() const override;

 private:
  using Steady = std::chrono::steady_clock;
  Steady::time_point m_start;
  Steady::time_point m_last;
  double m_maximumFrame;
};

}  // namespace engine
