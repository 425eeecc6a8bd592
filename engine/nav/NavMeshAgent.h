#pragma once
// A navigation agent: moves its object over the navigation mesh towards a destination, steered by Detour's
// crowd with avoidance of the other agents. Agents move once per frame, after the components' updates, on
// the game clock; the object's position follows the agent, and its rotation turns towards the velocity.
// Setting the object's position while the agent is enabled moves the agent there (onto the mesh).
// Disabling or removing the component, or its object, takes the agent out of the crowd.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/ObstacleAvoidanceType.h"

struct dtCrowdAgent;
struct dtCrowdAgentParams;

namespace engine {

class NavigationService;
template <class T>
class TypeBuilder;

class NavMeshAgent : public Component {
 public:
  static constexpr float c_defaultSpeed = 3.5f;
  static constexpr float c_defaultAcceleration = 8.0f;
  static constexpr float c_defaultAngularSpeed = 120.0f;
  static constexpr float c_defaultRadius = 0.5f;
  static constexpr float c_defaultHeight = 2.0f;

  NavMeshAgent();
  static void Describe(TypeBuilder<NavMeshAgent>& type);

  // Steering. Values below 0 (or not finite) are refused with a warning.
  float Speed() const { return m_speed; }  // top speed, m/s; usually 3.5
  void SetSpeed(float metresPerSecond);
  float Acceleration() const { return m_acceleration; }  // m/s²; usually 8
  void SetAcceleration(float metresPerSecondSquared);
  float AngularSpeed() const { return m_angularSpeed; }  // turning, degrees per second; usually 120
  void SetAngularSpeed(float degreesPerSecond);
  float StoppingDistance() const { return m_stoppingDistance; }  // stops this far before the end, m
  void SetStoppingDistance(float metres);
  bool AutoBraking() const { return m_autoBraking; }  // slow down so as to stop at the end
  void SetAutoBraking(bool autoBraking) { m_autoBraking = autoBraking; }
  bool UpdateRotation() const { return m_updateRotation; }  // turn the object towards the velocity
  void SetUpdateRotation(bool updateRotation) { m_updateRotation = updateRotation; }
  ObstacleAvoidanceType AvoidanceType() const { return m_avoidance; }
  void SetAvoidanceType(ObstacleAvoidanceType type) { m_avoidance = type; }

  // Shape, read back as set; the crowd uses them scaled by the object's scale (radius by the larger of
  // x and z, height by y). Values of 0 or less are refused with a warning.
  float Radius() const { return m_radius; }  // m; usually 0.5
  void SetRadius(float metres);
  float Height() const { return m_height; }  // m; usually 2
  void SetHeight(float metres);

  // Path.
  // Walks to the point of the mesh nearest to target. False when the agent is not enabled or target is
  // not near the mesh (the current path is kept then); an agent not yet on the mesh keeps the destination
  // and walks once it is placed, but still answers false.
  bool SetDestination(const Vector3& target);
  // The destination last set; the agent's position when none is set.
  Vector3 Destination() const;
  // A stopped agent brakes (at its acceleration) and keeps its path; resuming walks on.
  bool IsStopped() const { return m_stopped; }
  void SetIsStopped(bool stopped) { m_stopped = stopped; }
  void Stop() { SetIsStopped(true); }
  void Resume() { SetIsStopped(false); }
  // Forgets the destination and the path; the agent brakes.
  void ResetPath();
  // A destination is set and its path is known.
  bool HasPath() const;
  // The path to the destination is still being searched.
  bool PathPending() const;
  NavMeshPathStatus PathStatus() const;
  // Length of the path left, m: 0 without a destination, infinity while pending or without a path.
  float RemainingDistance() const;
  Vector3 Velocity() const;
  // Moves the agent to the mesh point nearest to position (the object follows); false when none is near.
  // The destination is kept.
  bool Warp(const Vector3& position);
  // Placed on the mesh and in the crowd.
  bool IsOnNavMesh() const { return m_crowdIndex >= 0; }

