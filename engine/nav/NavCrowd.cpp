/*
 * Owns a Detour crowd and a table of pointers to its agent slots. Init builds both on a mesh, and
 * Clear, which Init and the destructor also run, drops them together. Add hands out a slot index
 * that Remove takes back, and Update steers the agents one step. Without a crowd these calls do
 * nothing, and Add answers -1.
 */
#include "engine/nav/NavCrowd.h"

#include "engine/core/Log.h"
#include "engine/nav/NavMeshData.h"

namespace engine {

NavCrowd::NavCrowd() = default;

NavCrowd::~NavCrowd() { Clear(); }

void NavCrowd::Clear() {
  dtFreeCrowd(m_crowd);
  m_crowd = nullptr;
  // With a capacity of 0, Slot answers null for every index, so no pointer into the freed crowd is
  // handed out.
  m_capacity = 0;
  m_slots.clear();
}

bool NavCrowd::Init(const NavMeshData& mesh, int capacity, float maxAgentRadius) {
  Clear();
  if (!mesh.Mesh()) return false;
  m_crowd = dtAllocCrowd();
  if (!m_crowd || !m_crowd->init(capacity, maxAgentRadius, mesh.Mesh())) {
    Log::Error("NavMesh: Detour could not create a crowd of " + std::to_string(capacity) + " agents");
    Clear();
    return false;
  }
  m_capacity = capacity;
  m_slots.resize(static_cast<size_t>(capacity));
  for (int i = 0; i < capacity; ++i) m_slots[static_cast<size_t>(i)] = m_crowd->getEditableAgent(i);
  ConfigureAvoidance(*m_crowd);
  return true;
}

void NavCrowd::ConfigureAvoidance(dtCrowd& crowd) {
  // Divisions, rings and depth of the adaptive sampling, from coarse to fine.
  static constexpr unsigned char c_quality[4][3] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
  for (int i = 0; i < 4; ++i) {
    // Slot 0 is the template for all four. Later passes copy it already changed, but each
    // overwrites the same four values, so the slots differ only in their sampling.
    dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(0);
    params.velBias = 0.5f;
    params.adaptiveDivs = c_quality[i][0];
    params.adaptiveRings = c_quality[i][1];
    params.adaptiveDepth = c_quality[i][2];
    crowd.setObstacleAvoidanceParams(i, &params);
  }
}

void NavCrowd::ApplyAvoidance(ObstacleAvoidanceType type, dtCrowdAgentParams& params) {
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
  if (type != ObstacleAvoidanceType::NoObstacleAvoidance) {
    params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    // Slots count from 0 but the avoiding types from 1: a type of value 3 takes slot 2, sampled
    // with 7, 2, 3.
    params.obstacleAvoidanceType = static_cast<unsigned char>(static_cast<int>(type) - 1);
  } else {
    params.obstacleAvoidanceType = 0;
  }
}

int NavCrowd::ActiveCount() const {
  if (!m_crowd) return 0;
  int count = 0;
  for (int i = 0; i < m_capacity; ++i) {
    if (m_crowd->getAgent(i)->active) ++count;
  }
  return count;
}

int NavCrowd::Add(const Vector3& position, const dtCrowdAgentParams& params) {
  if (!m_crowd) return -1;
  const float pos[3] = {position.x, position.y, position.z};
  return m_crowd->addAgent(pos, &params);
}

void NavCrowd::Remove(int index) {
  if (m_crowd && index >= 0 && index < m_capacity) m_crowd->removeAgent(index);
}

void NavCrowd::Update(float deltaTime) {
  if (m_crowd) m_crowd->update(deltaTime, nullptr);
}


}  // namespace engine
