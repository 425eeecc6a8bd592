#include "engine/render/MeshRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

MeshRenderer::MeshRenderer() : Renderer(RendererKind::Mesh) {}

Bounds MeshRenderer::WorldBounds() const {
  if (!m_mesh) return Bounds(GetTransform().Position(), Vector3::Zero());
  const Bounds& local = m_mesh->GetBounds();
  const Matrix4x4 world = GetTransform().LocalToWorldMatrix();
  // The world box of a transformed box: centre moved, extents through the absolute matrix.
  Vector3 extents;
  for (int row = 0; row < 3; ++row) {
    extents[row] = std::fabs(world(row, 0)) * local.extents.x + std::fabs(world(row, 1)) * local.extents.y +
                   std::fabs(world(row, 2)) * local.extents.z;
  }
  Bounds bounds;
  bounds.center = world.MultiplyPoint3x4(local.center);
  bounds.extents = extents;
  return bounds;
}

}  // namespace engine
