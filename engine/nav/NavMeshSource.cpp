/*
 * Holds one box or triangle mesh in local space and adds it, placed by the transform, to the
 * geometry it is handed. While enabled, it is listed with the NavigationService, which calls
 * AppendTo on its sources to gather a build's input. The setters store the new values first and
 * then call Changed, which only marks the mesh as out of date, so several edits in a row cost one
 * rebuild.
 */
#include "engine/nav/NavMeshSource.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavigationService.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

NavMeshSource::NavMeshSource() { SetFrameCallbacks(0); }

void NavMeshSource::Describe(TypeBuilder<NavMeshSource>& type) {
  type.Name("engine.NavMeshSource");
  type.Field("m_role", &NavMeshSource::m_role).Private().Serialized();
  type.Field("m_shape", &NavMeshSource::m_shape).Private().Serialized();
  type.Field("m_center", &NavMeshSource::m_center).Private().Serialized();
  type.Field("m_size", &NavMeshSource::m_size).Private().Serialized();
  type.Field("m_vertices", &NavMeshSource::m_vertices).Private().Serialized();
  type.Field("m_indices", &NavMeshSource::m_indices).Private().Serialized();
}

void NavMeshSource::SetRole(NavMeshSourceRole role) {
  m_role = role;
  Changed();
}

void NavMeshSource::SetBox(const Vector3& center, const Vector3& size) {
  m_shape = NavMeshSourceShape::Box;
  m_center = center;
  m_size = size;
  // Both lists are serialized fields, so triangles of a former mesh would otherwise stay with the
  // box.
  m_vertices.clear();
  m_indices.clear();
  Changed();
}

void NavMeshSource::SetMesh(std::vector<Vector3> vertices, std::vector<int> indices) {
  m_shape = NavMeshSourceShape::Mesh;
  m_vertices = std::move(vertices);
  m_indices = std::move(indices);
  Changed();
}

void NavMeshSource::AppendTo(NavMeshGeometry& geometry) const {
  // Read afresh at each call, so a moved object shows its new place at the next gathering, not
  // before.
  const Matrix4x4 localToWorld = GetTransform().LocalToWorldMatrix();
  if (m_shape == NavMeshSourceShape::Box) {
    geometry.AddBox(localToWorld, m_center, m_size, m_role);
  } else {
    geometry.AddMesh(localToWorld, m_vertices, m_indices, m_role);
  }
}

void NavMeshSource::OnEnable() { Engine::Current().GetService<NavigationService>().AddSource(*this); }

void NavMeshSource::OnDisable() {
  // Unlike in OnEnable, the service may be absent here; there is then no list to leave.
  if (NavigationService* service = Engine::Current().FindService<NavigationService>()) service->RemoveSource(*this);
}

// Only an enabled source is part of the mesh; a change to another one waits until it is enabled.
void NavMeshSource::Changed() {
  if (!IsActiveAndEnabled()) return;
  if (NavigationService* service = Engine::Current().FindService<NavigationService>()) service->MarkDirty();
}

}  // namespace engine
