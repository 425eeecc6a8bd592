#pragma once
// Triangle mesh data: positions, normals, texture coordinates and indices. Front faces wind clockwise when
// seen from outside (the engine's left-handed convention), so for triangle (a, b, c) the outward normal
// is along Cross(b - a, c - a). The renderer uploads a mesh on first use and again after each change.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh {
 public:
  explicit Mesh(std::string name = "Mesh");

  const std::string& Name() const { return m_name; }

  const std::vector<Vector3>& Vertices() const { return m_vertices; }
  const std::vector<Vector3>& Normals() const { return m_normals; }
  const std::vector<Vector2>& Uvs() const { return m_uvs; }
  // Three indices per triangle.
  const std::vector<uint32_t>& Triangles() const { return m_triangles; }
  int VertexCount() const { return static_cast<int>(m_vertices.size()); }
  int TriangleCount() const { return static_cast<int>(m_triangles.size() / 3); }

  // Setting vertices recomputes the bounds; normals and uvs missing for some vertices read as zero.
  void SetVertices(std::vector<Vector3> vertices);
  void SetNormals(std::vector<Vector3> normals);
  void SetUvs(std::vector<Vector2> uvs);
  // Indices outside the vertex list are refused with an error and leave the mesh as it was.
  bool SetTriangles(std::vector<uint32_t> triangles);
  // Area-weighted face normals averaged per vertex.
  void RecalculateNormals();
  void Clear();

  const Bounds& GetBounds() const { return m_bounds; }

  uint64_t Id() const { return m_id; }
  uint64_t Version() const { return m_version; }

 private:
  void RecalculateBounds();

  std::string m_name;
  std::vector<Vector3> m_vertices;
  std::vector<Vector3> m_normals;
  std::vector<Vector2> m_uvs;
  std::vector<uint32_t> m_triangles;
  Bounds m_bounds;
  uint64_t m_id;
  uint64_t m_version = 1;
};

}  // namespace engine