 protected:
  // Values read from a scene file skip the setters: one out of range is repaired here.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavigationService;

  // Puts the agent in the crowd at the mesh point nearest to position; false (and out of the crowd) when
  // none is near. Renews the request towards the destination.
  bool PlaceAt(const Vector3& position);
  void LeaveCrowd();
  // Called by the service around each crowd update.
  void BeforeCrowdUpdate();
  void AfterCrowdUpdate(float deltaTime);
  // The mesh has been rebuilt (or the crowd remade): take a slot again where the object stands.
  void Replace();

  // Takes a pending slot, or follows the object when something else moved it since the agent last wrote
  // its position.
  void EnsurePlaced();
  // Follows the object, whose pose changed since the agent last wrote or read it.
  void FollowTransform();
  void RememberPose();
  void ReportOffMesh(const Vector3& position, const char* reason);
  // Asks the crowd for a path to the destination (resolved on the current mesh), or to a resolved point.
  void RequestMove();
  // targetOverRef: the nearest search found the destination within targetRef's outline.
  void RequestMoveTo(unsigned int targetRef, const Vector3& targetOnMesh, bool targetOverRef);
  void MarkArrival(const dtCrowdAgent& agent);
  dtCrowdAgentParams CrowdParams(float maxSpeed) const;
  // Sets every one of the crowd settings.
  void WriteCrowdParams(float maxSpeed, dtCrowdAgentParams& params) const;
  // Everything WriteCrowdParams reads (besides the agent itself), as it was at the last write into the slot.
  struct CrowdParamsInputs {
    uint64_t poseVersion = 0;  // the transform's scale, and its parents', size the agent
    float radius = 0.0f;
    float height = 0.0f;
    float acceleration = 0.0f;
    float maxSpeed = 0.0f;
    ObstacleAvoidanceType avoidance = ObstacleAvoidanceType::NoObstacleAvoidance;
  };
  // Whether the slot's settings were last written from these very inputs.
  bool SlotParamsWrittenFrom(uint64_t poseVersion, float maxSpeed) const;
  void RememberSlotParams(uint64_t poseVersion, float maxSpeed);
  // Every slot change goes through here: a new slot holds settings this agent did not write to it.
  void TakeSlot(int crowdIndex);
  // The top speed to give the crowd this frame: braking to stop at the stopping distance, or none.
  float SteeringSpeed(const dtCrowdAgent& agent) const;
  const dtCrowdAgent* CrowdAgent() const;
  bool Refuse(float value, bool allowZero, const char* what) const;
  void Repair(float& value, float fallback, bool allowZero, const char* what) const;

  // Steering settings.
  float m_speed = c_defaultSpeed;
  float m_acceleration = c_defaultAcceleration;
  float m_angularSpeed = c_defaultAngularSpeed;
  float m_stoppingDistance = 0.0f;
  bool m_autoBraking = true;
  bool m_updateRotation = true;
  ObstacleAvoidanceType m_avoidance = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
  float m_radius = c_defaultRadius;
  float m_height = c_defaultHeight;

  // Path state.
  bool m_hasDestination = false;
  Vector3 m_destination;  // as set
  bool m_stopped = false;
  bool m_arrived = false;  // reached the stopping distance; cleared by a new destination

  // Link with the crowd and the transform.
  NavigationService* m_service = nullptr;
  int m_crowdIndex = -1;
  bool m_needsPlacement = false;     // enabled or mesh rebuilt: take a slot where the object stands
  uint64_t m_syncedPoseVersion = 0;  // transform version after the agent last wrote or read it
  Vector3 m_syncedPosition;
  bool m_offMeshReported = false;
  // What the crowd slot's settings were last written from, since the agent took the slot.
  bool m_slotParamsKnown = false;
  CrowdParamsInputs m_slotParamsFrom;
};

}  // namespace engine
