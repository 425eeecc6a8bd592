/*
 * Sets up the shared level as scene objects with colliders and rigidbodies, then plays frames
 * through the engine's own calls. The constructor keeps the characters' transforms and the current
 * physics world, and Frame uses both: it moves the characters, runs their overlap queries, then
 * simulates and handles contacts.
 */
#include "EngineBattlePhysics.h"

#include "BattleLayout.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace bench {

using namespace engine;

EngineBattlePhysics::EngineBattlePhysics(int characters) {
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
  for (int i = 0; i < characters; ++i) {
    SceneObject* character = SceneObject::Create("Character");
    character->SetLayer(c_characterLayer);
    character->GetTransform().SetPosition(CharacterPosition(i, 0));
    CapsuleCollider* capsule = character->AddComponent<CapsuleCollider>();
    // The transform stands at the feet, so the capsule is raised by 1 m, as the bare version lifts
    // its objects.
    capsule->SetCenter(Vector3(0, 1, 0));
    // Plain pointers, not owned here: the characters must stay alive as long as Frame is called.
    m_characters.push_back(&character->GetTransform());
  }
  m_world = &PhysicsWorld::Current();
}

// Moves everyone before the first query, as the bare version does, so both query the same
// positions. Frame 0 was placed by the constructor, so the first call plays frame 1.
void EngineBattlePhysics::Frame() {
  ++m_frame;
  const int count = static_cast<int>(m_characters.size());
  for (int i = 0; i < count; ++i) m_characters[static_cast<size_t>(i)]->SetPosition(CharacterPosition(i, m_frame));
  for (int i = 0; i < count; ++i) {
    Physics::OverlapSphere(m_characters[static_cast<size_t>(i)]->Position(), c_fightRadius, m_overlaps,
                           1 << c_characterLayer);
    // Adds up over characters and frames; nothing resets it, so warm-up frames count too.
    m_found += m_overlaps.size();
  }
  m_world->OnPhysicsSimulate(c_step);
  m_world->OnPhysicsContacts();
}

}  // namespace bench
