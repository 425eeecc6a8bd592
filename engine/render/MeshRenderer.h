#pragma once
// Draws a mesh with the object's transform and the renderer's material.
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  MeshRenderer();

  const std::shared_ptr<const Mesh>& GetMesh() const { return m_mesh; }
  void SetMesh(std::shared_ptr<const Mesh> mesh) { m_mesh = std::move(mesh); }

  Bounds WorldBounds() const override;

 private:
  std::shared_ptr<const Mesh> m_mesh;
};

}  // namespace engine
