#pragma once
// The session playtime: wall-clock time summed frame by frame, each frame adding at most one second, so a
// pause, the background or a long stall counts as one second at most.
#include "VelkorTools/Core/DesignPatterns/SingletonAutoInitialize.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::OrvoManager::Analyticss {

class AnalyticsTime : public Core::DesignPatterns::SingletonAutoInitialize<AnalyticsTime> {
 public:
  static void Describe(engine::TypeBuilder<AnalyticsTime>& type);
  float SessionPlaytime() const { return m_sessionPlaytime; }

 protected:
  void Start() override;
  void Update() override;

 private:
  double m_previousDateTimeNow = 0.0;  // local date and time of the previous reading, in seconds
  double m_timeSpan = 0.0;             // the last frame's step
  float m_sessionPlaytime = 0.0f;
};

}  // namespace VelkorTools::OrvoManager::Analyticss
