#include "VelkorTools/OrvoManager/Analyticss/AnalyticsTime.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace VelkorTools::OrvoManager::Analyticss {

void AnalyticsTime::Describe(engine::TypeBuilder<AnalyticsTime>& type) {
  type.Name("VelkorTools.OrvoManager.Analyticss.AnalyticsTime");
}

void AnalyticsTime::Start() { m_previousDateTimeNow = engine::Time::LocalNowSeconds(); }

void AnalyticsTime::Update() {
  const double now = engine::Time::LocalNowSeconds();
  m_timeSpan = now - m_previousDateTimeNow;
  m_previousDateTimeNow = now;
  // A clock set back must never take time away; a clock set forward adds a second at most.
  m_sessionPlaytime += static_cast<float>(std::clamp(m_timeSpan, 0.0, 1.0));
}

}  // namespace VelkorTools::OrvoManager::Analyticss
