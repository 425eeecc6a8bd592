#include "engine/render/Light.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Light*>& Registry() {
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
  if (it != all.end()) all.erase(it);
}

const std::vector<Light*>& Light::All() { return Registry(); }

}  // namespace engine
