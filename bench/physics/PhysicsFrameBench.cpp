// The physics share of one battle frame, through the engine's layer and on bare Bullet doing the same
// work: N characters' capsules moved (as their agents move them), one overlap sphere per character (its
// fight check), and one fixed step of a level with a ground mesh, the board's kinematic pieces and a few
// resting crates. The goal is at most 25 % over bare Bullet.
#include <benchmark/benchmark.h>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

constexpr int c_characterLayer = 10;
constexpr int c_pieceLayer = 8;
constexpr float c_step = 0.02f;
constexpr float c_fightRadius = 1.35f;  // attack distance 0.85 + width 0.5
constexpr int c_pieces = 12;
constexpr int c_crates = 4;

// A 30 x 120 level floor of 2 m cells, facing +y.
void LevelFloor(std::vector<Vector3>& vertices, std::vector<int>& triangles) {
  const int columns = 15;
  const int rows = 60;
  for (int z = 0; z <= rows; ++z) {
    for (int x = 0; x <= columns; ++x) vertices.emplace_back(-15.0f + 2.0f * x, 0.0f, -60.0f + 2.0f * z);
  }
  for (int z = 0; z < rows; ++z) {
    for (int x = 0; x < columns; ++x) {
      const int a = z * (columns + 1) + x;
      const int b = a + columns + 1;
      triangles.insert(triangles.end(), {a, b, b + 1, a, b + 1, a + 1});
    }
  }
}

// Characters stand on a grid 1.5 m apart and walk small circles, so each fight check finds neighbours.
Vector3 CharacterPosition(int index, int frame) {
  const float angle = 0.05f * static_cast<float>(frame) + static_cast<float>(index);
  const Vector3 base(-14.25f + 1.5f * static_cast<float>(index % 20), 0.0f, -10.0f + 1.5f * static_cast<float>(index / 20));
  return base + Vector3(std::cos(angle), 0.0f, std::sin(angle)) * 0.3f;
}

Vector3 PiecePosition(int index) {
  return Vector3(-3.0f + 2.0f * static_cast<float>(index % 4), 0.5f, -40.0f + 2.0f * static_cast<float>(index / 4));
}

Vector3 CratePosition(int index) { return Vector3(10.0f, 0.5f, -50.0f + 3.0f * static_cast<float>(index)); }

// ------------------------------------------------------------------------------------------ engine layer

void BM_BattlePhysicsEngine(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Engine engine;
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  LevelFloor(vertices, triangles);
  SceneObject::Create("Floor")->AddComponent<MeshCollider>()->SetMesh(vertices, triangles);
  for (int i = 0; i < c_pieces; ++i) {
    SceneObject* piece = SceneObject::Create("Piece");
    piece->SetLayer(c_pieceLayer);
    piece->GetTransform().SetPosition(PiecePosition(i));
    piece->AddComponent<BoxCollider>();
    piece->AddComponent<Rigidbody>()->SetIsKinematic(true);
  }
  for (int i = 0; i < c_crates; ++i) {
    SceneObject* crate = SceneObject::Create("Crate");
    crate->GetTransform().SetPosition(CratePosition(i));
    crate->AddComponent<BoxCollider>();
    crate->AddComponent<Rigidbody>();
  }
  std::vector<Transform*> characters;
  for (int i = 0; i < count; ++i) {
    SceneObject* character = SceneObject::Create("Character");
    character->SetLayer(c_characterLayer);
    character->GetTransform().SetPosition(CharacterPosition(i, 0));
    CapsuleCollider* capsule = character->AddComponent<CapsuleCollider>();
    capsule->SetCenter(Vector3(0, 1, 0));
    characters.push_back(&character->GetTransform());
  }
  PhysicsWorld& world = PhysicsWorld::Current();
  int frame = 0;
  size_t found = 0;
  for (auto _ : state) {
    ++frame;
    for (int i = 0; i < count; ++i) characters[static_cast<size_t>(i)]->SetPosition(CharacterPosition(i, frame));
    for (int i = 0; i < count; ++i) {
      found += Physics::OverlapSphere(characters[static_cast<size_t>(i)]->Position(), c_fightRadius,
                                      1 << c_characterLayer)
                   .size();
    }
    world.OnPhysicsSimulate(c_step);
    world.OnPhysicsContacts();
  }
  benchmark::DoNotOptimize(found);
  state.counters["found_per_query"] = static_cast<double>(found) / static_cast<double>(state.iterations() * count);
}
BENCHMARK(BM_BattlePhysicsEngine)->Arg(20)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

