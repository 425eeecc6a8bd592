#pragma once
// Clips the children to this object's rect (no graphic needed): they draw and take pointers only inside.
#include "engine/ui/UiBehaviour.h"

namespace engine {

template <class T> class TypeBuilder;

class RectMask2D : public UiBehaviour {
 public:
  uint32_t UiRoles() const override { return c_uiRoleRectMask; }
  static void Describe(TypeBuilder<RectMask2D>& type);
};

}  // namespace engine
