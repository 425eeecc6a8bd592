// The physics classes through the type registry: a cloned template keeps its physics settings and works
// at once, out-of-range values read from a file are repaired, and fields overwritten on live components
// take effect in the simulation.
#include <gtest/gtest.h>

#include <string>

#include "PhysicsScene.h"
#include "engine/core/Log.h"
#include "engine/data/JsonReader.h"
#include "engine/data/ObjectCloner.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflect/CoreTypes.h"

using namespace engine;
using namespace engine::test;

namespace {

// Sets physics fields by cloning objects or by writing JSON over components and assets, then
// checks the result through getters, ray casts and a few simulated frames. Cloning and reading
// need the types registered, which the fixture does before each test body. Where repairs are
// expected, a log capture is opened just before the bad values are read, so that its warning count
// covers those alone. Ray casts often follow a change with no frame between, which shows that the
// change reaches the physics world by the next query.
class PhysicsTypesTest : public PhysicsScene {
 protected:
  // Runs for each test, after the PhysicsScene base has built its engine, because the base and its
  // members are constructed first.
  PhysicsTypesTest() {
    RegisterCoreTypes();
    RegisterPhysicsTypes();
  }
};

TEST_F(PhysicsTypesTest, AClonedTemplateKeepsItsPhysicsAndWorksAtOnce) {
  PhysicMaterial* rubber = DataAsset::Create<PhysicMaterial>();
  // Layer 8 lets the later ray cast pick out the piece's box by mask; its child, the field, stays
  // on layer 0.
  SceneObject* piece = Make("Piece", Vector3(0, 10, 0), 8);
  Rigidbody* body = piece->AddComponent<Rigidbody>();
  body->SetMass(2.5f);
  body->SetDrag(4.0f);
  body->SetAngularDrag(6.0f);
  body->SetIsKinematic(true);
  body->SetConstraints(RigidbodyConstraints::FreezeRotation);
  BoxCollider* box = piece->AddComponent<BoxCollider>();
  box->SetSize(Vector3(2, 1, 3));
  box->SetCenter(Vector3(0, 0.5f, 0));
  box->SetMaterial(rubber);
  SceneObject* field = Make("Field", Vector3(0, 10, 0));
  field->GetTransform().SetParent(&piece->GetTransform());
  SphereCollider* sphere = field->AddComponent<SphereCollider>();
  sphere->SetRadius(1.5f);
  sphere->SetIsTrigger(true);
  CapsuleCollider* capsule = field->AddComponent<CapsuleCollider>();
  capsule->SetDirection(CapsuleDirection::Z);
  capsule->SetHeight(3.0f);
  MeshCollider* floor = Make("Floor", Vector3::Zero())->AddComponent<MeshCollider>();
  floor->SetPlane(Vector2(6, 6));

  SceneObject* copy = ObjectCloner::Instantiate(*piece, Vector3(20, 10, 0), Quaternion::Identity());
  SceneObject* floorCopy = ObjectCloner::Instantiate(floor->GetSceneObject(), Vector3(20, 0, 0), Quaternion::Identity());
  // The originals go before anything is checked, so a copy that still leaned on their data would
  // show it, and the queries below can find only the copies.
  Object::DestroyImmediate(piece);
  Object::DestroyImmediate(&floor->GetSceneObject());

  const Rigidbody* copiedBody = copy->GetComponent<Rigidbody>();
  ASSERT_NE(copiedBody, nullptr);
  EXPECT_FLOAT_EQ(copiedBody->Mass(), 2.5f);
  EXPECT_FLOAT_EQ(copiedBody->Drag(), 4.0f);
  EXPECT_FLOAT_EQ(copiedBody->AngularDrag(), 6.0f);
  EXPECT_TRUE(copiedBody->IsKinematic());
  EXPECT_EQ(copiedBody->Constraints(), RigidbodyConstraints::FreezeRotation);
  const BoxCollider* copiedBox = copy->GetComponent<BoxCollider>();
  EXPECT_EQ(copiedBox->Size(), Vector3(2, 1, 3));
  EXPECT_EQ(copiedBox->Center(), Vector3(0, 0.5f, 0));
  EXPECT_EQ(copiedBox->Material(), rubber);  // assets are shared, not copied
  const SphereCollider* copiedSphere = copy->GetComponentInChildren<SphereCollider>();
  EXPECT_FLOAT_EQ(copiedSphere->Radius(), 1.5f);
  EXPECT_TRUE(copiedSphere->IsTrigger());
  EXPECT_EQ(copy->GetComponentInChildren<CapsuleCollider>()->Direction(), CapsuleDirection::Z);
  // The list holds corner indices: two triangles of three corners make the plane.
  EXPECT_EQ(floorCopy->GetComponent<MeshCollider>()->Triangles().size(), 6u);

  // In the simulation straight away: the copies are where the queries look.
  RaycastHit hit;
  // The mask skips the field's trigger sphere, whose top at 11.5 lies above the box. The box is 1
  // high with its centre raised by 0.5, so from y = 10 its top is at 11.
  ASSERT_TRUE(Physics::Raycast(Ray(Vector3(20, 30, 0), Vector3::Down()), hit, Physics::c_infinity, 1 << 8));
  EXPECT_EQ(hit.collider, copiedBox);
  EXPECT_NEAR(hit.point.y, 11.0f, 1e-3f);
  // Starts at y = 5, below the copied piece, and off centre at x = 22, z = 2. The floor copy spans
  // 17 to 23 along x and -3 to 3 along z, so only a plane that kept its size is hit.
  ASSERT_TRUE(Physics::Raycast(Ray(Vector3(22, 5, 2), Vector3::Down()), hit));
  EXPECT_EQ(hit.collider->GetSceneObject().Name(), floorCopy->Name());
}

TEST_F(PhysicsTypesTest, OutOfRangeValuesFromAFileAreRepaired) {
  SceneObject* original = Make("Unit", Vector3::Zero());
  original->SetActive(false);  // read while asleep, as a scene file is
  original->AddComponent<Rigidbody>();
  original->AddComponent<BoxCollider>();
  original->AddComponent<CapsuleCollider>();
  original->AddComponent<MeshCollider>();
  // Opened after the components are added, so only warnings from the reads and from waking are
  // counted.
  LogCapture log;
  std::string error;
  // Mass and constraints are out of range while drag is valid, so the repair must leave good
  // values beside bad ones alone. The value 129 is 128 + 1, which sets bits 7 and 0.
  ASSERT_TRUE(JsonReader::Overwrite(std::string(R"({"m_mass": -2, "m_drag": 3, "m_constraints": 129})"),
                                    *original->GetComponent<Rigidbody>(), ResourceReferences(), &error))
      << error;
  ASSERT_TRUE(JsonReader::Overwrite(std::string(R"({"m_size": {"x": -2, "y": 1, "z": 1}})"),
                                    *original->GetComponent<BoxCollider>(), ResourceReferences(), &error))
      << error;
  ASSERT_TRUE(JsonReader::Overwrite(std::string(R"({"m_radius": -1, "m_direction": 7})"),
                                    *original->GetComponent<CapsuleCollider>(), ResourceReferences(), &error))
      << error;
  // Index 5 points past the two vertices given. The whole triangle list is dropped, not just the
  // bad index.
  ASSERT_TRUE(JsonReader::Overwrite(
      std::string(R"({"m_vertices": [{"x": 0, "y": 0, "z": 0}, {"x": 1, "y": 0, "z": 0}], "m_triangles": [0, 1, 5]})"),
      *original->GetComponent<MeshCollider>(), ResourceReferences(), &error))
      << error;

  original->SetActive(true);
  const Rigidbody* body = original->GetComponent<Rigidbody>();
  EXPECT_GT(body->Mass(), 0.0f);
  EXPECT_FLOAT_EQ(body->Drag(), 3.0f);
  EXPECT_EQ(body->Constraints(), RigidbodyConstraints::None);  // bits 0 and 7 name no axis
  EXPECT_EQ(original->GetComponent<BoxCollider>()->Size(), Vector3(0, 1, 1));
  EXPECT_FLOAT_EQ(original->GetComponent<CapsuleCollider>()->Radius(), 0.0f);
  EXPECT_EQ(original->GetComponent<CapsuleCollider>()->Direction(), CapsuleDirection::Y);
  EXPECT_TRUE(original->GetComponent<MeshCollider>()->Triangles().empty());
  // Mass, constraints, box size, capsule radius, capsule direction and mesh triangles make the
  // six.
  EXPECT_EQ(log.Count(LogType::Warning), 6);  // once each, when read; waking finds nothing more to fix
  engine.RunFrames(2);  // and the world takes them without trouble
}

TEST_F(PhysicsTypesTest, FieldsOverwrittenOnLiveComponentsTakeEffect) {
  MakeGround();
  BoxCollider* box = MakeBox("Box", Vector3(0, 5, 0));
  Rigidbody* body = box->GetSceneObject().AddComponent<Rigidbody>();
  RaycastHit hit;
  // The ray at x = 2 passes the unit box, which ends at 0.5, and its length of 16 stops it at y =
  // 4, above the ground. A hit can therefore mean only the box.
  EXPECT_FALSE(Physics::Raycast(Ray(Vector3(2, 20, 0), Vector3::Down()), hit, 16.0f));
  std::string error;
  ASSERT_TRUE(JsonReader::Overwrite(std::string(R"({"m_size": {"x": 6, "y": 1, "z": 1}})"), *box,
                                    ResourceReferences(), &error))
      << error;
  // At 6 wide the box reaches x = 3, so the same ray now meets its top at y = 5.5 after 14.5. No
  // frame has run since the overwrite.
  ASSERT_TRUE(Physics::Raycast(Ray(Vector3(2, 20, 0), Vector3::Down()), hit, 16.0f));
  EXPECT_EQ(hit.collider, box);

  ASSERT_TRUE(JsonReader::Overwrite(std::string(R"({"m_isTrigger": true})"), *box, ResourceReferences(), &error));
  EXPECT_FALSE(Physics::Raycast(Ray(Vector3(2, 20, 0), Vector3::Down()), hit, 16.0f, Physics::c_allLayers,
                                QueryTriggerInteraction::Ignore));

  // Made solid again before the body is tested, so that the trigger flag plays no part in what
  // follows.
  ASSERT_TRUE(JsonReader::Overwrite(std::string(R"({"m_isTrigger": false})"), *box, ResourceReferences(), &error));
  ASSERT_TRUE(JsonReader::Overwrite(std::string(R"({"m_isKinematic": true})"), *body, ResourceReferences(), &error));
  // In 30 frames, or 0.6 s, a dynamic body would fall about 1.8, so an unchanged height shows that
  // the flag took effect. The same run after switching it back must show a fall.
  engine.RunFrames(30);
  EXPECT_FLOAT_EQ(body->GetTransform().Position().y, 5.0f);  // kinematic: no longer falls
  ASSERT_TRUE(JsonReader::Overwrite(std::string(R"({"m_isKinematic": false})"), *body, ResourceReferences(), &error));
  engine.RunFrames(30);
  EXPECT_LT(body->GetTransform().Position().y, 5.0f);
}

TEST_F(PhysicsTypesTest, MaterialAssetsReadFromTextAndRepairTheirRanges) {
  std::string error;
  PhysicMaterial* ice = JsonReader::CreateAsset<PhysicMaterial>(
      R"({"m_dynamicFriction": 0.05, "m_frictionCombine": 2, "m_bounciness": 0.25})", &error);
  ASSERT_NE(ice, nullptr) << error;
  EXPECT_FLOAT_EQ(ice->DynamicFriction(), 0.05f);
  EXPECT_EQ(ice->FrictionCombine(), PhysicMaterialCombine::Minimum);
  EXPECT_FLOAT_EQ(ice->Bounciness(), 0.25f);

  // Opened after the first asset is read, so the count of two belongs to the second alone:
  // bounciness 3 is cut to 1, and the unknown combine value 9 falls back to Average.
  LogCapture log;
  PhysicMaterial* wild = JsonReader::CreateAsset<PhysicMaterial>(R"({"m_bounciness": 3, "m_bounceCombine": 9})", &error);
  ASSERT_NE(wild, nullptr) << error;
  EXPECT_FLOAT_EQ(wild->Bounciness(), 1.0f);
  EXPECT_EQ(wild->BounceCombine(), PhysicMaterialCombine::Average);
  EXPECT_EQ(log.Count(LogType::Warning), 2);
}

}  // namespace
