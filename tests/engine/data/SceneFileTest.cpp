// Scene and template documents: writing and reading back, and malformed files that leave nothing behind.
#include <gtest/gtest.h>

#include "DataFixtures.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/JsonText.h"
#include "engine/data/ObjectGraphReader.h"
#include "engine/data/ObjectGraphWriter.h"
#include "engine/data/Resources.h"
#include "engine/reflect/EventBinding.h"

using namespace engine;
using namespace data_test;

namespace {

// Each test reads documents into a scene of its own. Originals made with SceneObject::Create live
// elsewhere, so the root checks on this scene see only what a read created.
class SceneFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestTypes();
    // The trace is shared between tests, so entries left by an earlier one would break the exact
    // comparisons.
    Trace().clear();
    scratch.WriteContent("Settings/Easy", R"({"kind":"asset","type":"Tests.Settings","fields":{"level":2}})");
  }

  // Parses the text, then builds its objects into the fixture's scene. Either stage can fail, and
  // both report through the same error string, so callers needn't know which one refused.
  bool Build(const std::string& text, ObjectGraph& graph, std::string& error) {
    Json document;
    if (!JsonText::Parse(text, document, &error)) return false;
    return ObjectGraphReader::Build(document, &scene, nullptr, graph, error);
  }

  ScratchFolder scratch;
  Engine engine;
  // Must stay below engine: members are initialized in the order they are declared, and this one
  // calls it.
  Scene& scene = engine.CreateScene("Level", 3, "Scenes/Level");
};

TEST_F(SceneFileTest, WrittenHierarchiesReadBackTheSame) {
  SceneObject* root = SceneObject::Create("Root");
  root->SetLayer(4);
  root->GetTransform().SetLocalPosition(Vector3(1, 2, 3));
  root->GetTransform().SetLocalRotation(Quaternion::Euler(0, 45, 0));
  root->GetTransform().SetLocalScale(Vector3(2, 2, 2));
  Manager* manager = root->AddComponent<Manager>();
  Mover* mover = root->AddComponent<Mover>();
  SceneObject* child = SceneObject::Create("Child");
  child->GetTransform().SetParent(&root->GetTransform(), false);
  child->SetActive(false);
  Mover* childMover = child->AddComponent<Mover>();
  childMover->SetEnabled(false);
  mover->speed = 0.1f;
  mover->buddy = childMover;
  mover->anchor = &child->GetTransform();
  mover->settings = Resources::Load<Settings>("Settings/Easy");
  // The empty slot must survive as an element, or the list would come back shorter.
  mover->crowd = {childMover, nullptr};
  SetPersistentCalls(mover->onDone, {{Ref<Object>(manager), "Ping"}});

  const Json document = ObjectGraphWriter::Write({root}, "scene");
  const std::string text = JsonText::Dump(document);

  ObjectGraph graph;
  std::string error;
  ASSERT_TRUE(Build(text, graph, error)) << error;
  ASSERT_EQ(graph.roots.size(), 1u);
  SceneObject* copy = graph.roots[0];
  EXPECT_EQ(copy->GetScene(), &scene);
  // The copy is the only root here. The child isn't listed because it hangs below the copy.
  EXPECT_EQ(scene.RootObjects(), std::vector<SceneObject*>{copy});
  EXPECT_EQ(copy->Name(), "Root");
  EXPECT_EQ(copy->Layer(), 4);
  EXPECT_EQ(copy->GetTransform().LocalPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(copy->GetTransform().LocalScale(), Vector3(2, 2, 2));
  SceneObject& copyChild = copy->GetTransform().GetChild(0)->GetSceneObject();
  EXPECT_FALSE(copyChild.ActiveSelf());
  Mover* m = copy->GetComponent<Mover>();
  Mover* cm = copyChild.GetComponent<Mover>();
  EXPECT_FALSE(cm->Enabled());
  EXPECT_EQ(m->speed, 0.1f);
  // References inside the document must lead to the new objects. One that still pointed to the
  // original child would compare unequal here. The asset below is the opposite case: it is shared
  // by name, so both movers hold the same one.
  EXPECT_EQ(m->buddy.Get(), cm);
  EXPECT_EQ(m->anchor.Get(), &copyChild.GetTransform());
  EXPECT_EQ(m->settings.Get(), mover->settings.Get());
  EXPECT_EQ(m->crowd, (std::vector<Ref<Mover>>{cm, nullptr}));
  // Writing the copy gives the same document.
  EXPECT_EQ(JsonText::Dump(ObjectGraphWriter::Write({copy}, "scene")), text);
  m->onDone.Invoke();
  // The stored call must reach the copied manager. Had it kept the original as its target, this
  // count would be 0.
  EXPECT_EQ(copy->GetComponent<Manager>()->pings, 1);
}

// A comes first in the document, yet the manager on B wakes before A's mover, so wake order
// doesn't follow file order. The mover on the inactive object doesn't wake at all. A speed of 7 at
// wake shows that fields were read by then.
TEST_F(SceneFileTest, WakesRunOnceEverythingIsReadManagersFirst) {
  ObjectGraph graph;
  std::string error;
  ASSERT_TRUE(Build(R"({"kind":"scene","objects":[
      {"id":1,"name":"A","components":[{"type":"Tests.Mover","fields":{"speed":7}}]},
      {"id":2,"name":"B","components":[{"type":"Tests.Manager"}]},
      {"id":3,"name":"Off","active":false,"components":[{"type":"Tests.Mover"}]}]})",
                    graph, error))
      << error;
  EXPECT_EQ(Trace(), (std::vector<std::string>{"Manager.Awake B", "Mover.Awake A"}));
  EXPECT_EQ(graph.roots[0]->GetComponent<Mover>()->speedAtWake, 7.0f);
}

