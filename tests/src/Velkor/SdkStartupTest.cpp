// The SDK's start-up: the kept objects and their order, the install and launch counts of first, third and
// cleared starts, the constants and settings assets, and a start without the attribution object.
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "SdkFixture.h"
#include "Velkor/Internal/Advertisement/DebugAdNetworkAdvertisement.h"
#include "Velkor/Internal/Analytics/AnalyticsManager.h"
#include "Velkor/Internal/Analytics/MorwickSdkComponent.h"
#include "Velkor/Internal/Analytics/TamSelManager.h"
#include "Velkor/Internal/CrossPromo/CrossPromoManager.h"
#include "Velkor/OrvoSDK/Advertisement/AdvertisementManager.h"
#include "Velkor/OrvoSDK/CrossPromo/CrossPromoManager.h"
#include "Velkor/OrvoSDK/SDKSetup.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace velkor_test {
namespace {

using Velkor::Internal::VelkorInternal;
using Velkor::OrvoSDK::SDKSetup;
using Velkor::OrvoSDK::VelkorSDK;

// The tests run SetupSDK or the analytics start in a fresh engine and read the outcome from the
// scene objects, the journal, the log and the preferences. Several of them start the SDK more than
// once in one engine. ResetSdkState clears the static state but leaves scene objects alone, so
// those tests must also destroy the old root object, or the next SetupSDK finds it and does
// nothing. Tests that need other assets write them with UseContent before the start, since the
// fixture's SetUp points at the real content.
class SdkStartupTest : public SdkFixture {
 protected:
  // A content folder of its own with the given files (name, text).
  void UseContent(const std::vector<std::pair<std::string, std::string>>& files) {
    // The process ID keeps test processes running at the same time out of each other's folder.
    folder = std::filesystem::temp_directory_path() / ("qel-sdk-content-" + std::to_string(::getpid()));
    // An earlier case, or a run that was cut short with the same process ID, may have left files
    // here that this case must not see.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before anything loads it.
    for (const auto& [name, text] : files) std::ofstream(folder / name) << text;
    engine::FileSystem::SetContentFolder(folder.string());
  }
  void TearDown() override {
    // The base goes first: it takes the content folder away from the file system before the files
    // are deleted.
    SdkFixture::TearDown();
    // The path stays empty in tests that never call UseContent, and then there is nothing to
    // delete.
    if (!folder.empty()) std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
};

TEST_F(SdkStartupTest, MakesTheThreeKeptObjectsInOrderUnlessTheRootObjectExists) {
  SDKSetup::SetupSDK();
  std::vector<std::string> kept;
  for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>()) {
    // The search also returns the transforms of children; objects without a parent are the
    // top-level ones.
    if (!t->GetSceneObject().ParentObject()) kept.push_back(t->GetSceneObject().Name());
  }
  const std::vector<std::string> names{"Tamsel", "VelkorSDK", "Morwick"};
  // Fewer than three would put begin() + 3 past the end. More are allowed, as long as these three
  // come first.
  ASSERT_GE(kept.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(kept.begin(), kept.begin() + 3), names);
  EXPECT_NE(engine::SceneObject::Find("Tamsel")->GetComponent<Velkor::Internal::Analytics::TamSelManager>(), nullptr);
  EXPECT_NE(engine::SceneObject::Find("Morwick")->GetComponent<Velkor::Internal::Analytics::MorwickSdkComponent>(), nullptr);
  for (const std::string& name : names) {
    // The kept scene, not the scene current at the start, is where all three have to live.
    EXPECT_EQ(engine::SceneObject::Find(name)->GetScene(), &engine.KeptScene()) << name;
  }

  // The root holds its three managers, the internal cross-promotion component and the static holder.
  engine::SceneObject& root = VelkorSDK::Instance()->GetSceneObject();
  EXPECT_EQ(VelkorSDK::CrossPromo(), root.GetComponent<Velkor::OrvoSDK::CrossPromo::CrossPromoManager>());
  EXPECT_EQ(VelkorSDK::Advertisement(), root.GetComponent<Velkor::OrvoSDK::Advertisement::AdvertisementManager>());
  EXPECT_EQ(VelkorInternal::CrossPromo(), root.GetComponent<Velkor::Internal::CrossPromo::CrossPromoManager>());
  EXPECT_TRUE(VelkorInternal::Analytics().HasInitialized());

