/*
 * Looks the graphic up at each call and keeps no pointer, so changes to it count at once.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/Graphic.h"

namespace engine {

Graphic* Mask::MaskGraphic() const { return GetComponent<Graphic>(); }

bool Mask::MaskEnabled() const {
  const Graphic* graphic = MaskGraphic();
  return IsActiveAndEnabled() && graphic && graphic->Enabled();
}

}  // namespace engine
