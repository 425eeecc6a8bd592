#pragma once
// Makes the graphic on this object a hole in the nearest graphic above it: that graphic is not drawn where
// this one lies, and this one is not drawn at all. An iris transition scales such a hole in a full-screen
// cover. Pointers are not affected (the cover's raycast target decides).
#include "engine/ui/UiBehaviour.h"

namespace engine {

template <class T> class TypeBuilder;

class MaskHole : public UiBehaviour {
 public:
  uint32_t UiRoles() const override { return c_uiRoleMaskHole; }
  static void Describe(TypeBuilder<MaskHole>& type);
};

}  // namespace engine