  // A second start finds the root object: nothing more is made and nothing more is sent.
  const size_t sent = Services().Journal().Entries().size();
  const size_t transforms = engine::FindObjectsOfType<engine::Transform>().size();
  // This makes the SDK forget its first start while the scene objects stay, so the root object
  // found in the scene is the one thing left to stop a second set-up.
  ResetSdkState();
  SDKSetup::SetupSDK();
  // The reset cleared the instance, and the second start returned without making or adopting one.
  EXPECT_EQ(VelkorSDK::Instance(), nullptr);
  EXPECT_EQ(Services().Journal().Entries().size(), sent);
  EXPECT_EQ(engine::FindObjectsOfType<engine::Transform>().size(), transforms);
}

TEST_F(SdkStartupTest, InstallIsCountedOnceAndLaunchEveryStart) {
  struct Case {
    const char* name;
    // The integers stored before the start, as earlier launches would have left them. An empty
    // list is a device that has never run the app.
    std::vector<std::pair<const char*, int>> preferences;
    std::vector<std::string> analytics, attribution;
  };
  const std::string launch3 = R"(DesignEvent {"eventName":"AppLaunch","value":3.0})";
  // SessionCount holds the launches so far and goes up by one before it is reported: with nothing
  // stored the value is 1.0, with 2 stored it is 3.0. The install report depends on the two other
  // keys, not on the count, so the last case sends both the install and launch 3.
  const Case cases[] = {
      {"first start", {},
       {"Initialize", R"(DesignEvent {"eventName":"FirstAppLaunch"})", R"(DesignEvent {"eventName":"AppLaunch","value":1.0})"},
       {R"(SendEvent {"eventName":"af_app_install2","parameters":{"af_install":""}})",
        R"(SendEvent {"eventName":"af_app_session","parameters":{"af_session":""}})"}},
      {"third start", {{"AppInstalledEventFired", 1}, {"FirstLaunch", 0}, {"SessionCount", 2}},
       {"Initialize", launch3},
       {R"(SendEvent {"eventName":"af_app_session","parameters":{"af_session":""}})"}},
      // The preferences cleared but the launch count restored by hand: the install is reported again.
      {"preferences cleared", {{"SessionCount", 2}},
       {"Initialize", R"(DesignEvent {"eventName":"FirstAppLaunch"})", launch3},
       {R"(SendEvent {"eventName":"af_app_install2","parameters":{"af_install":""}})",
        R"(SendEvent {"eventName":"af_app_session","parameters":{"af_session":""}})"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Preferences::DeleteAll();
    for (const auto& [key, value] : c.preferences) engine::Preferences::SetInt(key, value);
    ResetSdkState();
    // With the root object still there SetupSDK would do nothing, and with the old Tamsel there a
    // search by name could return it instead of the new one.
    if (engine::SceneObject* old = engine::SceneObject::Find("VelkorSDK")) engine::Object::DestroyImmediate(old);
    if (engine::SceneObject* old = engine::SceneObject::Find("Tamsel")) engine::Object::DestroyImmediate(old);
    // Cleared after the clean-up, so that the lists below hold this start alone.
    Services().Journal().Clear();
    SDKSetup::SetupSDK();
    EXPECT_EQ(Journal("analytics"), c.analytics);
    std::vector<std::string> attribution = Journal("attribution");
    // The two set-up lines are checked by index and then skipped with begin() + 2, which needs at
    // least two entries.
    ASSERT_GE(attribution.size(), 2u);
    EXPECT_EQ(attribution[0], R"(Initialize {"devKey":"TAMSEL_DEV_KEY_IOS","appId":"","receiver":true})");
    EXPECT_EQ(attribution[1], "Start");
    EXPECT_EQ(std::vector<std::string>(attribution.begin() + 2, attribution.end()), c.attribution);
    // The social SDK is initialised at the first start, then already so (same process): the app is activated.
    ASSERT_FALSE(Journal("social").empty());
    EXPECT_EQ(Journal("social").back(), R"(ActivateApp {"initialized":true})");
    EXPECT_EQ(engine::Preferences::GetInt("AppInstalledEventFired"), 1);
    // The fallback of 1 differs from the expected 0, so a key that was never written can't pass
    // for a stored 0.
    EXPECT_EQ(engine::Preferences::GetInt("FirstLaunch", 1), 0);
  }
}

TEST_F(SdkStartupTest, WithoutTamselTheAttributionIsMissingButTheRestRunsOnce) {
  // The social SDK is made to fail as well, to show that neither failure keeps the analytics from
  // starting and counting.
  Services().Social().SetInitializeOutcome(false);
  engine::LogCapture log;
  // Called directly, without SetupSDK, so no Tamsel object has been made when the backends are
  // gathered.
  VelkorInternal::Analytics().Initialize();
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no \"Tamsel\" object"));
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "Failed to initialize corvane sdk"));
  EXPECT_EQ(Journal("analytics"), (std::vector<std::string>{"Initialize", R"(DesignEvent {"eventName":"FirstAppLaunch"})",
                                                           R"(DesignEvent {"eventName":"AppLaunch","value":1.0})"}));
  EXPECT_TRUE(Journal("attribution").empty());

  // A second call neither adds a backend nor counts another launch.
  engine::SceneObject::Create("Tamsel")->AddComponent<Velkor::Internal::Analytics::TamSelManager>();
  const size_t sent = Services().Journal().Entries().size();
  VelkorInternal::Analytics().Initialize();
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "already initialised"));
  EXPECT_EQ(Services().Journal().Entries().size(), sent);
  EXPECT_EQ(VelkorInternal::Analytics().Backends().size(), 1u);
}

