/*
 * Generates the engine's basic shapes in code and hands them out as shared, read-only meshes. A
 * generator adds vertices to a MeshBuilder, connects the returned indices into triangles and
 * quads, and finishes with Build. The sphere, capsule and cylinder sides are made from horizontal
 * rings joined pairwise, while flat faces get their own vertices. The first call to Get builds the
 * full set, and later calls only index into it.
 */
#include "engine/render/BuiltinMeshes.h"

#include <array>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Collects vertices and triangles; every triangle is wound to face away from the centre of its vertex
// normals, so generators need not track winding by hand.
class MeshBuilder {
 public:
  // Returns the new vertex's index for use in Triangle and Quad. The three arrays grow together,
  // so one index addresses position, normal and UV alike.
  uint32_t Vertex(const Vector3& position, const Vector3& normal, const Vector2& uv) {
    m_vertices.push_back(position);
    m_normals.push_back(normal.Normalized());
    m_uvs.push_back(uv);
    return static_cast<uint32_t>(m_vertices.size() - 1);
  }

  void Triangle(uint32_t a, uint32_t b, uint32_t c) {
    // The cross product's length is twice the triangle's area, and its direction shows which way
    // the current corner order faces.
    const Vector3 face = Vector3::Cross(m_vertices[b] - m_vertices[a], m_vertices[c] - m_vertices[a]);
    if (face.SqrMagnitude() < 1e-12f) return;  // the collapsed triangles at a sphere's poles
    const Vector3 normal = m_normals[a] + m_normals[b] + m_normals[c];
    if (Vector3::Dot(face, normal) < 0.0f) std::swap(b, c);
    m_triangles.insert(m_triangles.end(), {a, b, c});
  }

  // Four corners in order around the quad.
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    // Splits along the a-c diagonal. The halves are tested separately, so a quad touching a pole
    // loses its collapsed half and keeps the other.
    Triangle(a, b, c);
    Triangle(a, c, d);
  }

  // Moves the arrays into the mesh, so a builder makes one mesh and is then spent.
  std::shared_ptr<const Mesh> Build(const char* name) {
    auto mesh = std::make_shared<Mesh>(name);
    mesh->SetVertices(std::move(m_vertices));
    mesh->SetNormals(std::move(m_normals));
    mesh->SetUvs(std::move(m_uvs));
    mesh->SetTriangles(std::move(m_triangles));
    return mesh;
  }

 private:
  std::vector<Vector3> m_vertices;
  std::vector<Vector3> m_normals;
  std::vector<Vector2> m_uvs;
  std::vector<uint32_t> m_triangles;
};

// Faces don't share corners: 6 faces with 4 vertices make 24, which gives each face a flat normal
// and the full UV square.
std::shared_ptr<const Mesh> MakeCube() {
  MeshBuilder b;
  const std::array<Vector3, 6> normals = {Vector3::Right(), Vector3::Left(), Vector3::Up(),
                                          Vector3::Down(),  Vector3::Forward(), Vector3::Back()};
  for (const Vector3& n : normals) {
    // Two axes spanning the face.
    const Vector3 u = std::fabs(n.y) > 0.5f ? Vector3::Right() : Vector3::Cross(Vector3::Up(), n);
    // Up crossed with an up or down normal would be zero, hence the special case for u. For the
    // face along +x, u is (0, 0, -1) and v is (0, 1, 0), so i0 lands at (0.5, -0.5, 0.5).
    const Vector3 v = Vector3::Cross(n, u);
    const Vector3 c = n * 0.5f;
    const uint32_t i0 = b.Vertex(c - u * 0.5f - v * 0.5f, n, {0, 0});
    const uint32_t i1 = b.Vertex(c + u * 0.5f - v * 0.5f, n, {1, 0});
    const uint32_t i2 = b.Vertex(c + u * 0.5f + v * 0.5f, n, {1, 1});
    const uint32_t i3 = b.Vertex(c - u * 0.5f + v * 0.5f, n, {0, 1});
    b.Quad(i0, i1, i2, i3);
  }
  return b.Build("Cube");
}

