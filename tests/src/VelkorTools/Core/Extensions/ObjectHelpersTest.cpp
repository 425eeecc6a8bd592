// Engine-object helpers: deferred destroys, component copies, layers, the closest component, children.
#include <gtest/gtest.h>

#include <string>

#include "VelkorTools/Core/Extensions/ComponentX.h"
#include "VelkorTools/Core/Extensions/HaldenX.h"
#include "VelkorTools/Core/Extensions/ObjectX.h"
#include "VelkorTools/Core/Extensions/TransformX.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace ObjectHelpersTests {

using namespace VelkorTools::Core::Extensions;

// Base class of Tuned. Its one field shows whether a copy of a Tuned reaches into what the base
// declares.
class Marker : public engine::Component {
 public:
  int m_inherited = 0;
  static void Describe(engine::TypeBuilder<Marker>& type) {
    type.Name("ObjectHelpersTests.Marker");
    type.Field("m_inherited", &Marker::m_inherited);
  }
};

// Adds two fields of its own to the inherited one, so a field copy can be checked for what it
// takes and what it leaves.
class Tuned : public Marker {
 public:
  int m_count = 0;
  std::string m_label;
  static void Describe(engine::TypeBuilder<Tuned>& type) {
    // Base<Marker>() records the inheritance, while m_inherited stays listed under Marker alone.
    // That split is what the exact-class copy test relies on.
    type.Name("ObjectHelpersTests.Tuned").Base<Marker>();
    type.Field("m_count", &Tuned::m_count);
    // Marked private in the description, yet the copy test expects it to be carried over like
    // m_count.
    type.Field("m_label", &Tuned::m_label).Private();
  }
};

// Has no fields or description; it serves where only a component's type matters, as in lookups,
// distance searches and filters on children.
class Other : public engine::Component {};

class ObjectHelpersTest : public ::testing::Test {
 protected:
  // Registers Tuned's description before each test body, ahead of the field copies that need it.
  void SetUp() override { engine::TypeRegistry::Global().Register<Tuned>(); }
  engine::Engine engine;
};

TEST_F(ObjectHelpersTest, SafeDestroyIsDeferredEvenWhenForcedAndReturnsNone) {
  engine::Ref<engine::SceneObject> object(engine::SceneObject::Create("piece"));
  // Two references to one object: held takes the helper's return value, while object goes on
  // watching the real lifetime.
  engine::Ref<engine::SceneObject> held = object;
  // The returned none is what clears held at once; the object itself lives until the frame ends.
  held = ObjectX::SafeDestroy(held, true);
  EXPECT_FALSE(held);
  ASSERT_TRUE(object);  // still reachable for the rest of the frame
  EXPECT_TRUE(object->IsPendingDestroy());
  // Ending the frame carries out the pending destroy, after which object reads as empty.
  engine.Step();
  EXPECT_FALSE(object);
  // A null argument is accepted and returned. The type is spelled out because nullptr gives the
  // template nothing to deduce from.
  EXPECT_EQ(ObjectX::SafeDestroy<engine::SceneObject>(nullptr), nullptr);
}

TEST_F(ObjectHelpersTest, CopyFieldsOfCopiesOnlyTheExactClassOwnFields) {
  Tuned* source = engine::SceneObject::Create("source")->AddComponent<Tuned>();
  source->m_count = 7;
  source->m_label = "seven";
  // Differs from the target's initial 0, so a copy that climbed to the base class would be seen.
  source->m_inherited = 3;
  Tuned* target = engine::SceneObject::Create("target")->AddComponent<Tuned>();
  // On success the target itself is returned.
  EXPECT_EQ(ComponentX::CopyFieldsOf(target, source), target);
  EXPECT_EQ(target->m_count, 7);
  EXPECT_EQ(target->m_label, "seven");
  EXPECT_EQ(target->m_inherited, 0);  // declared on the base: left alone

  Marker* plain = engine::SceneObject::Create("plain")->AddComponent<Marker>();
  plain->m_inherited = 5;
  // Both arguments pass as Marker, but target is really a Tuned and plain a Marker. The classes
  // must match exactly, so the call returns null and the 5 is not copied.
  EXPECT_EQ(ComponentX::CopyFieldsOf<Marker>(target, plain), nullptr);
  EXPECT_EQ(target->m_inherited, 0);
}

