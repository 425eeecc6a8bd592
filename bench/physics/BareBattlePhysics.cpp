/*
 * Builds a Bullet world from the shared layout, then plays battle frames on it: capsules are moved
 * by hand, a sphere query runs per character, and the world takes one step. The user index ties
 * the parts together: the constructor and AddBody store a layer bit there, and the collector
 * filters on it. Bullet holds plain pointers to shapes, motion states and objects, so the class's
 * smart pointers own them and must outlive their use by the world.
 */
#include "BareBattlePhysics.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "BattleLayout.h"

namespace bench {

using engine::Vector3;

namespace {

// Collects what a sphere overlaps, keeping real overlaps only, as the engine's query does, into a list kept
// from one query to the next.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  OverlapCollector(const btCollisionObject& probe, int mask, std::vector<const btCollisionObject*>& found)
      : probe(&probe), mask(mask), found(found) {}
  const btCollisionObject* probe;
  int mask;
  std::vector<const btCollisionObject*>& found;
  // Replaces Bullet's group and mask test, so candidates are rejected before any exact shape test.
  // With the mask 1 << 10 = 1024, the floor, pieces and crates (index 0) drop out and the
  // characters stay.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return (object->getUserIndex() & mask) != 0;
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // Bullet can report points of pairs that are merely close; a positive distance is a gap
    // between the surfaces.
    if (point.getDistance() > 0) return 0;
    // The probe may come as either side of the pair, so the other side is kept. A pair with
    // several contact points is pushed several times, and Frame removes the repeats.
    found.push_back(a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject());
    return 0;
  }
};

btTransform At(const Vector3& p, float lift) {
  return btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y + lift, p.z));
}

}  // namespace

BareBattlePhysics::BareBattlePhysics(int characters)
    : m_configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      m_dispatcher(std::make_unique<btCollisionDispatcher>(m_configuration.get())),
      m_broadphase(std::make_unique<btDbvtBroadphase>()),
      m_solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      m_world(std::make_unique<btDiscreteDynamicsWorld>(m_dispatcher.get(), m_broadphase.get(), m_solver.get(),
                                                        m_configuration.get())) {
  m_world->setGravity(btVector3(0, -9.81f, 0));
  // A step now refreshes the bounds of active objects alone. The characters are kept asleep, so
  // Frame has to refresh theirs itself.
  m_world->setForceUpdateAllAabbs(false);

  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  LevelFloor(vertices, triangles);
  m_mesh = std::make_unique<btTriangleMesh>();
  for (size_t i = 0; i < triangles.size(); i += 3) {
    const auto corner = [&](size_t k) {
      const Vector3& v = vertices[static_cast<size_t>(triangles[k])];
      return btVector3(v.x, v.y, v.z);
    };
    // False skips the search for equal vertices: the 1800 triangles simply store 5400 corners.
    m_mesh->addTriangle(corner(i), corner(i + 1), corner(i + 2), false);
  }
  // The shape reads the triangles from m_mesh instead of copying them, so the mesh must live as
  // long as the shape.
  m_floorShape = std::make_unique<btBvhTriangleMeshShape>(m_mesh.get(), true);
  m_floor = std::make_unique<btCollisionObject>();
  m_floor->setCollisionShape(m_floorShape.get());
  m_floor->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
  m_floor->setUserIndex(0);  // user index: the object's layer bit, for the queries
  m_floor->forceActivationState(ISLAND_SLEEPING);  // as Bullet does for static bodies: no work with sleepers
  m_world->addCollisionObject(m_floor.get());

  // Half extents, so the cube is 1 m wide and rests on the floor at y = 0 when its centre is at
  // 0.5.
  m_unitBox = std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f));
  for (int i = 0; i < c_pieces; ++i) {
    const Vector3 p = PiecePosition(i);
    AddBody(p.x, p.y, p.z, 0.0f);
  }
  for (int i = 0; i < c_crates; ++i) {
    const Vector3 p = CratePosition(i);
    AddBody(p.x, p.y, p.z, 1.0f);
  }

  // The height counts between the centres of the two end spheres: 1 + 2 * 0.5 = 2 m in all. Lifted
  // by 1 m, the capsule spans y = 0 to 2 above the feet.
  m_capsuleShape = std::make_unique<btCapsuleShape>(0.5f, 1.0f);
  for (int i = 0; i < characters; ++i) {
    auto character = std::make_unique<btCollisionObject>();
    character->setCollisionShape(m_capsuleShape.get());
    character->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    character->setUserIndex(1 << c_characterLayer);
    character->forceActivationState(ISLAND_SLEEPING);
    character->setWorldTransform(At(CharacterPosition(i, 0), 1.0f));
    m_world->addCollisionObject(character.get());
    m_characters.push_back(std::move(character));
  }
  m_sphere = std::make_unique<btSphereShape>(c_fightRadius);
  // The probe is never added to the world. contactTest needs just its shape and transform, so it
  // takes no part in the steps and no other query can find it.
  m_probe = std::make_unique<btCollisionObject>();
  m_probe->setCollisionShape(m_sphere.get());
}

