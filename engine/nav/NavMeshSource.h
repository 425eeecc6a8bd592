#pragma once
// Level geometry for the navigation mesh: a box or a triangle mesh in the object's local space (so it
// follows the object's position, rotation and scale), either walkable ground or an obstacle. Enabled
// sources make up the mesh; enabling, disabling, removing or reshaping one rebuilds it at its next use.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshGeometry.h"

namespace engine {

enum class NavMeshSourceShape { Box = 0, Mesh = 1 };

template <class T>
class TypeBuilder;

class NavMeshSource : public Component {
 public:
  NavMeshSource();
  static void Describe(TypeBuilder<NavMeshSource>& type);

  NavMeshSourceRole Role() const { return m_role; }
  void SetRole(NavMeshSourceRole role);
  NavMeshSourceShape Shape() const { return m_shape; }

  // A box of full size `size` around `center`, in local space (a unit box at the origin by default).
  void SetBox(const Vector3& center, const Vector3& size);
  const Vector3& Center() const { return m_center; }
  const Vector3& Size() const { return m_size; }

  // Triangles in local space, three vertex indices each (winding as in NavMeshGeometry).
  void SetMesh(std::vector<Vector3> vertices, std::vector<int> indices);
  const std::vector<Vector3>& MeshVertices() const { return m_vertices; }
  const std::vector<int>& MeshIndices() const { return m_indices; }

  // Adds the shape, placed by the object's transform, to geometry.
  void AppendTo(NavMeshGeometry& geometry) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Changed();

  NavMeshSourceRole m_role = NavMeshSourceRole::Walkable;
  NavMeshSourceShape m_shape = NavMeshSourceShape::Box;
  Vector3 m_center{0, 0, 0};
  Vector3 m_size{1, 1, 1};
  std::vector<Vector3> m_vertices;
  std::vector<int> m_indices;
};

}  // namespace engine
