/*
 * Implements a collider made of an indexed triangle list. SetMesh and RepairFields both run
 * CheckTriangles, the first refusing bad data and the second dropping it, so BuildShape can index
 * the vertices without checking again. BuildShape bakes the scale into the corners, while
 * GetBounds works from the transform and the stored vertices.
 */
#include "engine/physics/MeshCollider.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsBinding.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
  type.Name("engine.MeshCollider").Base<Collider>().AfterRead(&MeshCollider::RepairFields);
  type.Field("m_vertices", &MeshCollider::m_vertices).Private().Serialized();
  type.Field("m_triangles", &MeshCollider::m_triangles).Private().Serialized();
}

// Returns a description of the first problem found, or an empty string when the lists fit
// together; two empty lists pass.
std::string MeshCollider::CheckTriangles(const std::vector<Vector3>& vertices, const std::vector<int>& triangles) {
  if (triangles.size() % 3 != 0) return std::to_string(triangles.size()) + " indices: not a multiple of 3";
  for (const int index : triangles) {
    if (index < 0 || static_cast<size_t>(index) >= vertices.size()) {
      return "index " + std::to_string(index) + " of " + std::to_string(vertices.size()) + " vertices";
    }
  }
  return "";
}

bool MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
  const std::string problem = CheckTriangles(vertices, triangles);
  if (!problem.empty()) {
    Log::Error("Mesh collider on " + Name() + " refused " + problem, this);
    return false;
  }
  // Reached only after the check, so a refused mesh leaves the previous one in place.
  m_vertices = std::move(vertices);
  m_triangles = std::move(triangles);
  ShapeChanged();
  return true;
}

void MeshCollider::RepairFields() {
  const std::string problem = CheckTriangles(m_vertices, m_triangles);
  if (problem.empty()) return;
  Log::Warning("Mesh collider on " + Name() + " dropped its mesh: " + problem, this);
  m_vertices.clear();
  m_triangles.clear();
}

// The size's y runs along local z: (4, 2) spans x from -2 to 2 and z from -1 to 1.
void MeshCollider::SetPlane(const Vector2& size) {
  const float x = size.x * 0.5f;
  const float z = size.y * 0.5f;
  // Both triangles face +y: Cross(b - a, c - a) points up.
  SetMesh({Vector3(-x, 0, -z), Vector3(-x, 0, z), Vector3(x, 0, z), Vector3(x, 0, -z)}, {0, 1, 2, 0, 2, 3});
}

Bounds MeshCollider::GetBounds() const {
  const Transform& transform = GetTransform();
  if (m_vertices.empty()) return Bounds(WorldCenter(), Vector3::Zero());
  // The centre's offset turned and scaled into world space; added to each transformed vertex, it
  // shifts the box as Center shifts the shape.
  const Vector3 offset = WorldCenter() - transform.Position();
  // Starts at a real vertex, since a box started at the origin would always include the origin.
  Bounds bounds(transform.TransformPoint(m_vertices.front()) + offset, Vector3::Zero());
  for (const Vector3& vertex : m_vertices) bounds.Encapsulate(transform.TransformPoint(vertex) + offset);
  return bounds;
}

ColliderShape MeshCollider::BuildShape(const Vector3& scale) const {
  ColliderShape shape;
  if (m_triangles.empty()) return shape;  // the world stands in an empty shape
  // A mirroring scale turns the triangles inside out; swap two corners to keep the front faces in front.
  const bool mirrored = scale.x * scale.y * scale.z < 0.0f;
  shape.mesh = std::make_unique<btTriangleMesh>();
  for (size_t i = 0; i + 2 < m_triangles.size(); i += 3) {
    const auto corner = [&](size_t k) {
      return ToBullet(Vector3::Scale(m_vertices[static_cast<size_t>(m_triangles[k])], scale));
    };
    const btVector3 a = corner(i);
    const btVector3 b = corner(i + 1);
    const btVector3 c = corner(i + 2);
    if (mirrored) {
      shape.mesh->addTriangle(a, c, b, false);
    } else {
      shape.mesh->addTriangle(a, b, c, false);
    }
  }
  // Bullet's shape refers to the triangle mesh without copying or owning it, so both travel in the
  // ColliderShape and the mesh must outlive the shape.
  shape.shape = std::make_unique<btBvhTriangleMeshShape>(shape.mesh.get(), true);
  return shape;
}

}  // namespace engine
