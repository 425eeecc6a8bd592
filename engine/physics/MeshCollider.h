#pragma once
// A static triangle mesh, typically the ground. Triangles are one-sided for ray casts: the front face is
// the one whose normal Cross(b - a, c - a) faces the ray (clockwise seen from the front, as render meshes
// wind). It never moves with a body: under a Rigidbody it stays static and says so in the log.
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
 public:
  static void Describe(TypeBuilder<MeshCollider>& type);

  const std::vector<Vector3>& Vertices() const { return m_vertices; }
  // Three indices per triangle.
  const std::vector<int>& Triangles() const { return m_triangles; }

  // Index counts that are not a multiple of 3 or indices outside the vertex list are refused with an
  // error, leaving the mesh as it was.
  bool SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
  // A flat rectangle in the local xz plane facing +y, centred on the origin (the built-in plane is 10 x 10).
  void SetPlane(const Vector2& size);

  Bounds GetBounds() const override;

 protected:
  void Awake() override { RepairFields(); }
  ColliderShape BuildShape(const Vector3& scale) const override;
  bool CanMoveWithBody() const override { return false; }

 private:
  // Brings values read from a file into range (after every read, and again at wake).
  void RepairFields();

  // Why the triangles can't index the vertices, or "" when they can.
  static std::string CheckTriangles(const std::vector<Vector3>& vertices, const std::vector<int>& triangles);

  std::vector<Vector3> m_vertices;  // object-local
  std::vector<int> m_triangles;     // three per triangle
};

}  // namespace engine
