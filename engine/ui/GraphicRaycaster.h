#pragma once
// Lets the canvas on this object take pointers: the event system hits only graphics whose nearest canvas
// has an enabled raycaster (a nested canvas needs its own).
#include <vector>

#include "engine/ui/UiBehaviour.h"

namespace engine {

template <class T> class TypeBuilder;

class GraphicRaycaster : public UiBehaviour {
 public:
  GraphicRaycaster();
  ~GraphicRaycaster() override;
  GraphicRaycaster(const GraphicRaycaster&) = delete;
  GraphicRaycaster& operator=(const GraphicRaycaster&) = delete;

  uint32_t UiRoles() const override { return c_uiRoleRaycaster; }
  // Every raycaster alive, enabled or not, on any object: pointer queries skip the canvases with none
  // below them. Nothing else carries the raycaster role.
  static const std::vector<GraphicRaycaster*>& All();

  static void Describe(TypeBuilder<GraphicRaycaster>& type);
};

}  // namespace engine
