#pragma once
// Clips the children to the shape of the graphic on this object: they draw and take pointers only inside
// it. The mask's own graphic may be hidden while it still masks.
#include "engine/ui/UiBehaviour.h"

namespace engine {

template <class T> class TypeBuilder;

class Graphic;

class Mask : public UiBehaviour {
 public:
  uint32_t UiRoles() const override { return c_uiRoleMask; }
  bool ShowMaskGraphic() const { return m_showMaskGraphic; }
  void SetShowMaskGraphic(bool show) { m_showMaskGraphic = show; }
  // Enabled, active and with a graphic to mask by.
  bool MaskEnabled() const;
  Graphic* MaskGraphic() const;

  static void Describe(TypeBuilder<Mask>& type);
 private:
  bool m_showMaskGraphic = true;
};

}  // namespace engine