// ------------------------------------------------------------------------------------------ bare Bullet

// Collects what a sphere overlaps, keeping real overlaps only, as the engine's query does.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* probe = nullptr;
  int mask = 0;
  std::vector<const btCollisionObject*> found;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return (object->getUserIndex() & mask) != 0;
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    if (point.getDistance() > 0) return 0;
    found.push_back(a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject());
    return 0;
  }
};

void BM_BattlePhysicsBareBullet(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
  world.setGravity(btVector3(0, -9.81f, 0));
  world.setForceUpdateAllAabbs(false);

  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  LevelFloor(vertices, triangles);
  btTriangleMesh mesh;
  for (size_t i = 0; i < triangles.size(); i += 3) {
    const auto corner = [&](size_t k) {
      const Vector3& v = vertices[static_cast<size_t>(triangles[k])];
      return btVector3(v.x, v.y, v.z);
    };
    mesh.addTriangle(corner(i), corner(i + 1), corner(i + 2), false);
  }
  btBvhTriangleMeshShape floorShape(&mesh, true);
  btCollisionObject floor;
  floor.setCollisionShape(&floorShape);
  floor.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
  floor.setUserIndex(0);  // user index: the object's layer bit, for the queries
  floor.forceActivationState(ISLAND_SLEEPING);  // as Bullet does for static bodies: no work with sleepers
  world.addCollisionObject(&floor);

  btBoxShape unitBox(btVector3(0.5f, 0.5f, 0.5f));
  std::vector<std::unique_ptr<btDefaultMotionState>> states;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  const auto addBody = [&](const Vector3& at, float mass) {
    states.push_back(std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z))));
    btVector3 inertia(0, 0, 0);
    if (mass > 0) unitBox.calculateLocalInertia(mass, inertia);
    bodies.push_back(std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(mass, states.back().get(), &unitBox, inertia)));
    btRigidBody& body = *bodies.back();
    body.setUserIndex(0);
    if (mass == 0) {
      body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      body.setActivationState(DISABLE_DEACTIVATION);
    }
    world.addRigidBody(&body);
  };
  for (int i = 0; i < c_pieces; ++i) addBody(PiecePosition(i), 0.0f);
  for (int i = 0; i < c_crates; ++i) addBody(CratePosition(i), 1.0f);

  btCapsuleShape capsuleShape(0.5f, 1.0f);
  std::vector<std::unique_ptr<btCollisionObject>> characters;
  for (int i = 0; i < count; ++i) {
    auto character = std::make_unique<btCollisionObject>();
    character->setCollisionShape(&capsuleShape);
    character->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    character->setUserIndex(1 << c_characterLayer);
    character->forceActivationState(ISLAND_SLEEPING);
    const Vector3 p = CharacterPosition(i, 0);
    character->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y + 1.0f, p.z)));
    world.addCollisionObject(character.get());
    characters.push_back(std::move(character));
  }

  btSphereShape sphere(c_fightRadius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  int frame = 0;
  size_t found = 0;
  for (auto _ : state) {
    ++frame;
    for (int i = 0; i < count; ++i) {
      const Vector3 p = CharacterPosition(i, frame);
      btCollisionObject& character = *characters[static_cast<size_t>(i)];
      character.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y + 1.0f, p.z)));
      world.updateSingleAabb(&character);
    }
    for (int i = 0; i < count; ++i) {
      const Vector3 p = CharacterPosition(i, frame);
      probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
      OverlapCollector collector;
      collector.probe = &probe;
      collector.mask = 1 << c_characterLayer;
      world.contactTest(&probe, collector);
      std::sort(collector.found.begin(), collector.found.end());
      found += static_cast<size_t>(std::unique(collector.found.begin(), collector.found.end()) - collector.found.begin());
    }
    world.stepSimulation(c_step, 0, c_step);
  }
  for (auto& character : characters) world.removeCollisionObject(character.get());
  for (auto& body : bodies) world.removeRigidBody(body.get());
  world.removeCollisionObject(&floor);
  benchmark::DoNotOptimize(found);
  state.counters["found_per_query"] = static_cast<double>(found) / static_cast<double>(state.iterations() * count);
}
BENCHMARK(BM_BattlePhysicsBareBullet)->Arg(20)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
