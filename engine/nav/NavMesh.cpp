/*
 * Forwards each static call to the navigation service of the engine that is current at that
 * moment, so no state is kept here. The queries fetch the service's mesh first and answer failure
 * when it is null.
 */
#include "engine/nav/NavMesh.h"

#include "engine/core/Engine.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavigationService.h"

namespace engine {

namespace {
NavigationService& Service() { return Engine::Current().GetService<NavigationService>(); }
}  // namespace

bool NavMesh::SamplePosition(const Vector3& point, float maxDistance, NavMeshHit& hit, int areaMask) {
  // Reset before the mesh is checked, so a caller's earlier hit does not survive when there is no
  // mesh.
  hit = NavMeshHit{};
  const NavMeshData* mesh = Service().Mesh();
  return mesh && mesh->SamplePosition(point, maxDistance, areaMask, hit);
}

NavMeshPathStatus NavMesh::CalculatePath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners) {
  corners.clear();
  const NavMeshData* mesh = Service().Mesh();
  return mesh ? mesh->CalculatePath(from, to, corners) : NavMeshPathStatus::PathInvalid;
}

void NavMesh::Build() { Service().Build(); }

bool NavMesh::IsBuilt() { return Service().Mesh() != nullptr; }

const NavMeshBuildSettings& NavMesh::BuildSettings() { return Service().BuildSettings(); }

void NavMesh::SetBuildSettings(const NavMeshBuildSettings& settings) { Service().SetBuildSettings(settings); }

}  // namespace engine
