/*
 * Holds triangle geometry in memory and raises the version on each content change, so a reader can
 * compare id and version with what it last saw. Set vertices before triangles: indices are checked
 * against the vertex list held at that moment, and RecalculateNormals then reads both lists.
 */
#include "engine/render/Mesh.h"

#include <atomic>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

uint64_t NextMeshId() {
  // Atomic, so meshes constructed on different threads still draw different ids.
  static std::atomic<uint64_t> next{1};
  return next++;
}

}  // namespace

Mesh::Mesh(std::string name) : m_name(std::move(name)), m_id(NextMeshId()) {}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  m_vertices = std::move(vertices);
  RecalculateBounds();
  ++m_version;
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
  m_normals = std::move(normals);
  ++m_version;
}

void Mesh::SetUvs(std::vector<Vector2> uvs) {
  m_uvs = std::move(uvs);
  ++m_version;
}

// Both checks run before the move, so a refused list leaves indices and version untouched. With 4
// vertices, index 3 passes and 4 is refused.
bool Mesh::SetTriangles(std::vector<uint32_t> triangles) {
  if (triangles.size() % 3 != 0) {
    Log::Error("Mesh '" + m_name + "': the index count " + std::to_string(triangles.size()) +
               " is not a multiple of 3");
    return false;
  }
  for (const uint32_t index : triangles) {
    if (index >= m_vertices.size()) {
      Log::Error("Mesh '" + m_name + "': index " + std::to_string(index) + " is out of bounds for " +
                 std::to_string(m_vertices.size()) + " vertices");
      return false;
    }
  }
  m_triangles = std::move(triangles);
  ++m_version;
  return true;
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> normals(m_vertices.size());
  // Written as i + 2 < size because size - 2 would wrap around on an empty list.
  for (size_t i = 0; i + 2 < m_triangles.size(); i += 3) {
    const uint32_t a = m_triangles[i], b = m_triangles[i + 1], c = m_triangles[i + 2];
    // Unnormalised: the cross product's length weighs each face by its area.
    const Vector3 face = Vector3::Cross(m_vertices[b] - m_vertices[a], m_vertices[c] - m_vertices[a]);
    normals[a] += face;
    normals[b] += face;
    normals[c] += face;
  }
  for (Vector3& n : normals) n = n.Normalized();
  m_normals = std::move(normals);
  ++m_version;
}

void Mesh::Clear() {
  m_vertices.clear();
  m_normals.clear();
  m_uvs.clear();
  m_triangles.clear();
  m_bounds = Bounds();
  ++m_version;
}

void Mesh::RecalculateBounds() {
  if (m_vertices.empty()) {
    m_bounds = Bounds();
    return;
  }
  // Seeded from a real vertex, not zero, so a mesh far from the origin doesn't get a box stretched
  // back to it.
  Vector3 min = m_vertices[0], max = m_vertices[0];
  for (const Vector3& v : m_vertices) {
    min = Vector3::Min(min, v);
    max = Vector3::Max(max, v);
  }
  m_bounds.SetMinMax(min, max);
}

}  // namespace engine
