#pragma once
// Showing, hiding and testing layers in a camera's culling mask, by mask or by layer name.
#include <cstdint>
#include <string>

#include "engine/camera/Camera.h"

namespace VelkorTools::Core::Extensions {

class CameraX {
 public:
  static void LayerCullingShow(engine::Camera& cam, int32_t layerMask);
  static void LayerCullingShow(engine::Camera& cam, const std::string& layer);
  static void LayerCullingHide(engine::Camera& cam, int32_t layerMask);
  static void LayerCullingHide(engine::Camera& cam, const std::string& layer);
  // (culling mask AND the bits) read as a signed number is positive: a mask whose only common bit is
  // bit 31 reads false.
  static bool LayerCullingIncludes(const engine::Camera& cam, int32_t layerMask);
  static bool LayerCullingIncludes(const engine::Camera& cam, const std::string& layer);

 private:
  // The named layer's bit; an unknown name is layer -1, whose bit (mod 32) is bit 31.
  static int32_t LayerBitOf(const std::string& layer);
};

}  // namespace VelkorTools::Core::Extensions