TEST_F(ObjectHelpersTest, CopyComponentAddsACopyAndGetOrAddReusesTheFirst) {
  Tuned* source = engine::SceneObject::Create("source")->AddComponent<Tuned>();
  source->m_count = 4;
  engine::SceneObject* object = engine::SceneObject::Create("copy");
  // Adds a new Tuned to the object and fills it from the source, which sits on another object and
  // is passed as const.
  Tuned* copy = HaldenX::CopyComponent(*object, static_cast<const Tuned*>(source));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->m_count, 4);
  // The object already has a Tuned, so that one comes back and no second is added. Other is absent
  // and is therefore created.
  EXPECT_EQ(HaldenX::GetOrAddComponent<Tuned>(*object), copy);
  Other* added = HaldenX::GetOrAddComponent<Other>(*object);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(object->GetComponent<Other>(), added);
}

TEST_F(ObjectHelpersTest, SetLayerReachesTheSubtreeOnlyWhenRecursive) {
  engine::SceneObject* root = engine::SceneObject::Create("root");
  engine::SceneObject* child = engine::SceneObject::Create("child");
  engine::SceneObject* grandchild = engine::SceneObject::Create("grandchild");
  child->GetTransform().SetParent(&root->GetTransform());
  grandchild->GetTransform().SetParent(&child->GetTransform());
  // Without recursion the child keeps its initial layer 0.
  HaldenX::SetLayer(*root, 5, false);
  EXPECT_EQ(root->Layer(), 5);
  EXPECT_EQ(child->Layer(), 0);
  // 8 differs from the 5 set before. The grandchild shows that the change goes down the whole
  // subtree, not just one level.
  HaldenX::SetLayer(*root, 8, true);
  EXPECT_EQ(child->Layer(), 8);
  EXPECT_EQ(grandchild->Layer(), 8);
}

TEST_F(ObjectHelpersTest, FindClosestTakesTheNearestAndTheFirstOnTies) {
  // Must run before anything is placed: with no Other in existence the result is null.
  EXPECT_EQ(HaldenX::FindClosestObjectsOfType<Other>({0, 0, 0}), nullptr);
  auto place = [](const char* name, engine::Vector3 at) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    o->GetTransform().SetPosition(at);
    return o->AddComponent<Other>();
  };
  Other* far = place("far", {10, 0, 0});
  // tieA and tieB both lie 2 from the origin, and the one placed first is expected to win.
  Other* tieA = place("tieA", {0, 0, 2});
  place("tieB", {0, 2, 0});
  EXPECT_EQ(HaldenX::FindClosestObjectsOfType<Other>({0, 0, 0}), tieA);
  // From x = 9 the far object is only 1 away, while tieA is about 9.2 away, so the search point
  // decides and not the order of creation.
  EXPECT_EQ(HaldenX::FindClosestObjectsOfType<Other>({9, 0, 0}), far);
}

TEST_F(ObjectHelpersTest, ChildrenListedAndDestroyedByType) {
  engine::SceneObject* container = engine::SceneObject::Create("container");
  engine::Transform& box = container->GetTransform();
  engine::SceneObject* a = engine::SceneObject::Create("a");
  engine::SceneObject* b = engine::SceneObject::Create("b");
  engine::SceneObject* c = engine::SceneObject::Create("c");
  for (engine::SceneObject* o : {a, b, c}) o->GetTransform().SetParent(&box);
  b->AddComponent<Other>();
  // These references turn empty when their object is destroyed, so they can be tested after a
  // Step, when the raw pointers may dangle.
  const engine::Ref<engine::SceneObject> refA(a), refB(b), refC(c);

  // The container's own transform is not counted among its children.
  EXPECT_EQ(TransformX::GetOnlyChildren(box).size(), 3u);
  // Asserted, not just expected, because the next line reads element 0.
  ASSERT_EQ(TransformX::GetOnlyChildrenOfType<Other>(box).size(), 1u);
  EXPECT_EQ(TransformX::GetOnlyChildrenOfType<Other>(box)[0], &b->GetTransform());

  // Only b carries an Other; a must outlive the step that removes b.
  TransformX::SafeDestroyChildrenOfType<Other>(box);
  engine.Step();
  EXPECT_TRUE(refA);
  EXPECT_FALSE(refB);
  // The flag is true here, and the children still stay until the next Step.
  TransformX::SafeDestroyChildren(box, true);
  EXPECT_TRUE(refA);  // deferred
  engine.Step();
  EXPECT_FALSE(refA);
  EXPECT_FALSE(refC);
}

}  // namespace ObjectHelpersTests
