#pragma once
// Draws a mesh with the object's transform and the renderer's material. Scene files and clones name the
// mesh: a built-in one ("Cube", "Sphere", "Capsule", "Cylinder", "Plane", "Quad"); other meshes set in
// code are not carried.
#include <memory>
#include <string>

#include "engine/render/BuiltinMeshes.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  MeshRenderer();
  static void Describe(TypeBuilder<MeshRenderer>& type);

  const std::shared_ptr<const Mesh>& GetMesh() const { return m_mesh; }
  void SetMesh(std::shared_ptr<const Mesh> mesh);
  void SetMesh(PrimitiveType type) { SetMesh(BuiltinMeshes::Get(type)); }
  // The built-in mesh's name, or "" for none or a mesh made in code.
  const std::string& MeshName() const { return m_meshName; }

  Bounds WorldBounds() const override;

 private:
  void FieldsRead();

  std::shared_ptr<const Mesh> m_mesh;
  std::string m_meshName;
};

}  // namespace engine
