// Resources by name, data-asset duplication, and templates held outside the scenes.
#include <gtest/gtest.h>

#include "DataFixtures.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/JsonWriter.h"
#include "engine/data/ObjectCloner.h"
#include "engine/data/Resources.h"

using namespace engine;
using namespace data_test;

namespace {

// Files are written in SetUp, after the engine member exists, and are loaded by name later in the
// tests. Easy and Hard name each other, so loading either one has to deal with a cycle.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestTypes();
    Trace().clear();
    scratch.WriteContent("Settings/Easy", R"({"kind":"asset","type":"Tests.Settings","fields":{"level":2,"next":{"resource":"Settings/Hard"}}})");
    scratch.WriteContent("Settings/Hard", R"({"kind":"asset","type":"Tests.Settings","fields":{"level":9,"next":{"resource":"Settings/Easy"}}})");
    // Objects and components share one set of ids within the file: 1 and 3 are objects, 2 and 4
    // are their movers. The walker's buddy is id 2, its own mover, and Feet hangs below Walker
    // through its parent id.
    scratch.WriteContent("Units/Walker", R"({"kind":"template","objects":[
      {"id":1,"name":"Walker","components":[{"id":2,"type":"Tests.Mover","fields":{"speed":3,"buddy":{"id":2},
        "settings":{"resource":"Settings/Easy"}}}]},
      {"id":3,"name":"Feet","parent":1,"components":[{"id":4,"type":"Tests.Mover"}]}]})");
  }
  ScratchFolder scratch;
  Engine engine;
};

TEST_F(ResourcesTest, LoadsAssetsOnceAndResolvesReferencesBetweenThem) {
  Settings* easy = Resources::Load<Settings>("Settings/Easy");
  ASSERT_NE(easy, nullptr);
  EXPECT_EQ(easy->level, 2);
  EXPECT_EQ(easy->wakes, 1);
  // The asset woke with level 2 already in place, so its fields were read before the wake.
  EXPECT_EQ(easy->seenLevelAtWake, 2);
  EXPECT_EQ(easy->Name(), "Easy");
  ASSERT_TRUE(easy->next);
  EXPECT_EQ(easy->next->level, 9);
  EXPECT_EQ(easy->next->next.Get(), easy);  // a cycle of references
  // A second load gives the same object, so a change made through one pointer is seen by all
  // holders of that name.
  EXPECT_EQ(Resources::Load<Settings>("Settings/Easy"), easy);
  EXPECT_EQ(Resources::Load<Mover>("Settings/Easy"), nullptr);  // wrong class
  // Written back by name.
  EXPECT_EQ(JsonWriter::ToJson(*easy), R"({"level":2,"speed":1.0,"next":{"resource":"Settings/Hard"}})");
}

// A name with no file gives null without a log entry, and so does one that points outside the
// content folder. A file that exists but can't be used gives null and exactly one error. Among the
// broken ones are a template with two roots and a reference to id 99, which no object in the file
// has.
TEST_F(ResourcesTest, MissingIsSilentAndMalformedIsAnError) {
  LogCapture log;
  EXPECT_EQ(Resources::Load("Settings/Nothing"), nullptr);
  EXPECT_EQ(Resources::Load("../escape"), nullptr);
  EXPECT_EQ(log.Entries().size(), 0u);
  const char* broken[] = {
      "{",
      R"({"kind":"asset","type":"Tests.Nope"})",
      R"({"kind":"asset","type":"Tests.Settings","fields":{"level":"high"}})",
      R"({"kind":"asset","type":"Tests.Mover"})",
      R"({"kind":"scene","objects":[]})",
      R"({"kind":"template","objects":[{"name":"a"},{"name":"b"}]})",
      R"({"kind":"template","objects":[{"id":1,"components":[{"type":"Tests.Mover","fields":{"buddy":{"id":99}}}]}]})",
  };
  int n = 0;
  for (const char* text : broken) {
    // Each text gets its own name, from Broken/0 to Broken/6, so no load can be answered by the
    // result of an earlier one.
    const std::string name = "Broken/" + std::to_string(n++);
    scratch.WriteContent(name, text);
    // Cleared for each text, so the count below belongs to this load alone.
    log.Clear();
    EXPECT_EQ(Resources::Load(name), nullptr) << text;
    EXPECT_EQ(log.Count(LogType::Error), 1) << text;
  }
  EXPECT_EQ(engine.KeptScene().RootCount(), 1);  // the template holder only: nothing half-loaded
}

TEST_F(ResourcesTest, TemplatesStayAsleepOutsideTheScenes) {
  SceneObject* walker = Resources::Load<SceneObject>("Units/Walker");
  ASSERT_NE(walker, nullptr);
  // Asking for a component class under a template's name gives the component on the loaded object;
  // no second copy is made.
  Mover* mover = Resources::Load<Mover>("Units/Walker");
  ASSERT_EQ(mover, walker->GetComponent<Mover>());
  EXPECT_FALSE(mover->woke);
  EXPECT_FALSE(walker->ActiveInHierarchy());
  // The object's own flag stays on, so it is inactive only because of what it hangs under.
  EXPECT_TRUE(walker->ActiveSelf());
  EXPECT_EQ(mover->buddy.Get(), mover);
  EXPECT_EQ(SceneManager::GetActiveScene()->RootCount(), 0);
  // A template naming itself while it loads reads that reference as none.
  scratch.WriteContent("Units/Loop", R"({"kind":"template","objects":[{"components":[{"type":"Tests.Mover",
      "fields":{"buddy":{"resource":"Units/Loop"}}}]}]})");
  Mover* loop = Resources::Load<Mover>("Units/Loop");
  ASSERT_NE(loop, nullptr);
  EXPECT_EQ(loop->buddy.Get(), nullptr);
  EXPECT_EQ(SceneObject::Find("Walker"), nullptr);
  // A reference into a template names it and the local id.
  Mover* feet = walker->GetTransform().GetChild(0)->GetSceneObject().GetComponent<Mover>();
  Mover* outside = SceneObject::Create("outside")->AddComponent<Mover>();
  outside->buddy = feet;
  const std::string text = JsonWriter::ToJson(*outside);
  // The writer uses the id the file gave the mover, 4, not a new number, so the written reference
  // can find the same component again.
  EXPECT_NE(text.find(R"("buddy":{"resource":"Units/Walker","id":4})"), std::string::npos) << text;
}

TEST_F(ResourcesTest, DuplicatesCopySerializedFieldsAndShareReferencedAssets) {
  Settings* easy = Resources::Load<Settings>("Settings/Easy");
  // Changed after loading, so the copy's 4.5 below shows that duplication takes the current values
  // and not those in the file.
  easy->speed = 4.5f;
  easy->wakes = 40;  // run-time state is not copied
  Settings* copy = Instantiate(*easy);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, easy);
  EXPECT_EQ(copy->level, 2);
  EXPECT_EQ(copy->speed, 4.5f);
  // References are copied as they are: both assets point to the same Hard, which isn't duplicated.
  EXPECT_EQ(copy->next.Get(), easy->next.Get());
  // The copy wakes on its own and counts from zero, so it has 1, not 40 or 41.
  EXPECT_EQ(copy->wakes, 1);
  EXPECT_EQ(copy->seenLevelAtWake, 2);
  EXPECT_EQ(copy->Name(), "Easy(Clone)");
  std::string name;
  int64_t id = 0;
  EXPECT_FALSE(Resources::NameOf(*copy, name, id));  // a copy is not the resource
}

}  // namespace
