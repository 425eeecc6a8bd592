/*
 * Keeps a process-wide list of lights that each constructor joins and each destructor leaves, and
 * describes the serialized fields to the type registry. After a read, RepairFields checks the
 * values before they are used.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/ValueRepair.h"

namespace engine {
namespace {

std::vector<Light*>& Registry() {
  // Built on first use, so a light constructed during static initialisation still finds a list.
  static std::vector<Light*> lights;
  return lights;
}

}  // namespace

Light::Light() {
  SetFrameCallbacks(0);
  Registry().push_back(this);
}

Light::~Light() {
  std::vector<Light*>& all = Registry();
  const auto it = std::find(all.begin(), all.end(), this);
  // Erasing shifts the later lights down, which preserves creation order.
  if (it != all.end()) all.erase(it);
}

const std::vector<Light*>& Light::All() { return Registry(); }

void Light::Describe(TypeBuilder<Light>& type) {
  type.Name("engine.Light").AfterRead(&Light::RepairFields);
  type.Field("m_type", &Light::m_type).Private().Serialized();
  type.Field("m_color", &Light::m_color).Private().Serialized();
  type.Field("m_intensity", &Light::m_intensity).Private().Serialized();
  type.Field("m_range", &Light::m_range).Private().Serialized();
}

// Runs through the AfterRead hook; the setters store their values without these limits.
void Light::RepairFields() {
  // Far brighter than any scene needs; keeps the shading sums finite.
  constexpr float c_maxIntensity = 1000.0f;
  constexpr float c_maxRange = 1.0e6f;
  ValueRepair::Enum(m_type, LightType::Point, LightType::Directional, *this, "type");
  ValueRepair::Range(m_intensity, 0.0f, c_maxIntensity, 1.0f, *this, "intensity");
  ValueRepair::Range(m_range, 0.0f, c_maxRange, 10.0f, *this, "range");
}

}  // namespace engine
