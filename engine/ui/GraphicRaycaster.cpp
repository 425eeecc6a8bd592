#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

namespace engine {
namespace {

// The engine runs on one thread, so one list serves every engine of the process. It is never destroyed, so
// raycasters that outlive the statics at exit still find it.
std::vector<GraphicRaycaster*>& Raycasters() {
  static auto* raycasters = new std::vector<GraphicRaycaster*>();
  return *raycasters;
}

}  // namespace

GraphicRaycaster::GraphicRaycaster() { Raycasters().push_back(this); }

GraphicRaycaster::~GraphicRaycaster() {
  std::vector<GraphicRaycaster*>& raycasters = Raycasters();
  raycasters.erase(std::remove(raycasters.begin(), raycasters.end(), this), raycasters.end());
}

const std::vector<GraphicRaycaster*>& GraphicRaycaster::All() { return Raycasters(); }

}  // namespace engine
