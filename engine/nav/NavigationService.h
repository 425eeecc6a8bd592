#pragma once
// The engine's navigation: the mesh built from the enabled navigation sources, and the crowd that moves
// the enabled agents once per frame, after the components' updates, on the game clock.
//
// The mesh is made when it is first needed after the sources changed (a source enabled, disabled,
// destroyed or reshaped, or new build settings): loading a level makes it from the level's geometry.
// When the content has a mesh baked for exactly that geometry and those settings (NavMeshBakeFile), it is
// loaded instead of built: the same bytes, so the same answers. Moving a source does not rebuild it;
// call Build() after moving level geometry.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshGeometry.h"

struct dtCrowdAgentParams;

namespace engine {

class NavMeshAgent;
class NavMeshSource;

class NavigationService : public EngineService {
 public:
  explicit NavigationService(Engine& engine);
  ~NavigationService() override;

  // Building.
  const NavMeshBuildSettings& BuildSettings() const { return m_settings; }
  void SetBuildSettings(const NavMeshBuildSettings& settings);
  // Rebuilds the mesh now from the enabled sources; agents are placed again where their objects stand.
  void Build();
  // The mesh, rebuilt first when the sources changed; null when nothing is walkable.
  const NavMeshData* Mesh();
  // The enabled sources' geometry as it is now: what the next build would use.
  NavMeshGeometry SourceGeometry() const;
  // The fingerprint of the next build's input (NavMeshBuilder::Fingerprint).
  uint64_t SourceFingerprint() const;
  // Rebuilds so far (each one replaces the mesh), and how many of them loaded a baked mesh instead of
  // building one.
  int BuildCount() const { return m_buildCount; }
  int BakedLoadCount() const { return m_bakedLoadCount; }

  // Sources register while enabled; a change marks the mesh for rebuilding.
  void AddSource(NavMeshSource& source);
  void RemoveSource(NavMeshSource& source);
  void MarkDirty() { m_dirty = true; }

  // Agents register while enabled.
  void AddAgent(NavMeshAgent& agent);
  void RemoveAgent(NavMeshAgent& agent);
  int AgentCount() const { return static_cast<int>(m_agents.size()); }
  NavCrowd& Crowd() { return m_crowd; }
  // A crowd slot at position (on the mesh), growing the crowd when it is full; -1 when impossible.
  int AddToCrowd(const Vector3& position, const dtCrowdAgentParams& params);

  void OnNavigation() override;

 private:
  void Rebuild();
  // The baked mesh for the geometry when the content has one, else one built now.
  std::unique_ptr<NavMeshData> LoadOrBuild(const NavMeshGeometry& geometry);
  void GrowCrowd();
  float MaxAgentRadius() const;

  NavMeshBuildSettings m_settings;
  std::vector<NavMeshSource*> m_sources;  // enabled, in the order they were enabled
  std::vector<NavMeshAgent*> m_agents;    // enabled, in the order they were enabled
  std::unique_ptr<NavMeshData> m_mesh;
  NavCrowd m_crowd;  // declared after the mesh: freed before it
  bool m_dirty = false;
  int m_buildCount = 0;
  int m_bakedLoadCount = 0;
};

}  // namespace engine
