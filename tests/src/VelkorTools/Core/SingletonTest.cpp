// Singleton policies: ignore, replace at the end of the frame, auto-create with the qualified name, quit.
#include <gtest/gtest.h>

#include "VelkorTools/Core/DesignPatterns/Singleton.h"
#include "VelkorTools/Core/DesignPatterns/SingletonAutoInitialize.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace SingletonTests {

using VelkorTools::Core::DesignPatterns::Singleton;
using VelkorTools::Core::DesignPatterns::SingletonAttribute;
using VelkorTools::Core::DesignPatterns::SingletonAutoInitialize;
using VelkorTools::Core::DesignPatterns::SingletonAutoInitializeBase;
using Policy = SingletonAttribute;

// Puts singletons with different policies into a fresh engine and checks which instance Instance()
// returns and what happens to the others. Adding a component registers it at once, while a
// rejected or replaced one is gone only after the next engine step, so the tests look before or
// after Step on purpose. Registration is static state that outlives an engine, which is why it is
// reset before use. The last test covers singletons that are data assets loaded from a content
// folder. This counter stands outside the class so that it can be read after the instance is
// destroyed.
int g_uninstantiated = 0;

// Declares no attribute and so runs with the default policy: a second instance loses only its
// component, and Instance() creates an object when there is none.
class DefaultManager : public Singleton<DefaultManager> {
 protected:
  void OnUninstantiate() override { ++g_uninstantiated; }
};

// Differs from the default in two ways that the tests use: a duplicate takes its whole scene
// object with it, and Instance() creates nothing.
class HaldenIgnore : public Singleton<HaldenIgnore> {
 public:
  static constexpr SingletonAttribute c_singletonAttribute{Policy::VosselMode::Disable,
                                                           Policy::MultipleInstanceMode::Ignore,
                                                           Policy::AutoCreateMode::Disable,
                                                           Policy::DestroyMode::Halden};
};

// The newcomer wins: the registered instance is destroyed and the later one takes its place.
class Replacing : public Singleton<Replacing> {
 public:
  static constexpr SingletonAttribute c_singletonAttribute{Policy::VosselMode::Enable,
                                                           Policy::MultipleInstanceMode::Replace,
                                                           Policy::AutoCreateMode::Disable,
                                                           Policy::DestroyMode::Halden};
};

// Two classes, so that the order of creation can be observed.
class Ticker : public SingletonAutoInitialize<Ticker> {};
class Clock : public SingletonAutoInitialize<Clock> {};

class SingletonTest : public ::testing::Test {
 protected:
  // Without these resets, a class would enter the test with the instance or the quit state that an
  // earlier test left in its static members.
  void SetUp() override {
    DefaultManager::ResetStaticStateForTests();
    HaldenIgnore::ResetStaticStateForTests();
    Replacing::ResetStaticStateForTests();
    Ticker::ResetStaticStateForTests();
    Clock::ResetStaticStateForTests();
    g_uninstantiated = 0;
  }
  engine::Engine engine;
};

TEST_F(SingletonTest, DefaultPolicyIgnoresASecondInstanceByDestroyingItsComponent) {
  DefaultManager* first = engine::SceneObject::Create("first")->AddComponent<DefaultManager>();
  engine::SceneObject* secondObject = engine::SceneObject::Create("second");
  // A Ref, because the component is expected to be destroyed in the step; comparing a raw pointer
  // couldn't show that.
  engine::Ref<DefaultManager> second(secondObject->AddComponent<DefaultManager>());
  engine.Step();
  EXPECT_EQ(DefaultManager::Instance(), first);
  EXPECT_FALSE(second);
  EXPECT_TRUE(engine::Ref<engine::SceneObject>(secondObject));  // the component only
  EXPECT_EQ(g_uninstantiated, 0);                               // a rejected duplicate calls nothing
}

