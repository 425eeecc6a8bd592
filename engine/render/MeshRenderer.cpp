/*
 * Keeps a mesh pointer and a mesh name in step, because only the name is serialized. SetMesh
 * derives the name from the pointer; FieldsRead, hooked to run after reading, finds the pointer
 * from the name. WorldBounds turns the mesh's local box into one along the world axes.
 */
#include "engine/render/MeshRenderer.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

namespace {

constexpr PrimitiveType c_primitives[] = {PrimitiveType::Sphere,   PrimitiveType::Capsule, PrimitiveType::Cylinder,
                                          PrimitiveType::Cube,     PrimitiveType::Plane,   PrimitiveType::Quad};

}  // namespace

MeshRenderer::MeshRenderer() : Renderer(RendererKind::Mesh) {}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
  type.Name("engine.MeshRenderer").Base<Renderer>().AfterRead(&MeshRenderer::FieldsRead);
  type.Field("m_mesh", &MeshRenderer::m_meshName).Private().Serialized();
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
  m_mesh = std::move(mesh);
  m_meshName.clear();
  for (const PrimitiveType type : c_primitives) {
    // Compares pointers, not geometry: a code-made copy of the cube gets an empty name.
    if (m_mesh && m_mesh == BuiltinMeshes::Get(type)) m_meshName = BuiltinMeshes::Name(type);
  }
}

void MeshRenderer::FieldsRead() {
  // No name: a mesh made in code stays.
  if (m_meshName.empty()) return;
  for (const PrimitiveType type : c_primitives) {
    if (m_meshName != BuiltinMeshes::Name(type)) continue;
    m_mesh = BuiltinMeshes::Get(type);
    return;
  }
  // The name stays, so writing the renderer back keeps what the file said.
  Log::Warning("MeshRenderer on " + Name() + ": no built-in mesh is called \"" + m_meshName + "\"; it draws nothing",
               this);
  m_mesh = nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
  // Without a mesh the bounds shrink to a point at the object's position.
  if (!m_mesh) return Bounds(GetTransform().Position(), Vector3::Zero());
  const Bounds& local = m_mesh->GetBounds();
  const Matrix4x4 world = GetTransform().LocalToWorldMatrix();
  // The world box of a transformed box: centre moved, extents through the absolute matrix.
  Vector3 extents;
  // Absolute values stop rotated terms from cancelling. Extents (1, 1, 1) turned 45 degrees about
  // y give x = 0.707 + 0 + 0.707 = 1.414.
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
