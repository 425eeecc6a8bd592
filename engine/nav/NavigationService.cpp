/*
 * Keeps the enabled sources and agents, turns the sources into a mesh and steps the crowd that
 * walks on it. Changes to sources or settings only set m_dirty; the next call of Mesh, or of
 * OnNavigation with agents present, then does a single Rebuild for all of them. Since the crowd
 * refers to the mesh, a rebuild detaches the agents and clears the crowd before it replaces the
 * mesh, and places the agents again afterwards.
 */
#include "engine/nav/NavigationService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBakeFile.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshGeometry.h"
#include "engine/nav/NavMeshSource.h"

namespace engine {

namespace {

constexpr int c_initialCrowdCapacity = 32;

template <class T>
void EraseOne(std::vector<T*>& list, T* item) {
  // An item that is not listed is ignored. Erasing keeps the others in order, and the order of the
  // sources is the order in which their triangles are gathered.
  auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);
}

}  // namespace

NavigationService::NavigationService(Engine& engine) : EngineService(engine) {}

NavigationService::~NavigationService() = default;

void NavigationService::SetBuildSettings(const NavMeshBuildSettings& settings) {
  m_settings = NavMeshBuilder::Sanitized(settings);
  m_dirty = true;
}

void NavigationService::Build() { Rebuild(); }

const NavMeshData* NavigationService::Mesh() {
  if (m_dirty) Rebuild();
  return m_mesh.get();
}

void NavigationService::Rebuild() {
  // Cleared even if no mesh comes out of this, so a level with nothing walkable is not rebuilt
  // every frame but only after the next change.
  m_dirty = false;
  ++m_buildCount;
  const NavMeshGeometry geometry = SourceGeometry();
  // The crowd points into the old mesh: it goes first, and every agent takes a new slot later.
  for (NavMeshAgent* agent : m_agents) agent->LeaveCrowd();
  // Read before the crowd is cleared, so that a crowd grown to 128 slots starts again with 128; 32
  // is the least.
  const int capacity = std::max(m_crowd.Capacity(), c_initialCrowdCapacity);
  m_crowd.Clear();
  m_mesh = LoadOrBuild(geometry);
  if (m_mesh) m_crowd.Init(*m_mesh, capacity, MaxAgentRadius());
  for (NavMeshAgent* agent : m_agents) agent->Replace();
}

std::unique_ptr<NavMeshData> NavigationService::LoadOrBuild(const NavMeshGeometry& geometry) {
  if (geometry.Empty()) return NavMeshBuilder::Build(geometry, m_settings);  // warns that there is nothing
  const uint64_t fingerprint = NavMeshBuilder::Fingerprint(geometry, m_settings);
  // The key covers both geometry and settings, so a change to either one looks for a different
  // bake; when none is found, the mesh is built below.
  if (std::unique_ptr<NavMeshData> baked = NavMeshBakeFile::Load(fingerprint)) {
    ++m_bakedLoadCount;
    return baked;
  }
  std::unique_ptr<NavMeshData> built = NavMeshBuilder::Build(geometry, m_settings);
  // Said every time, so that a developer sees a level whose bake is missing or stale.
  if (built) {
    Log::Info("NavMesh: built at run time from " + std::to_string(geometry.TriangleCount()) + " triangles (" +
              std::to_string(built->PolygonCount()) + " polygons); there is no baked " +
              std::string(NavMeshBakeFile::c_folder) + "/" + NavMeshBakeFile::FileName(fingerprint));
  }
  return built;
}

NavMeshGeometry NavigationService::SourceGeometry() const {
  NavMeshGeometry geometry;
  for (const NavMeshSource* source : m_sources) source->AppendTo(geometry);
  return geometry;
}

uint64_t NavigationService::SourceFingerprint() const {
  return NavMeshBuilder::Fingerprint(SourceGeometry(), m_settings);
}

// Never below 0.5: a build radius of 0.3 gives 0.5, and one of 2 gives 2.
float NavigationService::MaxAgentRadius() const { return std::max(m_settings.agentRadius, 0.5f); }

void NavigationService::AddSource(NavMeshSource& source) {
  // A source listed twice would put its triangles into the mesh twice.
  if (std::find(m_sources.begin(), m_sources.end(), &source) == m_sources.end()) m_sources.push_back(&source);
  m_dirty = true;
}

void NavigationService::RemoveSource(NavMeshSource& source) {
  EraseOne(m_sources, &source);
  m_dirty = true;
}

void NavigationService::AddAgent(NavMeshAgent& agent) {
  if (std::find(m_agents.begin(), m_agents.end(), &agent) == m_agents.end()) m_agents.push_back(&agent);
}

void NavigationService::RemoveAgent(NavMeshAgent& agent) { EraseOne(m_agents, &agent); }

int NavigationService::AddToCrowd(const Vector3& position, const dtCrowdAgentParams& params) {
  if (!m_crowd.IsReady()) return -1;
  int index = m_crowd.Add(position, params);
  // Only a full crowd is worth growing; a refusal with slots still free has another cause and is
  // returned as -1. The second try may fail too.
  if (index < 0 && m_crowd.ActiveCount() >= m_crowd.Capacity()) {
    GrowCrowd();
    index = m_crowd.Add(position, params);
  }
  return index;
}

// Detour's crowd has a fixed number of slots: a crowd twice as large takes over every agent where it is.
void NavigationService::GrowCrowd() {
  // Must run only while the crowd is set up on a mesh, because m_mesh is dereferenced below;
  // AddToCrowd checks IsReady first. Positions are copied out because the old crowd agents do not
  // outlast Init.
  struct Placed {
    NavMeshAgent* agent;
    Vector3 position;
  };
  std::vector<Placed> placed;
  for (NavMeshAgent* agent : m_agents) {
    if (const dtCrowdAgent* a = m_crowd.Agent(agent->m_crowdIndex)) {
      placed.push_back({agent, {a->npos[0], a->npos[1], a->npos[2]}});
    }
    // Done for every agent before Init, so that none keeps an index into the old crowd if Init
    // fails and the method returns early.
    agent->TakeSlot(-1);
  }
  const int capacity = m_crowd.Capacity() * 2;
  if (!m_crowd.Init(*m_mesh, capacity, MaxAgentRadius())) return;
  for (const Placed& p : placed) {
    // The slot may differ from the old one. Only position and parameters are carried over, so each
    // agent has to request its move again.
    p.agent->TakeSlot(m_crowd.Add(p.position, p.agent->CrowdParams(p.agent->Speed())));
    p.agent->RequestMove();
  }
}

void NavigationService::OnNavigation() {
  // Without agents a stale mesh is left alone here and waits for a call of Mesh.
  if (m_agents.empty()) return;
  if (m_dirty) Rebuild();
  // Placements and moved objects are taken in even when nothing moves this frame.
  for (NavMeshAgent* agent : m_agents) agent->BeforeCrowdUpdate();
  const float deltaTime = Time::DeltaTime();
  if (!m_mesh || deltaTime <= 0.0f) return;
  m_crowd.Update(deltaTime);
  for (NavMeshAgent* agent : m_agents) agent->AfterCrowdUpdate(deltaTime);
}

}  // namespace engine
