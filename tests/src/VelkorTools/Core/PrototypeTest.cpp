// Prototypes: the hidden template, placement of new copies, reuse of the copy returned last, the root
// template of copies of copies, and what destroying a template or a returned copy does.
#include <gtest/gtest.h>

#include "VelkorTools/Core/DesignPatterns/Prototype.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiTypes.h"

namespace PrototypeTests {

using VelkorTools::Core::DesignPatterns::Prototype;
using engine::Vector2;
using engine::Vector3;

// Exercises cloning through Row, a component that counts its own hook calls. The fixture builds
// one template under a list object and steps the engine once, because the template only starts and
// goes inactive during a step. The tests then move copies between handed out and returned with
// Clone and Unclone. Comparing pointers tells a reused copy from a new one, and the counters tell
// a call that took effect from one that was ignored.
class Row : public Prototype<Row> {
 public:
  static void Describe(engine::TypeBuilder<Row>& type) { type.Name("PrototypeTests.Row"); }
  int clones = 0;
  int unclones = 0;

 protected:
  void OnClone() override { ++clones; }
  void OnUnclone() override { ++unclones; }
};

class PrototypeTest : public ::testing::Test {
 protected:
  // Registration comes before the first AddComponent<Row>, and the step comes last, once the row
  // hangs under its list. Without that step the template would still be active when a test starts.
  void SetUp() override {
    engine::RegisterUiTypes();
    engine::TypeRegistry::Global().Register<Row>();
    list = engine::SceneObject::Create("List");
    engine::SceneObject* object = engine::SceneObject::Create("Row");
    object->GetTransform().SetParent(&list->GetTransform(), false);
    row = object->AddComponent<Row>();
    engine.Step();  // the template starts and hides
  }
  engine::Engine engine;
  engine::SceneObject* list = nullptr;
  Row* row = nullptr;
};

TEST_F(PrototypeTest, TheTemplateHidesAndACopyReturnedThenClonedAgainIsTheSameCopy) {
  EXPECT_FALSE(row->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(row->IsOriginal());
  Row* copy = row->Clone();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, row);
  EXPECT_TRUE(copy->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(copy->IsOriginal());
  EXPECT_EQ(copy->Original(), row);
  copy->Unclone();
  EXPECT_FALSE(copy->GetSceneObject().ActiveSelf());
  // The returned copy is the only one waiting, so this Clone gives it back instead of making
  // another.
  EXPECT_EQ(row->Clone(), copy);
  EXPECT_TRUE(copy->GetSceneObject().ActiveSelf());
  // The hooks run on the copy and also when it is reused: clone, return, clone gives clones 2 and
  // unclones 1.
  EXPECT_EQ(copy->clones, 2);
  EXPECT_EQ(copy->unclones, 1);
  engine.Step();
  EXPECT_TRUE(copy->GetSceneObject().ActiveSelf()) << "a copy never hides itself when it starts";
}

TEST_F(PrototypeTest, CopiesArePlacedLikeTheTemplateWithTheirRectangle) {
  engine::SceneObject* panel = engine::SceneObject::Create("Panel");
  auto* panelRect = panel->AddComponent<engine::RectTransform>();
  engine::SceneObject* entry = engine::SceneObject::Create("Entry");
  auto* rect = entry->AddComponent<engine::RectTransform>();
  rect->SetParent(panelRect, false);
  rect->SetAnchors(Vector2(0.1f, 0.2f), Vector2(0.9f, 0.8f));
  rect->SetPivot(Vector2(0.0f, 1.0f));
  rect->SetSizeDelta(Vector2(30, 40));
  rect->SetLocalPosition(Vector3(1, 2, 3));
  rect->SetLocalScale(Vector3(2, 2, 2));
  Row* uiRow = entry->AddComponent<Row>();
  // This template was created after the step in SetUp, so it needs a step of its own before it is
  // cloned.
  engine.Step();

  Row* copy = uiRow->Clone();
  auto* copyRect = dynamic_cast<engine::RectTransform*>(&copy->GetTransform());
  ASSERT_NE(copyRect, nullptr);
  EXPECT_EQ(copyRect->Parent(), panelRect);
  EXPECT_EQ(copyRect->AnchorMin(), Vector2(0.1f, 0.2f));
  EXPECT_EQ(copyRect->AnchorMax(), Vector2(0.9f, 0.8f));
  EXPECT_EQ(copyRect->Pivot(), Vector2(0.0f, 1.0f));
  EXPECT_EQ(copyRect->SizeDelta(), Vector2(30, 40));
  EXPECT_EQ(copyRect->LocalScale(), Vector3(2, 2, 2));
  // Compared with the template's current position, approximately, and not with the literal 1, 2,
  // 3: what counts is that both agree.
  EXPECT_TRUE(Vector3::Approximately(copyRect->LocalPosition(), rect->LocalPosition()));

  // Moved long after the template went inactive, so the copy must read the placement when Clone is
  // called. The null cast below shows that a template with a plain transform gets a plain copy.
  row->GetTransform().SetLocalPosition(Vector3(4, 5, 6));
  Row* plain = row->Clone();
  EXPECT_EQ(plain->GetTransform().Parent(), &list->GetTransform());
  EXPECT_EQ(plain->GetTransform().LocalPosition(), Vector3(4, 5, 6));
  EXPECT_EQ(dynamic_cast<engine::RectTransform*>(&plain->GetTransform()), nullptr);
}

TEST_F(PrototypeTest, TheCopyReturnedLastIsReusedFirstAndACopyOfACopyReturnsToTheRoot) {
  Row* a = row->Clone();
  Row* b = row->Clone();
  // Returned in the order a, b, so they come back as b, a: the waiting copies form a stack.
  a->Unclone();
  b->Unclone();
  EXPECT_EQ(row->Clone(), b);
  EXPECT_EQ(row->Clone(), a);

  // Both copies are handed out again by now, so nothing waits and the clone has to be a new
  // object.
  Row* grandchild = a->Clone();
  EXPECT_NE(grandchild, a);
  EXPECT_EQ(grandchild->Original(), row);
  grandchild->Unclone();
  // This Clone must not take the waiting grandchild; if it did, the root's Clone on the next line
  // would have to make a new copy and the check would fail.
  EXPECT_EQ(a->Clone() == grandchild, false) << "the copy went back to the root's list, not to a's";
  EXPECT_EQ(row->Clone(), grandchild);
}

TEST_F(PrototypeTest, UncloneOfATemplateOrOfAReturnedCopyDoesNothing) {
  row->Unclone();
  EXPECT_EQ(row->unclones, 0);
  Row* copy = row->Clone();
  copy->Unclone();
  // The second return finds the copy already waiting, so neither the hook nor the list sees it
  // again.
  copy->Unclone();
  EXPECT_EQ(copy->unclones, 1);
  EXPECT_EQ(row->Clone(), copy);
  EXPECT_NE(row->Clone(), copy) << "returned twice, it would be handed out twice";
}

TEST_F(PrototypeTest, AReturnedCopyDestroyedElsewhereIsNeverHandedOut) {
  Row* kept = row->Clone();
  Row* lost = row->Clone();
  kept->Unclone();
  lost->Unclone();
  // Lost was returned last and would be next in turn. Clone has to pass over the destroyed entry
  // and go on to kept.
  engine::Object::DestroyImmediate(&lost->GetSceneObject());
  EXPECT_EQ(row->Clone(), kept);
  Row* fresh = row->Clone();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, kept);
}

TEST_F(PrototypeTest, DestroyingTheTemplateDestroysItsReturnedCopiesAndTheOthersBecomeTemplates) {
  // Held by Ref and not by raw pointer, since a Ref tests false once its object is destroyed,
  // which is what is checked after the step.
  engine::Ref<Row> returned(row->Clone());
  engine::Ref<Row> handedOut(row->Clone());
  returned->Unclone();
  engine::Object::Destroy(&row->GetSceneObject());
  engine.Step();
  EXPECT_FALSE(returned);
  ASSERT_TRUE(handedOut);
  EXPECT_TRUE(handedOut->IsOriginal());
  EXPECT_EQ(handedOut->Original(), handedOut.Get());
  // The surviving copy is now its own original, so Unclone is ignored as for any template: it
  // stays active and its counter stays 0.
  handedOut->Unclone();
  EXPECT_TRUE(handedOut->GetSceneObject().ActiveSelf());
  EXPECT_EQ(handedOut->unclones, 0);
}

}  // namespace PrototypeTests