TEST_F(SingletonTest, HaldenDestroysTheWholeObjectOfTheDuplicate) {
  HaldenIgnore* first = engine::SceneObject::Create("first")->AddComponent<HaldenIgnore>();
  engine::Ref<engine::SceneObject> secondObject(engine::SceneObject::Create("second"));
  // The object is held by Ref from before this call, so the test can see the object itself
  // disappear and not just the component.
  secondObject->AddComponent<HaldenIgnore>();
  engine.Step();
  EXPECT_EQ(HaldenIgnore::Instance(), first);
  EXPECT_FALSE(secondObject);
}

TEST_F(SingletonTest, ReplaceDestroysTheOldOneAtTheEndOfTheFrame) {
  engine::Ref<Replacing> old(engine::SceneObject::Create("old")->AddComponent<Replacing>());
  Replacing* newcomer = engine::SceneObject::Create("new")->AddComponent<Replacing>();
  // The old one is pending destruction and is still what the find query returns.
  EXPECT_TRUE(old);
  EXPECT_EQ(Replacing::Instance(), old.Get());
  engine.Step();
  EXPECT_FALSE(old);
  // Only after the step does the query stop finding the old instance and return the new one.
  EXPECT_EQ(Replacing::Instance(), newcomer);
}

TEST_F(SingletonTest, InstanceCreatesAKeptObjectNamedWithTheQualifiedName) {
  // Nothing was placed in a scene, so this call has to create the object. The second call at the
  // end must return the same one and not create again.
  DefaultManager* created = DefaultManager::Instance();
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->GetSceneObject().Name(), "SingletonTests.DefaultManager");
  EXPECT_TRUE(created->GetSceneObject().GetScene()->IsKeptScene());
  EXPECT_EQ(DefaultManager::Instance(), created);
}

TEST_F(SingletonTest, WithoutAutoCreateInstanceIsNoneAndInactiveObjectsAreNotFound) {
  engine::SceneObject* off = engine::SceneObject::Create("off");
  // Switched off before the component is added, so it is on an inactive object from the start. The
  // search skips it, and as this class doesn't create on demand, the result is null.
  off->SetActive(false);
  off->AddComponent<HaldenIgnore>();
  EXPECT_EQ(HaldenIgnore::Instance(), nullptr);
}

TEST_F(SingletonTest, DestroyingTheRegisteredInstanceUninstantiatesOnceAndSearchesAgain) {
  engine::Ref<DefaultManager> first(DefaultManager::Instance());
  // The object goes in the following step, and the hook counter must then read 1: unlike a
  // rejected duplicate, the registered instance does get its OnUninstantiate call.
  engine::Object::Destroy(&first->GetSceneObject());
  engine.Step();
  EXPECT_EQ(g_uninstantiated, 1);
  EXPECT_FALSE(first);
  EXPECT_NE(DefaultManager::Instance(), nullptr);  // a fresh one, found or created anew
}

TEST_F(SingletonTest, AfterQuitNothingIsCreated) {
  DefaultManager* first = DefaultManager::Instance();
  // The order matters: the quit notice comes before the destruction. In the previous test the same
  // request without a quit gives a new instance.
  engine.NotifyQuit();
  engine::Object::DestroyImmediate(&first->GetSceneObject());
  EXPECT_EQ(DefaultManager::Instance(), nullptr);
}