TEST_F(SdkStartupTest, ConversionDataAfterTheAttributionObjectIsGoneReachesNothing) {
  SDKSetup::SetupSDK();
  engine::SceneObject* tamsel = engine::SceneObject::Find("Tamsel");
  ASSERT_NE(tamsel, nullptr);
  // Destroyed at once, not at the end of the frame, so the manager is already gone when the data
  // is delivered.
  engine::Object::DestroyImmediate(tamsel);
  // The SDK still holds the receiver it was given at start-up; delivering must not reach the freed manager.
  Services().Attribution().DeliverConversionData({{"af_status", "Organic"}});
  // The service journals the delivery itself, with the number of entries passed, whether or not a
  // receiver is left.
  EXPECT_EQ(Journal("attribution").back(), R"(ConversionData {"count":1})");
}

TEST_F(SdkStartupTest, ConstantsAndSettingsComeFromTheirAssetsOrDefaults) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
    int interstitialDelay, bannerHeight;
    // Whether a settings object is expected. Without its asset it stays null, unlike the
    // constants, which fall back to defaults.
    bool settings;
  };
  // The image sits on a child, not on the root, so the SDK has to look below the template's root
  // to find it.
  const std::string banner = R"({"kind":"template","objects":[{"id":1,"name":"BannerBackground"},
      {"id":2,"name":"Strip","parent":1,"components":[{"id":3,"type":"engine.RectTransform"},{"id":4,"type":"engine.Image"}]}]})";
  // The constants asset of the second case sets BannerHeight alone. InterstitialDelay keeps its
  // default of 30 there, so a field left out of the asset is not zeroed.
  const Case cases[] = {
      {"no assets", {{"BannerBackground.json", banner}}, 30, 168, false},
      {"constants of 200 px", {{"BannerBackground.json", banner},
                               {"VelkorConstants.json", R"({"kind":"asset","type":"VelkorCustomConstants","fields":{"BannerHeight":200}})"},
                               {"VelkorSettings.json", R"({"kind":"asset","type":"Velkor.Internal.Configuration.GameInfos","fields":{"GameName":"G"}})"}},
       30, 200, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetSdkState();
    if (engine::SceneObject* old = engine::SceneObject::Find("VelkorSDK")) engine::Object::DestroyImmediate(old);
    // The files have to be in place before SetupSDK, which builds the backdrop from this folder.
    UseContent(c.files);
    SDKSetup::SetupSDK();
    EXPECT_EQ(VelkorInternal::ConfigurationConstants().InterstitialDelay, c.interstitialDelay);
    EXPECT_EQ(VelkorInternal::ConfigurationConstants().BannerHeight, c.bannerHeight);
    EXPECT_EQ(VelkorInternal::ConfigurationObject() != nullptr, c.settings);
    engine::Image* image = VelkorSDK::Advertisement()->BannerBackroundImage();
    ASSERT_NE(image, nullptr);
    engine.Step();  // layout
    // The configured height reaches the image's rectangle: 168 without an asset, 200 with one.
    EXPECT_FLOAT_EQ(static_cast<engine::RectTransform&>(image->GetTransform()).GetRect().height, c.bannerHeight);
    // Building and sizing the backdrop doesn't show it; it stays inactive after the start.
    EXPECT_FALSE(VelkorSDK::Advertisement()->BannerBackground()->ActiveSelf());
  }
}

}  // namespace
}  // namespace velkor_test

namespace velkor_test {
namespace {

TEST_F(SdkStartupTest, ABannerTemplateWithoutAnImageIsAnErrorAndLeavesNoBackdrop) {
  // The template loads and can be copied, but has no image anywhere, so the failure comes after
  // the copy is made.
  UseContent({{"BannerBackground.json", R"({"kind":"template","objects":[{"id":1,"name":"BannerBackground"}]})"}});
  // SetUp has put back an empty maker, so the test has to supply an advertisement backend for
  // ShowBanner to reach the ads service.
  Velkor::Internal::VelkorInternal::SetAdvertisementBackendMaker(
      [] { return std::make_unique<Velkor::Internal::Advertisement::DebugAdNetworkAdvertisement>(); });
  engine::LogCapture log;
  SDKSetup::SetupSDK();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "has no image"));
  EXPECT_EQ(VelkorSDK::Advertisement()->BannerBackground(), nullptr);
  EXPECT_EQ(engine::SceneObject::Find("BannerBackground(Clone)"), nullptr) << "the copy is not left behind";
  bool shown = false;
  VelkorSDK::Advertisement()->ShowBanner([&] { shown = true; });
  // Without a backdrop the banner is still shown and the callback still runs.
  EXPECT_TRUE(shown);
  EXPECT_TRUE(Services().Ads().IsBannerShown());
}

}  // namespace
}  // namespace velkor_test
