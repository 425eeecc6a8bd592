/*
 * Holds one table of 32 layer names for the whole process, built with the built-in names on first
 * use and then read, renamed and reset in place.
 */
#include "engine/core/LayerNames.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {

using NameTable = std::array<std::string, LayerNames::c_layerCount>;

NameTable BuiltInNames() {
  NameTable names;
  names[0] = "Default";
  names[2] = "Ignore Raycast";  // the layer ray casts skip by default
  names[5] = "UI";
  return names;
}

NameTable& Names() {
  static NameTable names = BuiltInNames();
  return names;
}

}  // namespace

int LayerNames::NameToLayer(const std::string& name) {
  // Unnamed layers hold an empty string, so without this test an empty name would match layer 1 in
  // the built-in table.
  if (name.empty()) return -1;
  const NameTable& names = Names();
  for (int layer = 0; layer < c_layerCount; ++layer) {
    // Nothing stops two layers from sharing a name; the lowest number wins.
    if (names[static_cast<size_t>(layer)] == name) return layer;
  }
  return -1;
}

std::string LayerNames::LayerToName(int layer) {
  if (layer < 0 || layer >= c_layerCount) return "";
  return Names()[static_cast<size_t>(layer)];
}

void LayerNames::SetLayerName(int layer, const std::string& name) {
  if (layer < 0 || layer >= c_layerCount) {
    Log::Warning("Layer " + std::to_string(layer) + " is out of range 0-31; its name is not set");
    return;
  }
  Names()[static_cast<size_t>(layer)] = name;
}

void LayerNames::ResetToBuiltIn() { Names() = BuiltInNames(); }

}  // namespace engine
