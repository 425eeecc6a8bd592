#pragma once
// Layer masks: 32-bit sets of layers, bit n for layer n.
#include <cstdint>

namespace VelkorTools::Core::Extensions {

class LayerMaskX {
 public:
  // The layer's bit (layer taken mod 32) is set in the mask.
  static bool Contains(int32_t layerMask, int layer) {
    const uint32_t mask = static_cast<uint32_t>(layerMask);
    return (mask | LayerBit(layer)) == mask;
  }

  // 1 shifted left by the layer, mod 32 (a shift count wraps the same way).
  static uint32_t LayerBit(int layer) { return 1u << (static_cast<uint32_t>(layer) & 31u); }
};

}  // namespace VelkorTools::Core::Extensions