// Several documents break a rule of the format rather than its syntax: ids can't be 0 or repeated,
// a parent must be listed before its child and can't be the object itself, and layer 32 is
// refused. The last one has a valid first object, which must vanish along with the bad second one.
TEST_F(SceneFileTest, MalformedDocumentsLeaveNothingBehind) {
  const char* documents[] = {
      "[]",
      R"({"objects":{}})",
      R"({"objects":[5]})",
      R"({"objects":[{"name":7}]})",
      R"({"objects":[{"layer":32}]})",
      R"({"objects":[{"active":"yes"}]})",
      R"({"objects":[{"id":0}]})",
      R"({"objects":[{"id":1},{"id":1}]})",
      R"({"objects":[{"id":1,"parent":2},{"id":2}]})",
      R"({"objects":[{"id":1,"parent":1}]})",
      R"({"objects":[{"transform":{"position":{"x":"a"}}}]})",
      R"({"objects":[{"transform":[]}]})",
      R"({"objects":[{"components":[{"type":"Tests.Nope"}]}]})",
      R"({"objects":[{"components":[{"type":"Tests.Settings"}]}]})",
      R"({"objects":[{"components":[{"type":"engine.Transform"}]}]})",
      R"({"objects":[{"components":[{}]}]})",
      R"({"objects":[{"components":[{"type":"Tests.Mover","fields":[]}]}]})",
      R"({"objects":[{"components":[{"type":"Tests.Mover","enabled":1}]}]})",
      R"({"objects":[{"components":[{"type":"Tests.Mover","fields":{"buddy":{"id":42}}}]}]})",
      R"({"objects":[{"components":[{"type":"Tests.Mover","fields":{"onDone":[{"method":3}]}}]}]})",
      R"({"objects":[{"name":"ok","components":[{"type":"Tests.Mover"}]},
                     {"components":[{"type":"Tests.Mover","fields":{"speed":"fast"}}]}]})",
  };
  LogCapture log;
  for (const char* text : documents) {
    ObjectGraph graph;
    std::string error;
    EXPECT_FALSE(Build(text, graph, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
    EXPECT_EQ(scene.RootCount(), 0) << text;
    EXPECT_TRUE(graph.roots.empty()) << text;
  }
  EXPECT_TRUE(Trace().empty());  // nothing woke
  // Checks the engine's own count as well as the scene's roots, so an object created and then left
  // outside the scene would be noticed.
  EXPECT_EQ(engine.ObjectCount(), 0u);
}

// The field's class decides what an id yields. Id 3 is object B, and buddy takes B's mover from
// it. Id 2 is A's mover, and thing takes the object that carries it. The manager field also names
// B, which has no Manager, so it stays empty with a warning while the read as a whole succeeds.
TEST_F(SceneFileTest, ReferencesFitTheFieldsClass) {
  ObjectGraph graph;
  std::string error;
  LogCapture log;
  // An object's id for a component field takes its component; a mismatch reads as none.
  ASSERT_TRUE(Build(R"({"objects":[
      {"id":1,"name":"A","components":[{"id":2,"type":"Tests.Mover","fields":{"buddy":{"id":3},"thing":{"id":2},"manager":{"id":3}}}]},
      {"id":3,"name":"B","components":[{"type":"Tests.Mover"}]}]})",
                    graph, error))
      << error;
  Mover* a = graph.roots[0]->GetComponent<Mover>();
  EXPECT_EQ(a->buddy.Get(), graph.roots[1]->GetComponent<Mover>());
  EXPECT_EQ(a->thing.Get(), graph.roots[0]);
  EXPECT_EQ(a->manager.Get(), nullptr);
  EXPECT_TRUE(log.Contains(LogType::Warning, "doesn't fit"));
}

}  // namespace
