#include "engine/core/DebugLines.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

void DebugLines::DrawLine(const Vector3& start, const Vector3& end, const Color& color, float duration,
                          bool depthTest) {
  Engine* engine = Engine::CurrentOrNull();
  if (!engine) return;
  const float lifetime = duration > 0.0f ? duration : 0.0f;
  engine->GetService<DebugLines>().Add({start, end, color, Time::UnscaledTimeAsDouble() + lifetime, depthTest});
}

const DebugLines* DebugLines::Find() {
  const Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->FindService<DebugLines>() : nullptr;
}

void DebugLines::OnFrameStart() {
  const double now = Time::UnscaledTimeAsDouble();
  std::erase_if(m_lines, [now](const DebugLine& line) { return line.endTime < now; });
}

}  // namespace engine