// Members are destroyed in reverse order, which would free the bodies and characters before the
// world that still points to them. Removing them first leaves the world no dangling pointers when
// it goes.
BareBattlePhysics::~BareBattlePhysics() {
  for (auto& character : m_characters) m_world->removeCollisionObject(character.get());
  for (auto& body : m_bodies) m_world->removeRigidBody(body.get());
  m_world->removeCollisionObject(m_floor.get());
}

void BareBattlePhysics::AddBody(float x, float y, float z, float mass) {
  m_states.push_back(std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), btVector3(x, y, z))));
  btVector3 inertia(0, 0, 0);
  // Mass 0 keeps zero inertia, which Bullet reads as immovable. A crate of mass 1 gets 1/12 * (1 +
  // 1), about 0.167, per axis.
  if (mass > 0) m_unitBox->calculateLocalInertia(mass, inertia);
  m_bodies.push_back(std::make_unique<btRigidBody>(
      btRigidBody::btRigidBodyConstructionInfo(mass, m_states.back().get(), m_unitBox.get(), inertia)));
  btRigidBody& body = *m_bodies.back();
  body.setUserIndex(0);
  if (mass == 0) {
    // Done before addRigidBody, which looks at these flags to choose the collision groups. The OR
    // keeps the static flag Bullet has already set for zero mass.
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setActivationState(DISABLE_DEACTIVATION);
  }
  m_world->addRigidBody(&body);
}

// All capsules move before the first query, so the finds don't depend on the order of the
// characters. The counter rises first because the constructor has already placed them for frame 0.
void BareBattlePhysics::Frame() {
  ++m_frame;
  const int count = static_cast<int>(m_characters.size());
  for (int i = 0; i < count; ++i) {
    btCollisionObject& character = *m_characters[static_cast<size_t>(i)];
    character.setWorldTransform(At(CharacterPosition(i, m_frame), 1.0f));
    m_world->updateSingleAabb(&character);
  }
  for (int i = 0; i < count; ++i) {
    // The sphere sits at the feet, so a character also finds its own capsule. For a neighbour 1.5
    // m away the lower end sphere is sqrt(1.5² + 0.5²) = 1.58 m off, within 1.35 + 0.5 = 1.85.
    m_probe->setWorldTransform(At(CharacterPosition(i, m_frame), 0.0f));
    m_overlaps.clear();
    OverlapCollector collector(*m_probe, 1 << c_characterLayer, m_overlaps);
    m_world->contactTest(m_probe.get(), collector);
    // std::unique drops adjacent repeats only, hence the sort by address: B, A, B becomes A, B, B
    // and counts as 2.
    std::sort(collector.found.begin(), collector.found.end());
    m_found += static_cast<size_t>(std::unique(collector.found.begin(), collector.found.end()) - collector.found.begin());
  }
  // Zero substeps makes Bullet advance by exactly one step of the given time, with no leftover
  // carried over to later frames.
  m_world->stepSimulation(c_step, 0, c_step);
}

}  // namespace bench
