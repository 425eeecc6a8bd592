#pragma once
// The same battle frame as EngineBattlePhysics on bare Bullet, written as one would without the engine:
// each character a static capsule object moved by hand, the fight check a contactTest with a sphere.
#include <cstddef>
#include <memory>
#include <vector>

class btBoxShape;
class btBvhTriangleMeshShape;
class btCapsuleShape;
class btCollisionDispatcher;
class btCollisionObject;
class btDbvtBroadphase;
class btDefaultCollisionConfiguration;
class btDefaultMotionState;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btSequentialImpulseConstraintSolver;
class btSphereShape;
class btTriangleMesh;

namespace bench {

class BareBattlePhysics {
 public:
  explicit BareBattlePhysics(int characters);
  ~BareBattlePhysics();
  BareBattlePhysics(const BareBattlePhysics&) = delete;
  BareBattlePhysics& operator=(const BareBattlePhysics&) = delete;

  void Frame();
  // Objects the fight checks found, over all frames so far.
  size_t Found() const { return m_found; }

 private:
  void AddBody(float x, float y, float z, float mass);

  std::unique_ptr<btDefaultCollisionConfiguration> m_configuration;
  std::unique_ptr<btCollisionDispatcher> m_dispatcher;
  std::unique_ptr<btDbvtBroadphase> m_broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> m_solver;
  std::unique_ptr<btDiscreteDynamicsWorld> m_world;
  std::unique_ptr<btTriangleMesh> m_mesh;
  std::unique_ptr<btBvhTriangleMeshShape> m_floorShape;
  std::unique_ptr<btCollisionObject> m_floor;
  std::unique_ptr<btBoxShape> m_unitBox;
  std::vector<std::unique_ptr<btDefaultMotionState>> m_states;
  std::vector<std::unique_ptr<btRigidBody>> m_bodies;
  std::unique_ptr<btCapsuleShape> m_capsuleShape;
  std::vector<std::unique_ptr<btCollisionObject>> m_characters;
  std::unique_ptr<btSphereShape> m_sphere;
  std::unique_ptr<btCollisionObject> m_probe;
  std::vector<const btCollisionObject*> m_overlaps;  // one fight check's finds
  int m_frame = 0;
  size_t m_found = 0;
};

}  // namespace bench
