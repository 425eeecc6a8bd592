#pragma once
// Small navigation scenes built in code: a ground slab with its top at y = 0 and obstacle boxes on it.
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"

namespace navtest {

using namespace engine;

// A walkable slab of width x depth, its top at y = 0, centred on (x, z).
inline NavMeshSource* AddGround(float width, float depth, float x = 0.0f, float z = 0.0f) {
  SceneObject* o = SceneObject::Create("Ground");
  o->GetTransform().SetPosition({x, -0.1f, z});
  NavMeshSource* source = o->AddComponent<NavMeshSource>();
  source->SetBox(Vector3::Zero(), {width, 0.2f, depth});
  return source;
}

// An obstacle box standing on the ground, centred on (x, z).
inline NavMeshSource* AddObstacle(float x, float z, const Vector3& size) {
  SceneObject* o = SceneObject::Create("Obstacle");
  o->GetTransform().SetPosition({x, size.y * 0.5f, z});
  NavMeshSource* source = o->AddComponent<NavMeshSource>();
  source->SetRole(NavMeshSourceRole::Obstacle);
  source->SetBox(Vector3::Zero(), size);
  return source;
}

inline NavMeshAgent* AddAgent(const Vector3& position, const char* name = "Agent") {
  SceneObject* o = SceneObject::Create(name);
  o->GetTransform().SetPosition(position);
  return o->AddComponent<NavMeshAgent>();
}

// Horizontal distance, since mesh heights sit a little above the ground.
inline float FlatDistance(const Vector3& a, const Vector3& b) {
  const float dx = a.x - b.x, dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

}  // namespace navtest
