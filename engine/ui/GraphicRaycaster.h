#pragma once
// Lets the canvas on this object take pointers: the event system hits only graphics whose nearest canvas
// has an enabled raycaster (a nested canvas needs its own).
#include "engine/ui/UiBehaviour.h"

namespace engine {

template <class T> class TypeBuilder;

class GraphicRaycaster : public UiBehaviour {
 public:
  uint32_t UiRoles() const override { return c_uiRoleRaycaster; }
  static void Describe(TypeBuilder<GraphicRaycaster>& type);
};

}  // namespace engine
