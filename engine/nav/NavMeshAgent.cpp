#include "engine/nav/NavMeshAgent.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavCorridorTarget.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavigationService.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

namespace {

// An agent this close past its stopping distance has arrived.
constexpr float c_arrivalTolerance = 0.01f;
// Detour's crowd slows an agent within two radii of the end of its path, down to nothing; the agent's own
// braking replaces that, up to this factor.
constexpr float c_minCrowdSlowDown = 0.25f;
// How far a destination may lie from the mesh.
constexpr float c_destinationReach = 5.0f;
// How far a moved object may stand from the mesh and still put its agent on it.
Vector3 PlacementExtents(float radius, float height) {
  const float horizontal = std::max(2.0f * radius, 1.0f);
  return {horizontal, std::max(height, 2.0f), horizontal};
}

Vector3 ToVector(const float* v) { return {v[0], v[1], v[2]}; }

bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

bool IsPending(const dtCrowdAgent& agent) {
  return agent.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
         agent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         agent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool EndInSight(const dtCrowdAgent& agent) {
  return agent.ncorners > 0 && (agent.cornerFlags[agent.ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
}

// Path length through the crowd's next corners (the whole path left when the end is among them).
float DistanceThroughCorners(const dtCrowdAgent& agent) {
  float length = 0.0f;
  Vector3 from = ToVector(agent.npos);
  for (int i = 0; i < agent.ncorners; ++i) {
    const Vector3 corner = ToVector(&agent.cornerVerts[i * 3]);
    length += Vector3::Distance(from, corner);
    from = corner;
  }
  return length;
}

// The full path left along the agent's corridor.
float DistanceAlongCorridor(const dtCrowdAgent& agent, const dtNavMeshQuery& query) {
  constexpr int c_maxCorners = 256;
  float corners[c_maxCorners * 3];
  int count = 0;
  const dtPathCorridor& corridor = agent.corridor;
  if (dtStatusFailed(query.findStraightPath(agent.npos, corridor.getTarget(), corridor.getPath(),
                                            corridor.getPathCount(), corners, nullptr, nullptr, &count,
                                            c_maxCorners))) {
    return Mathf::Infinity;
  }
  float length = 0.0f;
  Vector3 from = ToVector(agent.npos);
  for (int i = 0; i < count; ++i) {
    const Vector3 corner = ToVector(&corners[i * 3]);
    length += Vector3::Distance(from, corner);
    from = corner;
  }
  return length;
}

}  // namespace

NavMeshAgent::NavMeshAgent() { SetFrameCallbacks(0); }

void NavMeshAgent::Describe(TypeBuilder<NavMeshAgent>& type) {
  type.Name("engine.NavMeshAgent");
  type.Field("m_speed", &NavMeshAgent::m_speed).Private().Serialized();
  type.Field("m_acceleration", &NavMeshAgent::m_acceleration).Private().Serialized();
  type.Field("m_angularSpeed", &NavMeshAgent::m_angularSpeed).Private().Serialized();
  type.Field("m_stoppingDistance", &NavMeshAgent::m_stoppingDistance).Private().Serialized();
  type.Field("m_autoBraking", &NavMeshAgent::m_autoBraking).Private().Serialized();
  type.Field("m_updateRotation", &NavMeshAgent::m_updateRotation).Private().Serialized();
  type.Field("m_avoidance", &NavMeshAgent::m_avoidance).Private().Serialized();
  type.Field("m_radius", &NavMeshAgent::m_radius).Private().Serialized();
  type.Field("m_height", &NavMeshAgent::m_height).Private().Serialized();
  type.Method("SetDestination", &NavMeshAgent::SetDestination).Params({"target"});
  type.Method("Stop", &NavMeshAgent::Stop);
  type.Method("Resume", &NavMeshAgent::Resume);
  type.Method("ResetPath", &NavMeshAgent::ResetPath);
  type.Method("Warp", &NavMeshAgent::Warp).Params({"position"});
}

void NavMeshAgent::Awake() {
  Repair(m_speed, c_defaultSpeed, true, "speed");
  Repair(m_acceleration, c_defaultAcceleration, true, "acceleration");
  Repair(m_angularSpeed, c_defaultAngularSpeed, true, "angular speed");
  Repair(m_stoppingDistance, 0.0f, true, "stopping distance");
  Repair(m_radius, c_defaultRadius, false, "radius");
  Repair(m_height, c_defaultHeight, false, "height");
  const int avoidance = static_cast<int>(m_avoidance);
  if (avoidance < 0 || avoidance > static_cast<int>(ObstacleAvoidanceType::HighQualityObstacleAvoidance)) {
    Log::Warning("NavMeshAgent: avoidance type " + std::to_string(avoidance) + " is unknown; using high quality", this);
    m_avoidance = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
  }
}

void NavMeshAgent::Repair(float& value, float fallback, bool allowZero, const char* what) const {
  if (Refuse(value, allowZero, what)) value = fallback;
}

// ---- Settings ----

bool NavMeshAgent::Refuse(float value, bool allowZero, const char* what) const {
  const bool valid = std::isfinite(value) && (allowZero ? value >= 0.0f : value > 0.0f);
  if (!valid) {
    Log::Warning(std::string("NavMeshAgent: ") + what + " " + std::to_string(value) + " is refused (must be " +
                     (allowZero ? "0 or more" : "above 0") + ")",
                 this);
  }
  return !valid;
}

void NavMeshAgent::SetSpeed(float metresPerSecond) {
  if (!Refuse(metresPerSecond, true, "speed")) m_speed = metresPerSecond;
}

void NavMeshAgent::SetAcceleration(float metresPerSecondSquared) {
  if (!Refuse(metresPerSecondSquared, true, "acceleration")) m_acceleration = metresPerSecondSquared;
}

void NavMeshAgent::SetAngularSpeed(float degreesPerSecond) {
  if (!Refuse(degreesPerSecond, true, "angular speed")) m_angularSpeed = degreesPerSecond;
}

void NavMeshAgent::SetStoppingDistance(float metres) {
  if (!Refuse(metres, true, "stopping distance")) m_stoppingDistance = metres;
}

void NavMeshAgent::SetRadius(float metres) {
  if (!Refuse(metres, false, "radius")) m_radius = metres;
}

void NavMeshAgent::SetHeight(float metres) {
  if (!Refuse(metres, false, "height")) m_height = metres;
}

dtCrowdAgentParams NavMeshAgent::CrowdParams(float maxSpeed) const {
  dtCrowdAgentParams params{};
  WriteCrowdParams(maxSpeed, params);
  return params;
}

// The settings fields are compared by value, since scene reads and the inspector write them without the
// setters, and bit for bit; the transform's lossy scale changes only with a pose change on the way to the
// root, which moves the pose version.
bool NavMeshAgent::SlotParamsWrittenFrom(uint64_t poseVersion, float maxSpeed) const {
  const CrowdParamsInputs& from = m_slotParamsFrom;
  return m_slotParamsKnown && from.poseVersion == poseVersion && SameBits(from.maxSpeed, maxSpeed) &&
         SameBits(from.radius, m_radius) && SameBits(from.height, m_height) &&
         SameBits(from.acceleration, m_acceleration) && from.avoidance == m_avoidance;
}

void NavMeshAgent::RememberSlotParams(uint64_t poseVersion, float maxSpeed) {
  m_slotParamsFrom = {poseVersion, m_radius, m_height, m_acceleration, maxSpeed, m_avoidance};
  m_slotParamsKnown = true;
}

void NavMeshAgent::WriteCrowdParams(float maxSpeed, dtCrowdAgentParams& params) const {
  const Vector3 scale = GetTransform().LossyScale();
  params.radius = std::max(m_radius * std::max(std::fabs(scale.x), std::fabs(scale.z)), 0.01f);
  params.height = std::max(m_height * std::fabs(scale.y), 0.01f);
  params.maxAcceleration = m_acceleration;
  params.maxSpeed = maxSpeed;
  params.collisionQueryRange = params.radius * 12.0f;
  params.pathOptimizationRange = params.radius * 30.0f;
  params.separationWeight = 2.0f;
  params.queryFilterType = 0;
  params.userData = const_cast<NavMeshAgent*>(this);
  NavCrowd::ApplyAvoidance(m_avoidance, params);
}

// ---- Enabling and placement ----

void NavMeshAgent::OnEnable() {
  m_service = &Engine::Current().GetService<NavigationService>();
  m_service->AddAgent(*this);
  m_needsPlacement = true;
}

void NavMeshAgent::OnDisable() {
  LeaveCrowd();
  m_needsPlacement = false;
  if (m_service) m_service->RemoveAgent(*this);
  m_service = nullptr;
}

void NavMeshAgent::LeaveCrowd() {
  if (m_crowdIndex >= 0 && m_service) m_service->Crowd().Remove(m_crowdIndex);
  TakeSlot(-1);
}

void NavMeshAgent::Replace() {
  TakeSlot(-1);
  m_needsPlacement = true;
}

void NavMeshAgent::TakeSlot(int crowdIndex) {
  m_crowdIndex = crowdIndex;
  m_slotParamsKnown = false;
}

const dtCrowdAgent* NavMeshAgent::CrowdAgent() const {
  return m_service ? m_service->Crowd().Agent(m_crowdIndex) : nullptr;
}

void NavMeshAgent::ReportOffMesh(const Vector3& position, const char* reason) {
  if (m_offMeshReported) return;
  m_offMeshReported = true;
  Log::Warning("NavMeshAgent on '" + Name() + "': " + reason + " near " + position.ToString() +
                   "; the agent stays off the mesh until it is moved or the mesh is rebuilt",
               this);
}

bool NavMeshAgent::PlaceAt(const Vector3& position) {
  if (!m_service) return false;
  const NavMeshData* mesh = m_service->Mesh();
  m_needsPlacement = false;  // a rebuild inside Mesh() asked for this very placement
  if (!mesh) {
    ReportOffMesh(position, "there is no navigation mesh");
    return false;
  }
  NavPolyRef ref = 0;
  Vector3 onMesh;
  if (!mesh->FindNearest(position, PlacementExtents(m_radius, m_height), ref, onMesh)) {
    ReportOffMesh(position, "no navigation mesh is");
    return false;
  }
  LeaveCrowd();
  TakeSlot(m_service->AddToCrowd(onMesh, CrowdParams(m_speed)));
  if (m_crowdIndex < 0) {
    Log::Error("NavMeshAgent on '" + Name() + "': the crowd refused the agent", this);
    return false;
  }
  m_offMeshReported = false;
  m_arrived = false;  // from a new place the destination is to be reached again
  if (m_hasDestination) RequestMove();
  return true;
}

void NavMeshAgent::RememberPose() {
  const Transform& transform = GetTransform();
  m_syncedPoseVersion = transform.PoseVersion();
  m_syncedPosition = transform.Position();
}

void NavMeshAgent::EnsurePlaced() {
  if (m_needsPlacement) {
    RememberPose();
    PlaceAt(m_syncedPosition);
    return;
  }
  if (GetTransform().PoseVersion() != m_syncedPoseVersion) FollowTransform();
}

void NavMeshAgent::FollowTransform() {
  const Vector3 previous = m_syncedPosition;
  RememberPose();
  // A turn or a new scale alone does not move the agent.
  if ((m_syncedPosition - previous).SqrMagnitude() <= 1e-8f) return;
  if (!PlaceAt(m_syncedPosition)) LeaveCrowd();
}

bool NavMeshAgent::Warp(const Vector3& position) {
  if (!m_service || !IsActiveAndEnabled()) return false;
  if (!PlaceAt(position)) return false;
  GetTransform().SetPosition(ToVector(CrowdAgent()->npos));
  RememberPose();
  return true;
}

// ---- Path ----

bool NavMeshAgent::SetDestination(const Vector3& target) {
  if (!m_service || !IsActiveAndEnabled()) {
    Log::Warning("NavMeshAgent on '" + Name() + "': a destination needs an enabled agent on an active object", this);
    return false;
  }
  const NavMeshData* mesh = m_service->Mesh();
  const bool moved = !m_hasDestination || (target - m_destination).SqrMagnitude() > 1e-6f;
  NavPolyRef ref = 0;
  Vector3 onMesh;
  bool overRef = false;
  const Vector3 reach{c_destinationReach, c_destinationReach, c_destinationReach};
  // A destination that did not move asks for no new path, so its polygon and point are never used: only
  // whether the mesh is near, which decides the answer and whether the destination is taken.
  const bool nearMesh = mesh && (moved ? mesh->FindNearest(target, reach, ref, onMesh, &overRef)
                                       : mesh->HasPolygonNear(target, reach));
  if (!nearMesh) return false;
  m_destination = target;
  m_hasDestination = true;
  EnsurePlaced();
  if (!IsOnNavMesh()) return false;
  if (moved) {
    m_arrived = false;
    RequestMoveTo(ref, onMesh, overRef);
  }
  return true;
}

void NavMeshAgent::RequestMove() {
  const NavMeshData* mesh = m_service ? m_service->Mesh() : nullptr;
  NavPolyRef ref = 0;
  Vector3 onMesh = m_destination;
  bool overRef = false;
  const Vector3 reach{c_destinationReach, c_destinationReach, c_destinationReach};
  if (mesh) mesh->FindNearest(m_destination, reach, ref, onMesh, &overRef);
  RequestMoveTo(ref, onMesh, overRef);
}

void NavMeshAgent::RequestMoveTo(unsigned int targetRef, const Vector3& targetOnMesh, bool targetOverRef) {
  dtCrowdAgent* agent = m_service ? m_service->Crowd().EditableAgent(m_crowdIndex) : nullptr;
  if (!agent) return;
  const float pos[3] = {targetOnMesh.x, targetOnMesh.y, targetOnMesh.z};
  // A target moved within the polygon that ends the path slides the path's end along: a new search
  // every frame, as for an agent chasing another, would keep long searches from ever finishing.
  const bool slide = agent->targetState == DT_CROWDAGENT_TARGET_VALID && !agent->partial && !agent->targetReplan &&
                     agent->targetRef == targetRef && targetRef != 0;
  // pos has the x and z the nearest search tested against targetRef's outline.
  const unsigned int outlineHolder = targetOverRef ? targetRef : 0;
  if (slide && MoveCorridorTarget(agent->corridor, pos, *m_service->Mesh()->Query(), m_service->Mesh()->Filter(),
                                  outlineHolder)) {
    dtVcopy(agent->targetPos, agent->corridor.getTarget());
    agent->targetRef = agent->corridor.getLastPoly();
    return;
  }
  m_service->Crowd().Raw().requestMoveTarget(m_crowdIndex, targetRef, pos);
}

void NavMeshAgent::ResetPath() {
  m_hasDestination = false;
  m_arrived = false;
  if (IsOnNavMesh()) m_service->Crowd().Raw().resetMoveTarget(m_crowdIndex);
}

Vector3 NavMeshAgent::Destination() const { return m_hasDestination ? m_destination : GetTransform().Position(); }

bool NavMeshAgent::HasPath() const {
  const dtCrowdAgent* agent = CrowdAgent();
  return m_hasDestination && agent && agent->targetState == DT_CROWDAGENT_TARGET_VALID;
}

bool NavMeshAgent::PathPending() const {
  const dtCrowdAgent* agent = CrowdAgent();
  return m_hasDestination && agent && IsPending(*agent);
}

NavMeshPathStatus NavMeshAgent::PathStatus() const {
  if (!m_hasDestination) return NavMeshPathStatus::PathComplete;
  const dtCrowdAgent* agent = CrowdAgent();
  if (!agent || agent->targetState == DT_CROWDAGENT_TARGET_FAILED) return NavMeshPathStatus::PathInvalid;
  if (agent->targetState == DT_CROWDAGENT_TARGET_VALID && agent->partial) return NavMeshPathStatus::PathPartial;
  return NavMeshPathStatus::PathComplete;
}

float NavMeshAgent::RemainingDistance() const {
  if (!m_hasDestination) return 0.0f;
  const dtCrowdAgent* agent = CrowdAgent();
  if (!agent || agent->targetState != DT_CROWDAGENT_TARGET_VALID) return Mathf::Infinity;
  if (agent->ncorners == 0 || EndInSight(*agent)) return DistanceThroughCorners(*agent);
  return DistanceAlongCorridor(*agent, *m_service->Crowd().Raw().getNavMeshQuery());
}

Vector3 NavMeshAgent::Velocity() const {
  const dtCrowdAgent* agent = CrowdAgent();
  return agent ? ToVector(agent->vel) : Vector3::Zero();
}

// ---- Frame step ----

void NavMeshAgent::MarkArrival(const dtCrowdAgent& agent) {
  if (m_arrived || !m_hasDestination || agent.targetState != DT_CROWDAGENT_TARGET_VALID) return;
  if (agent.ncorners == 0 || EndInSight(agent)) {
    m_arrived = DistanceThroughCorners(agent) - m_stoppingDistance <= c_arrivalTolerance;
  }
}

float NavMeshAgent::SteeringSpeed(const dtCrowdAgent& agent) const {
  if (m_stopped || m_arrived) return 0.0f;
  if (!m_hasDestination || agent.targetState != DT_CROWDAGENT_TARGET_VALID || !EndInSight(agent)) return m_speed;
  float speed = m_speed;
  if (m_autoBraking) {
    // The speed from which the acceleration stops the agent exactly at its stopping distance.
    const float left = DistanceThroughCorners(agent) - m_stoppingDistance;
    speed = std::min(speed, std::sqrt(2.0f * m_acceleration * std::max(left, 0.0f)));
  }
  const float slowDownRadius = 2.0f * agent.params.radius;
  const float* end = &agent.cornerVerts[(agent.ncorners - 1) * 3];
  const float toEnd = dtVdist2D(agent.npos, end);
  if (toEnd < slowDownRadius) speed /= std::max(toEnd / slowDownRadius, c_minCrowdSlowDown);
  return speed;
}

void NavMeshAgent::BeforeCrowdUpdate() {
  EnsurePlaced();
  dtCrowdAgent* agent = m_service ? m_service->Crowd().EditableAgent(m_crowdIndex) : nullptr;
  if (!agent) return;
  MarkArrival(*agent);
  // Detour changes a slot's settings only when asked to (adding an agent, updating its parameters), only
  // this agent asks for its slot, and WriteCrowdParams reads nothing but its inputs: while they are the
  // same as at the last write into this slot, a write would store the values already there.
  const float maxSpeed = SteeringSpeed(*agent);
  const uint64_t poseVersion = GetTransform().PoseVersion();
  if (SlotParamsWrittenFrom(poseVersion, maxSpeed)) return;
  // What the crowd's updateAgentParameters does for a slot in the crowd: every setting written into the
  // agent's own.
  WriteCrowdParams(maxSpeed, agent->params);
  RememberSlotParams(poseVersion, maxSpeed);
}

void NavMeshAgent::AfterCrowdUpdate(float deltaTime) {
  const dtCrowdAgent* agent = CrowdAgent();
  if (!agent) return;
  Transform& transform = GetTransform();
  const Vector3 position = ToVector(agent->npos);
  const Quaternion rotation = transform.Rotation();
  Quaternion turned = rotation;
  if (m_updateRotation) {
    const Vector3 heading{agent->vel[0], 0.0f, agent->vel[2]};
    if (heading.SqrMagnitude() > 1e-4f) {
      turned = Quaternion::RotateTowards(rotation, Quaternion::LookRotation(heading), m_angularSpeed * deltaTime);
    }
  }
  const bool moved = !(position == m_syncedPosition);
  const bool turnedNow = !(turned == rotation);
  if (moved && turnedNow) {
    transform.SetPositionAndRotation(position, turned);
  } else if (moved) {
    transform.SetPosition(position);
  } else if (turnedNow) {
    transform.SetRotation(turned);
  }
  RememberPose();
}

}  // namespace engine
