/*
 * Collects triangles in flat lists: three floats per vertex, three vertex indices per triangle and
 * one role per triangle, so entry t of the roles belongs to index entries 3t to 3t + 2. Meshes and
 * boxes are moved to world space on the way in, their winding is corrected to suit the transform,
 * and bad input is dropped with a warning. Both shape methods note the triangle count before they
 * append; for an obstacle they then pass it to CloseObstacle, which takes everything appended
 * since as one shape. Triangles of another shape must therefore not be appended in between.
 */
#include "engine/nav/NavMeshGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Whether the 3x3 part of the matrix mirrors space (negative determinant).
bool Mirrors(const Matrix4x4& m) {
  // The sign of the triple product of the transformed axes is the sign of the determinant. A scale
  // of (-1, 1, 1) gives Cross((-1, 0, 0), (0, 1, 0)) = (0, 0, -1), whose dot with (0, 0, 1) is -1,
  // so it mirrors; two negative scales cancel out.
  const Vector3 x = m.MultiplyVector(Vector3::Right());
  const Vector3 y = m.MultiplyVector(Vector3::Up());
  const Vector3 z = m.MultiplyVector(Vector3::Forward());
  return Vector3::Dot(Vector3::Cross(x, y), z) < 0.0f;
}

}  // namespace

int NavMeshGeometry::AddVertex(const Vector3& v) {
  m_vertices.push_back(v.x);
  m_vertices.push_back(v.y);
  m_vertices.push_back(v.z);
  return VertexCount() - 1;
}

void NavMeshGeometry::AddTriangle(int a, int b, int c, NavMeshSourceRole role) {
  m_indices.push_back(a);
  m_indices.push_back(b);
  m_indices.push_back(c);
  m_roles.push_back(role);
}

void NavMeshGeometry::CloseObstacle(int firstTriangle) {
  const int count = TriangleCount() - firstTriangle;
  // A shape whose triangles were all skipped leaves no record, so a recorded obstacle has at least
  // one triangle and a real height range.
  if (count <= 0) return;
  Obstacle obstacle;
  obstacle.firstTriangle = firstTriangle;
  obstacle.triangleCount = count;
  obstacle.minY = std::numeric_limits<float>::max();
  obstacle.maxY = std::numeric_limits<float>::lowest();
  for (int t = firstTriangle; t < TriangleCount(); ++t) {
    for (int k = 0; k < 3; ++k) {
      // Vertex i has its height at float 3i + 1. Corner 1 of triangle 2 is index entry 7; if that
      // entry holds vertex 5, the height read is float 16.
      const float y = m_vertices[static_cast<size_t>(m_indices[static_cast<size_t>(t * 3 + k)]) * 3 + 1];
      obstacle.minY = std::min(obstacle.minY, y);
      obstacle.maxY = std::max(obstacle.maxY, y);
    }
  }
  m_obstacles.push_back(obstacle);
}

void NavMeshGeometry::AddTriangles(const std::vector<Vector3>& vertices, const std::vector<int>& indices,
                                   NavMeshSourceRole role) {
  AddMesh(Matrix4x4::Identity(), vertices, indices, role);
}

