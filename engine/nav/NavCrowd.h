#pragma once
// Detour's crowd over one navigation mesh: a fixed number of agent slots, steered together with avoidance.
#include <DetourCrowd.h>

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/nav/ObstacleAvoidanceType.h"

namespace engine {

class NavMeshData;

class NavCrowd {
 public:
  NavCrowd();
  ~NavCrowd();
  NavCrowd(const NavCrowd&) = delete;
  NavCrowd& operator=(const NavCrowd&) = delete;

  // (Re)creates the crowd on mesh with room for capacity agents; any agent in it is dropped.
  bool Init(const NavMeshData& mesh, int capacity, float maxAgentRadius);
  void Clear();
  bool IsReady() const { return m_crowd != nullptr; }
  int Capacity() const { return m_capacity; }
  int ActiveCount() const;

  // A slot index, or -1 when the crowd is full or the position is not on the mesh.
  int Add(const Vector3& position, const dtCrowdAgentParams& params);
  void Remove(int index);
  void Update(float deltaTime);

  dtCrowd& Raw() { return *m_crowd; }
  // Null for an index outside the crowd's slots (or without a crowd). Read by every agent twice a frame.
  const dtCrowdAgent* Agent(int index) const { return Slot(index); }
  dtCrowdAgent* EditableAgent(int index) { return Slot(index); }

  // Crowd parameters of the avoidance quality: the update flags and the avoidance configuration slot.
  static void ApplyAvoidance(ObstacleAvoidanceType type, dtCrowdAgentParams& params);
  // The sampling configurations of the four qualities, slots 0 to 3 (benchmarks use them with bare Detour).
  static void ConfigureAvoidance(dtCrowd& crowd);

 private:
  dtCrowdAgent* Slot(int index) const {
    return index >= 0 && index < m_capacity ? m_slots[static_cast<size_t>(index)] : nullptr;
  }

  dtCrowd* m_crowd = nullptr;
  int m_capacity = 0;
  // Detour's crowd keeps its agents in one array made with it: each slot's agent stays where it is until
  // the crowd is made again, so it is looked up once.
  std::vector<dtCrowdAgent*> m_slots;
};

}  // namespace engine