// A ring of vertices at height y, radius r, with the given normal tilt (ny) towards y.
void LatheRing(MeshBuilder& b, std::vector<uint32_t>& ring, int segments, float y, float radius, float ny,
               float v) {
  ring.clear();
  // Makes (nr, ny) unit length; the max keeps rounding from passing a negative number to sqrt.
  const float nr = std::sqrt(std::max(0.0f, 1.0f - ny * ny));
  // Runs one step past the last segment, so 24 segments give 25 vertices. The first and last share
  // a position but have u 0 and 1; without the duplicate, the closing strip would squeeze the
  // whole texture backwards.
  for (int j = 0; j <= segments; ++j) {
    const float u = static_cast<float>(j) / segments;
    const float phi = u * 2.0f * Mathf::PI;
    const float cx = std::cos(phi), sz = std::sin(phi);
    ring.push_back(b.Vertex({cx * radius, y, sz * radius}, {cx * nr, ny, sz * nr}, {u, v}));
  }
}

void JoinRings(MeshBuilder& b, const std::vector<uint32_t>& lower, const std::vector<uint32_t>& upper) {
  // Both rings must have the same vertex count. Writing `j + 1 < size` avoids the unsigned wrap
  // that `size - 1` would cause on an empty ring.
  for (size_t j = 0; j + 1 < lower.size(); ++j) b.Quad(lower[j], lower[j + 1], upper[j + 1], upper[j]);
}

// A sphere, or a capsule when the two hemispheres are pulled apart by `stretch` along y.
std::shared_ptr<const Mesh> MakeRoundedSolid(const char* name, float radius, float stretch) {
  MeshBuilder b;
  const int segments = 24;
  const int rings = 12;  // pole to pole: half of them on each hemisphere
  std::vector<uint32_t> previous, current;
  const float totalHeight = 2.0f * radius + 2.0f * stretch;
  for (int i = 0; i <= rings; ++i) {
    const float theta = Mathf::PI * static_cast<float>(i) / rings;  // 0 at the bottom pole
    const float ny = -std::cos(theta);
    const float ringRadius = std::sin(theta) * radius;
    // The equator ring, i = 6 of 12, belongs to the lower half. For the capsule (radius 0.5,
    // stretch 0.5) it sits at y = -0.5, and the mesh spans -1 to 1.
    const float offset = i <= rings / 2 ? -stretch : stretch;
    const float y = ny * radius + offset;
    if (stretch > 0.0f && i == rings / 2 + 1) {
      // The capsule's straight part: repeat the equator ring at the top hemisphere's height.
      std::vector<uint32_t> equator;
      // For the capsule this ring is at y = 0.5 with v = (0.5 + 1) / 2 = 0.75, against 0.25 for
      // the lower equator. A sphere skips it, as it would repeat the same ring.
      LatheRing(b, equator, segments, stretch, radius, 0.0f, (stretch + totalHeight * 0.5f) / totalHeight);
      JoinRings(b, previous, equator);
      // The next ring must join to the raised equator, not to the lower one.
      previous = equator;
    }
    LatheRing(b, current, segments, y, ringRadius, ny, (y + totalHeight * 0.5f) / totalHeight);
    if (i > 0) JoinRings(b, previous, current);
    previous = current;
  }
  return b.Build(name);
}

