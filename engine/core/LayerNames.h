#pragma once
// The project's layer-name table: names for the 32 layers, looked up both ways. Unnamed layers read "".
#include <string>

namespace engine {

class LayerNames {
 public:
  static constexpr int c_layerCount = 32;

  // The layer with this name, or -1 when no layer has it.
  static int NameToLayer(const std::string& name);
  // The layer's name; "" when it has none or is out of range.
  static std::string LayerToName(int layer);
  // Names a layer (an empty name clears it); out-of-range layers are refused with a warning.
  static void SetLayerName(int layer, const std::string& name);
  // Back to the built-in names only.
  static void ResetToBuiltIn();
};

}  // namespace engine
