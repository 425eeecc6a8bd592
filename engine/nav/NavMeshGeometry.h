#pragma once
// The input of a navigation-mesh build: world-space triangles, each either walkable ground or part of an
// obstacle. Walkable triangles count as ground only where they face up and are no steeper than the build's
// slope; obstacle triangles block agents, and their footprint is cut out of the mesh so that their tops
// never become unreachable islands.
//
// Winding: a triangle (a, b, c) faces the side of Cross(b - a, c - a), so ground facing up is clockwise
// seen from above in the engine's left-handed space.
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class NavMeshSourceRole { Walkable = 0, Obstacle = 1 };

class NavMeshGeometry {
 public:
  // The triangles of one obstacle shape and its height range, for cutting its footprint.
  struct Obstacle {
    int firstTriangle = 0;
    int triangleCount = 0;
    float minY = 0.0f;
    float maxY = 0.0f;
  };

  // Triangles given by three vertex indices each. Triangles with an index out of range or a vertex that
  // is not finite are skipped with a warning.
  void AddTriangles(const std::vector<Vector3>& vertices, const std::vector<int>& indices, NavMeshSourceRole role);
  // The same in the space of localToWorld; a mirroring transform keeps the faces' sides.
  void AddMesh(const Matrix4x4& localToWorld, const std::vector<Vector3>& vertices, const std::vector<int>& indices,
               NavMeshSourceRole role);
  // A box of full size `size` around `center`, both in the space of localToWorld, faces outward.
  void AddBox(const Matrix4x4& localToWorld, const Vector3& center, const Vector3& size, NavMeshSourceRole role);
  // A box in world space, axis aligned.
  void AddBox(const Vector3& center, const Vector3& size, NavMeshSourceRole role) {
    AddBox(Matrix4x4::Identity(), center, size, role);
  }
  void Clear();

  bool Empty() const { return m_roles.empty(); }
  int TriangleCount() const { return static_cast<int>(m_roles.size()); }
  int VertexCount() const { return static_cast<int>(m_vertices.size() / 3); }
  // x, y, z per vertex.
  const std::vector<float>& Vertices() const { return m_vertices; }
  // Three vertex indices per triangle.
  const std::vector<int>& Indices() const { return m_indices; }
  // One role per triangle.
  const std::vector<NavMeshSourceRole>& Roles() const { return m_roles; }
  const std::vector<Obstacle>& Obstacles() const { return m_obstacles; }

 private:
  int AddVertex(const Vector3& v);
  void AddTriangle(int a, int b, int c, NavMeshSourceRole role);
  // Records the triangles added since firstTriangle as one obstacle shape.
  void CloseObstacle(int firstTriangle);

  std::vector<float> m_vertices;
  std::vector<int> m_indices;
  std::vector<NavMeshSourceRole> m_roles;
  std::vector<Obstacle> m_obstacles;
};

}  // namespace engine