void NavMeshGeometry::AddMesh(const Matrix4x4& localToWorld, const std::vector<Vector3>& vertices,
                              const std::vector<int>& indices, NavMeshSourceRole role) {
  if (indices.size() % 3 != 0) {
    Log::Warning("NavMeshGeometry: " + std::to_string(indices.size()) +
                 " indices is not a whole number of triangles; the last ones are ignored");
  }
  const bool mirrored = Mirrors(localToWorld);
  const int firstTriangle = TriangleCount();
  const int count = static_cast<int>(vertices.size());
  // Vertices join on first use, so that unused ones neither widen the bounds nor carry bad values in.
  std::vector<int> added(vertices.size(), -1);
  // Maps an input index to its index in this geometry. Triangles that share an input vertex get
  // the same new index and so stay joined. The index is not checked here, so callers must have
  // tested its range first.
  const auto use = [&](int i) {
    int& slot = added[static_cast<size_t>(i)];
    if (slot < 0) slot = AddVertex(localToWorld.MultiplyPoint3x4(vertices[static_cast<size_t>(i)]));
    return slot;
  };
  int skipped = 0;
  // Stops before an incomplete triangle: with 7 indices, t = 0 and t = 3 run, and t = 6 fails
  // because 8 < 7 is false.
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const int a = indices[t], b = indices[t + 1], c = indices[t + 2];
    const bool inRange = a >= 0 && a < count && b >= 0 && b < count && c >= 0 && c < count;
    // The range test must come first, as it keeps the vertex reads after it within the list. A
    // triangle skipped here has not called use yet, so it adds no vertices.
    if (!inRange || !IsFinite(vertices[static_cast<size_t>(a)]) || !IsFinite(vertices[static_cast<size_t>(b)]) ||
        !IsFinite(vertices[static_cast<size_t>(c)])) {
      ++skipped;
      continue;
    }
    // A mirroring transform turns faces inside out; swapping two corners turns them back.
    if (mirrored) {
      AddTriangle(use(a), use(c), use(b), role);
    } else {
      AddTriangle(use(a), use(b), use(c), role);
    }
  }
  if (skipped > 0) {
    Log::Warning("NavMeshGeometry: skipped " + std::to_string(skipped) +
                 " triangles with an index out of range or a vertex that is not finite");
  }
  if (role == NavMeshSourceRole::Obstacle) CloseObstacle(firstTriangle);
}

void NavMeshGeometry::AddBox(const Matrix4x4& localToWorld, const Vector3& center, const Vector3& size,
                             NavMeshSourceRole role) {
  if (!IsFinite(center) || !IsFinite(size)) {
    Log::Warning("NavMeshGeometry: a box with a centre or size that is not finite is ignored");
    return;
  }
  const Vector3 h = size * 0.5f;
  std::array<Vector3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    // The bits of i choose the side on each axis: corner 5 (binary 101) lies at +x, -y, +z.
    const Vector3 local{center.x + ((i & 1) ? h.x : -h.x), center.y + ((i & 2) ? h.y : -h.y),
                        center.z + ((i & 4) ? h.z : -h.z)};
    corners[static_cast<size_t>(i)] = localToWorld.MultiplyPoint3x4(local);
  }
  const Vector3 worldCenter = localToWorld.MultiplyPoint3x4(center);
  // Each face as four corner indices (bit 0: +x, bit 1: +y, bit 2: +z), split into two triangles.
  static constexpr int c_faces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                        {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
  const int firstTriangle = TriangleCount();
  const int base = VertexCount();
  // Corner i becomes vertex base + i, which the index sums below rely on; the 12 triangles share
  // these 8 vertices.
  for (const Vector3& c : corners) AddVertex(c);
  for (const auto& face : c_faces) {
    const int quad[2][3] = {{face[0], face[1], face[2]}, {face[0], face[2], face[3]}};
    for (const auto& tri : quad) {
      const Vector3& a = corners[static_cast<size_t>(tri[0])];
      const Vector3& b = corners[static_cast<size_t>(tri[1])];
      const Vector3& c = corners[static_cast<size_t>(tri[2])];
      // Face outward whatever the transform: flip a triangle whose side points at the box's centre.
      const Vector3 side = Vector3::Cross(b - a, c - a);
      // Compares the side with the direction from the box's centre to the triangle's middle. For a
      // unit box at the origin, corners 0, 2, 6 give the side (1, 0, 0) while their middle lies at
      // x = -0.5; the dot is -0.5, so the triangle is added as 0, 6, 2.
      const bool outward = Vector3::Dot(side, (a + b + c) * (1.0f / 3.0f) - worldCenter) >= 0.0f;
      if (outward) {
        AddTriangle(base + tri[0], base + tri[1], base + tri[2], role);
      } else {
        AddTriangle(base + tri[0], base + tri[2], base + tri[1], role);
      }
    }
  }
  if (role == NavMeshSourceRole::Obstacle) CloseObstacle(firstTriangle);
}

void NavMeshGeometry::Clear() {
  m_vertices.clear();
  m_indices.clear();
  m_roles.clear();
  m_obstacles.clear();
}

}  // namespace engine
