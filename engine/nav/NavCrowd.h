#pragma once
// Detour's crowd over one navigation mesh: a fixed number of agent slots, steered together with avoidance.
#include <DetourCrowd.h>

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
  const dtCrowdAgent* Agent(int index) const;
  dtCrowdAgent* EditableAgent(int index);

  // Crowd parameters of the avoidance quality: the update flags and the avoidance configuration slot.
  static void ApplyAvoidance(ObstacleAvoidanceType type, dtCrowdAgentParams& params);
  // The sampling configurations of the four qualities, slots 0 to 3 (benchmarks use them with bare Detour).
  static void ConfigureAvoidance(dtCrowd& crowd);

 private:
  dtCrowd* m_crowd = nullptr;
  int m_capacity = 0;
};

}  // namespace engine