// Radius 0.5 and height 2. The caps repeat the rim positions with vertical normals, because
// sharing the side's vertices would smooth the shading across the edge.
std::shared_ptr<const Mesh> MakeCylinder() {
  MeshBuilder b;
  const int segments = 24;
  std::vector<uint32_t> bottom, top;
  LatheRing(b, bottom, segments, -1.0f, 0.5f, 0.0f, 0.0f);
  LatheRing(b, top, segments, 1.0f, 0.5f, 0.0f, 1.0f);
  JoinRings(b, bottom, top);
  for (const float y : {-1.0f, 1.0f}) {
    const Vector3 n(0, y, 0);
    const uint32_t centre = b.Vertex({0, y, 0}, n, {0.5f, 0.5f});
    std::vector<uint32_t> rim;
    for (int j = 0; j <= segments; ++j) {
      const float phi = 2.0f * Mathf::PI * static_cast<float>(j) / segments;
      const float cx = std::cos(phi), sz = std::sin(phi);
      rim.push_back(b.Vertex({cx * 0.5f, y, sz * 0.5f}, n, {0.5f + cx * 0.5f, 0.5f + sz * 0.5f}));
    }
    // The same order serves both caps, since Triangle flips the ones facing the wrong way.
    for (int j = 0; j < segments; ++j) b.Triangle(centre, rim[j], rim[j + 1]);
  }
  return b.Build("Cylinder");
}

// Covers 10 by 10 units with 11 x 11 = 121 vertices and 200 triangles.
std::shared_ptr<const Mesh> MakePlane() {
  MeshBuilder b;
  const int cells = 10;
  for (int z = 0; z <= cells; ++z) {
    for (int x = 0; x <= cells; ++x) {
      const float u = static_cast<float>(x) / cells, v = static_cast<float>(z) / cells;
      b.Vertex({(u - 0.5f) * 10.0f, 0.0f, (v - 0.5f) * 10.0f}, Vector3::Up(), {u, v});
    }
  }
  const int row = cells + 1;
  for (int z = 0; z < cells; ++z) {
    for (int x = 0; x < cells; ++x) {
      // Relies on the builder starting empty and on vertices being added row by row. For x = 2, z
      // = 1 this is 13, and the quad is 13, 14, 25, 24.
      const uint32_t i = z * row + x;
      b.Quad(i, i + 1, i + 1 + row, i + row);
    }
  }
  return b.Build("Plane");
}

// A 1 by 1 square in the xy plane, with triangles on one side only, facing Back.
std::shared_ptr<const Mesh> MakeQuad() {
  MeshBuilder b;
  const Vector3 n = Vector3::Back();
  const uint32_t i0 = b.Vertex({-0.5f, -0.5f, 0}, n, {0, 0});
  const uint32_t i1 = b.Vertex({0.5f, -0.5f, 0}, n, {1, 0});
  const uint32_t i2 = b.Vertex({0.5f, 0.5f, 0}, n, {1, 1});
  const uint32_t i3 = b.Vertex({-0.5f, 0.5f, 0}, n, {0, 1});
  b.Quad(i0, i1, i2, i3);
  return b.Build("Quad");
}

}  // namespace

std::shared_ptr<const Mesh> BuiltinMeshes::Get(PrimitiveType type) {
  // The order must match the numeric values of PrimitiveType, because Get indexes by them.
  static const std::array<std::shared_ptr<const Mesh>, 6> meshes = {
      MakeRoundedSolid("Sphere", 0.5f, 0.0f), MakeRoundedSolid("Capsule", 0.5f, 0.5f), MakeCylinder(),
      MakeCube(), MakePlane(), MakeQuad()};
  const int index = static_cast<int>(type);
  // A value outside the array falls back to entry 3, the cube; Name falls back to "Cube" to agree
  // with it.
  return index >= 0 && index < 6 ? meshes[index] : meshes[3];
}

const char* BuiltinMeshes::Name(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Sphere: return "Sphere";
    case PrimitiveType::Capsule: return "Capsule";
    case PrimitiveType::Cylinder: return "Cylinder";
    case PrimitiveType::Cube: return "Cube";
    case PrimitiveType::Plane: return "Plane";
    case PrimitiveType::Quad: return "Quad";
  }
  return "Cube";
}

}  // namespace engine
