/*
 * Edits and tests a camera's culling mask; the overloads taking a layer name turn it into a single
 * bit through LayerBitOf and hand that to the mask overloads, so the bit arithmetic is written
 * once.
 */
#include "VelkorTools/Core/Extensions/CameraX.h"

#include "VelkorTools/Core/Extensions/LayerMaskX.h"
#include "engine/core/LayerNames.h"

namespace VelkorTools::Core::Extensions {

void CameraX::LayerCullingShow(engine::Camera& cam, int32_t layerMask) {
  cam.SetCullingMask(cam.CullingMask() | layerMask);
}

void CameraX::LayerCullingShow(engine::Camera& cam, const std::string& layer) {
  LayerCullingShow(cam, LayerBitOf(layer));
}

void CameraX::LayerCullingHide(engine::Camera& cam, int32_t layerMask) {
  // Clears only the given bits: mask 7 with layerMask 2 becomes 5, and hiding a layer that is
  // already hidden changes nothing.
  cam.SetCullingMask(cam.CullingMask() & ~layerMask);
}

void CameraX::LayerCullingHide(engine::Camera& cam, const std::string& layer) {
  LayerCullingHide(cam, LayerBitOf(layer));
}

bool CameraX::LayerCullingIncludes(const engine::Camera& cam, int32_t layerMask) {
  return (cam.CullingMask() & layerMask) > 0;
}

bool CameraX::LayerCullingIncludes(const engine::Camera& cam, const std::string& layer) {
  return LayerCullingIncludes(cam, LayerBitOf(layer));
}

int32_t CameraX::LayerBitOf(const std::string& layer) {
  return static_cast<int32_t>(LayerMaskX::LayerBit(engine::LayerNames::NameToLayer(layer)));
}

}  // namespace VelkorTools::Core::Extensions