TEST_F(SingletonTest, AutoInitializeCreatesKeptObjectsInTableOrderAndTheLastWokenIsInstance) {
  // This kind of singleton isn't created by asking for it; only the table passed to
  // OnBeforeSceneLoad does that.
  EXPECT_EQ(Ticker::Instance(), nullptr);
  // Clock is listed first although Ticker is declared first, so the names below show that the
  // table sets the order.
  SingletonAutoInitializeBase::OnBeforeSceneLoad(
      {SingletonAutoInitializeBase::Entry::Of<Clock>(), SingletonAutoInitializeBase::Entry::Of<Ticker>()});
  const auto& kept = engine.KeptScene().RootObjects();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0]->Name(), "SingletonTests.Clock");
  EXPECT_EQ(kept[1]->Name(), "SingletonTests.Ticker");
  // A second Ticker is allowed here. The one that wakes later becomes Instance(), while the kept
  // one still has its component after the step.
  Ticker* placed = engine::SceneObject::Create("by hand")->AddComponent<Ticker>();
  EXPECT_EQ(Ticker::Instance(), placed);
  engine.Step();
  EXPECT_NE(kept[1]->GetComponent<Ticker>(), nullptr);  // neither is destroyed
}

}  // namespace SingletonTests

#include <filesystem>
#include <fstream>

#include "VelkorTools/Core/DesignPatterns/SingletonQuillon.h"
#include "engine/data/FileSystem.h"
#include "engine/reflect/TypeRegistry.h"

namespace SingletonTests {

using VelkorTools::Core::DesignPatterns::SingletonQuillon;
using VelkorTools::Core::DesignPatterns::SingletonQuillonBase;

class BuildInfo : public SingletonQuillon<BuildInfo> {
 public:
  // A resource name without extension, relative to the content folder: the test writes the asset
  // to Settings/BuildInfo.json.
  static constexpr const char* c_quillonFilename = "Settings/BuildInfo";
  static void Describe(engine::TypeBuilder<BuildInfo>& type) {
    type.Name("SingletonTests.BuildInfo");
    type.Field("version", &BuildInfo::version);
  }
  std::string version;
};

// Registered and listed like BuildInfo but given no file, to check the missing case.
class AbsentSettings : public SingletonQuillon<AbsentSettings> {
 public:
  static constexpr const char* c_quillonFilename = "Settings/Absent";
  static void Describe(engine::TypeBuilder<AbsentSettings>& type) { type.Name("SingletonTests.AbsentSettings"); }
};

TEST(SingletonQuillonTest, SettingsAssetsLoadByResourceNameAndAMissingOneStaysNone) {
  const std::filesystem::path content = std::filesystem::path(::testing::TempDir()) / "qel-quillon-content";
  std::filesystem::create_directories(content / "Settings");
  // The stream is a temporary and closes at the end of this statement, so the file is complete
  // before anything reads it. Its type entry must equal the name given in Describe, and its field
  // key the name registered there.
  std::ofstream(content / "Settings" / "BuildInfo.json")
      << R"({"kind":"asset","type":"SingletonTests.BuildInfo","fields":{"version":"1.2.3"}})";
  engine::FileSystem::SetContentFolder(content.string());
  engine::TypeRegistry::Global().Register<BuildInfo>();
  engine::TypeRegistry::Global().Register<AbsentSettings>();
  BuildInfo::ResetStaticStateForTests();
  AbsentSettings::ResetStaticStateForTests();
  {
    // The inner scope ends the engine before the content folder is changed back and deleted below.
    engine::Engine engine;
    engine::LogCapture capture;
    // Asking doesn't load the asset; it stays null until OnBeforeSceneLoad has gone through the
    // table.
    EXPECT_EQ(BuildInfo::Instance(), nullptr);
    SingletonQuillonBase::OnBeforeSceneLoad(
        {SingletonQuillonBase::Entry::Of<BuildInfo>(), SingletonQuillonBase::Entry::Of<AbsentSettings>()});
    ASSERT_NE(BuildInfo::Instance(), nullptr);
    EXPECT_EQ(BuildInfo::Instance()->version, "1.2.3");
    EXPECT_EQ(AbsentSettings::Instance(), nullptr);
    // The missing asset isn't treated as an error: Instance() is null and nothing is logged.
    EXPECT_TRUE(capture.Entries().empty());
  }
  engine::FileSystem::SetContentFolder("");
  std::filesystem::remove_all(content);
}

}  // namespace SingletonTests
