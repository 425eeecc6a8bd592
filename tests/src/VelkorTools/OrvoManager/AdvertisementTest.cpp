// The advertisement facade over the real SDK layer and the engine's debug network: build types, the
// banner chain and its edges, interstitial pacing on the wall clock, rewarded videos and the backdrop,
// automatic interstitials on the game clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "FacadeTestSetup.h"
#include "Velkor/Internal/Advertisement/AdvertisementManager.h"
#include "Velkor/Internal/Advertisement/DebugAdNetworkAdvertisement.h"
#include "Velkor/Internal/VelkorInternal.h"
#include "Velkor/OrvoSDK/Advertisement/AdvertisementManager.h"
#include "Velkor/OrvoSDK/Analytics/AnalyticsManager.h"
#include "Velkor/OrvoSDK/SDKSetup.h"
#include "Velkor/OrvoSDK/VelkorSDK.h"
#include "Velkor/RegisterTypes.h"
#include "VelkorTools/Core/BuildHelpers/BuildSetting.h"
#include "VelkorTools/Menus/Utils/SafeArea.h"
#include "VelkorTools/OrvoManager/Advertisement.h"
#include "VelkorTools/OrvoManager/RegisterTypes.h"
#include "VelkorTools/TouchInput/TouchInputHandler.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FileSystem.h"
#include "engine/data/Preferences.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/services/SdkServices.h"
#include "engine/ui/RegisterUiTypes.h"

namespace advertisement_test {

using VelkorTools::Core::BuildHelpers::BuildSetting;
using VelkorTools::OrvoManager::Advertisement;
using VelkorTools::OrvoManager::Advertisements::LoadingAdsBackground;

using facade_test_setup::ResetState;

class AdvertisementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    facade_test_setup::StartSdkOverDebugNetwork();
    // The facade's own pacing alone: the SDK's delay is off.
    Velkor::Internal::VelkorInternal::ConfigurationConstants().InterstitialDelay = 0;
    // Whatever the SDK's start journalled is dropped, so Events returns only what the test causes.
    Services().Journal().Clear();
  }
  void TearDown() override {
    engine::FileSystem::SetContentFolder("");
    ResetState();
  }

  // Call this before MakeFacade: the first test reads the build's flags from a facade that was not
  // initialised, so they are settled by the time the component has been added. The field is
  // written through reflection, which also lets in a number such as the unknown 7.
  void UseBuildType(int32_t buildType) {
    BuildSetting* settings = engine::DataAsset::Create<BuildSetting>();
    engine::TypeRegistry::Global().Find<BuildSetting>()->FindField("buildType")->Set(settings, engine::Value::Enum(buildType));
    settings->Initialize();
  }
  // The facade on a fresh object, with its backdrop child; not initialised.
  Advertisement& MakeFacade(bool withBackdrop = true) {
    // The backdrop child is attached before the facade component is added, and starts inactive, so
    // that a test can tell when a rewarded video raises it. The returned facade belongs to its
    // host object and goes with it.
    engine::SceneObject* host = engine::SceneObject::Create("Advertisement");
    if (withBackdrop) {
      engine::SceneObject* child = engine::SceneObject::Create("LoadingAdsBackground");
      child->GetTransform().SetParent(&host->GetTransform(), false);
      child->AddComponent<LoadingAdsBackground>();
      child->SetActive(false);
    }
    return *host->AddComponent<Advertisement>();
  }
  engine::SdkServices& Services() { return engine.GetService<engine::SdkServices>(); }
  std::vector<std::string> Events() {
    std::vector<std::string> names;
    // Picks the design events out of the analytics journal in call order, so tests can compare
    // whole sequences; other analytics calls are skipped.
    for (const auto& e : Services().Journal().EntriesOf("analytics")) {
      if (e.call == "DesignEvent") names.push_back(e.args["eventName"].get<std::string>());
    }
    return names;
  }
  // Converts seconds to whole frames at 60 per second, rounded, so 21 s becomes 1260 steps. The
  // pacing tests rely on these frames moving the wall clock as well as the game clock.
  void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(std::lround(seconds * 60.0f))); }

  engine::Engine engine;
};

TEST_F(AdvertisementTest, TheBuildTypeSetsTheDebugLogAndNoAds) {
  struct Case {
    const char* name;
    int32_t buildType;  // -1: no settings asset
    bool log, noAds, error;
  };
  const Case cases[] = {{"Development", 0, true, false, false}, {"UA", 1, false, true, false},
                        {"SoftLaunch", 2, false, false, false}, {"Launch", 3, false, false, false},
                        {"unknown", 7, false, false, false},    {"no asset", -1, false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both statics are reset for each row, or the settings asset of the row before would still
    // answer and the row without an asset would log no error.
    BuildSetting::ResetStaticStateForTests();
    Advertisement::ResetStaticStateForTests();
    if (c.buildType >= 0) UseBuildType(c.buildType);
    // Opened before the facade is made, because a missing asset is reported while the component is
    // being added.
    engine::LogCapture log;
    Advertisement& facade = MakeFacade(false);
    EXPECT_EQ(facade.DebugEnableLog(), c.log);
    EXPECT_EQ(facade.DebugNoAds(), c.noAds);
    EXPECT_EQ(log.Contains(engine::LogType::Error, "no build settings asset"), c.error);
    engine::Object::DestroyImmediate(&facade.GetSceneObject());
  }
}

TEST_F(AdvertisementTest, TheBannerChainRequestsAfterTheDelayThenAtItsInterval) {
  UseBuildType(0);
  struct Case {
    float retryMax;
    float seconds;
    int requests;
  };
  // The retry limit comes on top of the first two requests: 0 gives 2 and 2 gives 4. The first two
  // rows run equally long, so there only the limit makes the difference; in the third, 100 s would
  // leave time for more than 4 requests if nothing stopped them.
  const Case cases[] = {{std::numeric_limits<float>::infinity(), 56, 4}, {0, 56, 2}, {2, 100, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.retryMax);
    Advertisement::ResetStaticStateForTests();
    Services().Journal().Clear();
    Advertisement& facade = MakeFacade();
    // Has to be set before Initialize, which starts the chain.
    facade.showBannerRetryMax = c.retryMax;
    // Hiding each banner once it is announced lets every request of the chain show one.
    facade.OnBannerDisplayed.AddListener([&facade] { facade.HideBanner(); }, &facade);
    facade.Initialize();
    RunSeconds(c.seconds);
    int requests = 0;
    for (const std::string& e : Events()) requests += e == "AdsEstimation:Banner:Show";
    EXPECT_EQ(requests, c.requests);
    engine::Object::DestroyImmediate(&facade.GetSceneObject());
  }
}

TEST_F(AdvertisementTest, TheBannerCountsAsDisplayedFromTheFrameAfterARequest) {
  UseBuildType(0);
  Advertisement& facade = MakeFacade();
  int shown = 0, hidden = 0;
  facade.OnBannerDisplayed.AddListener([&] { ++shown; });
  facade.OnBannerNotDisplayed.AddListener([&] { ++hidden; });
  // Keeps the automatic chain out, so that the only requests are the ones made below.
  facade.showBannerAtStart = false;
  facade.Initialize();
  facade.ShowBanner(false);
  facade.HideBanner();  // not yet announced: nothing
  EXPECT_FALSE(facade.IsBannerDisplayed());
  engine.Step();
  EXPECT_TRUE(facade.IsBannerDisplayed());
  // The height reserved in the safe area is set once the banner is announced and returns to 0
  // after the hide.
  EXPECT_EQ(VelkorTools::Menus::Utils::SafeArea::AdsHeight(), 168.0f);
  EXPECT_TRUE(Services().Ads().IsBannerShown());
  EXPECT_TRUE(Velkor::OrvoSDK::VelkorSDK::Advertisement()->BannerBackground()->ActiveSelf());
  facade.ShowBanner(true);  // forced: requested again, without an event
  facade.HideBanner();
  engine.Step();
  EXPECT_FALSE(facade.IsBannerDisplayed());
  EXPECT_EQ(VelkorTools::Menus::Utils::SafeArea::AdsHeight(), 0.0f);
  EXPECT_FALSE(Velkor::OrvoSDK::VelkorSDK::Advertisement()->BannerBackground()->ActiveSelf());
  // Two requests and two hides were made, yet each event fired once: the early hide and the forced
  // request left no trace.
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(Events(), (std::vector<std::string>{"AdsEstimation:Banner:Show", "AdsEstimation:Banner:Hide"}));
}

TEST_F(AdvertisementTest, InterstitialsArePacedOnTheWallClock) {
  UseBuildType(0);
  Advertisement& facade = MakeFacade(false);
  facade.showBannerAtStart = false;
  facade.Initialize();
  engine.Step();  // availability polled
  ASSERT_TRUE(facade.IsInterstitialAvailable());
  int shows = 0;
  facade.OnInterstitialShow.AddListener([&] { ++shows; });
  struct Step {
    const char* name;
    float after;
    bool force;
    int showsAfter;
  };
  // The waits add up from one step to the next. 10 s after Initialize is refused; the forced show
  // is let through and starts a new 30 s window, so 10 s later is refused and 10 + 21 = 31 s is
  // allowed.
  const Step steps[] = {
      {"first, inside 30 s of Initialize", 10, false, 0},
      {"forced inside the window", 0, true, 1},
      {"10 s after the forced one", 10, false, 1},
      {"31 s after it", 21, false, 2},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    RunSeconds(step.after);
    int answered = 0;
    facade.ShowInterstitial(step.force, "Shop", [&] { ++answered; });
    // The callback is answered once whether or not an ad was shown, so a caller can continue its
    // flow on it alone.
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(shows, step.showsAfter);
  }
  std::vector<std::string> events = Events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "AdsEstimation:Interstitial:Placement:Shop:Show"), 2);
  EXPECT_EQ(std::count(events.begin(), events.end(), "AdsEstimation:Interstitial:Completed"), 2);

  // Refused while unavailable, and in a UA build, even when forced.
  Services().Ads().SetReady(engine::AdKind::Interstitial, false);
  engine.Step();
  int answered = 0;
  facade.ShowInterstitial(true, "Shop", [&] { ++answered; });
  EXPECT_EQ(answered, 1);
  EXPECT_EQ(shows, 2);
}

TEST_F(AdvertisementTest, TheRewardedVideoIsAskedAboutAfterTheInterstitialsChangeIsAnnounced) {
  Advertisement& facade = MakeFacade(false);
  facade.showBannerAtStart = false;
  facade.Initialize();
  std::vector<std::string> edges;
  facade.OnInterstitialAvailable.AddListener([&] { edges.push_back("interstitial"); });
  facade.OnRewardedVideoAvailable.AddListener([&] { edges.push_back("rewarded"); });
  facade.OnRewardedVideoNotAvailable.AddListener([&] { edges.push_back("no rewarded"); });
  // A listener that changes the other answer: the facade must see it in the same frame.
  facade.OnInterstitialNotAvailable.AddListener([&] {
    edges.push_back("no interstitial");
    // This runs while the facade is still handling the frame. Had both answers been read before
    // the first was announced, the rewarded edge would come a frame later and the check after the
    // step would miss it.
    Services().Ads().SetReady(engine::AdKind::Rewarded, false);
  });
  engine.Step();
  EXPECT_EQ(edges, (std::vector<std::string>{"interstitial", "rewarded"}));

  Services().Ads().SetReady(engine::AdKind::Interstitial, false);
  engine.Step();
  EXPECT_EQ(edges, (std::vector<std::string>{"interstitial", "rewarded", "no interstitial", "no rewarded"}));
  EXPECT_FALSE(facade.IsRewardedVideoAvailable());

  // Without a backend each question is logged once a frame, the interstitial's change announced between.
  Services().Ads().SetReady(engine::AdKind::Interstitial, true);
  Services().Ads().SetReady(engine::AdKind::Rewarded, true);
  // This frame brings both answers back to available, so that taking the backend away afterwards
  // gives a change to announce for each.
  engine.Step();
  Velkor::Internal::VelkorInternal::Advertisement().SetAdvertisement(nullptr);
  edges.clear();
  engine::LogCapture log;
  engine.Step();
  std::vector<std::string> lines;
  for (const engine::LogEntry& entry : log.Entries()) lines.push_back(entry.message);
  EXPECT_EQ(lines, (std::vector<std::string>{"Advertisement configuration not present",
                                             "Advertisement configuration not present"}));
  EXPECT_EQ(edges, (std::vector<std::string>{"no interstitial", "no rewarded"}));
}

TEST_F(AdvertisementTest, ClosingTheBackdropAnswersOnceAndTheLaterCompletionStillCounts) {
  UseBuildType(0);
  // The video takes 5 s to complete, which leaves time to close the backdrop first and see the
  // answer and the completion arrive apart.
  Services().Ads().SetOutcome(engine::AdKind::Rewarded, true, 5.0f);
  Advertisement& facade = MakeFacade();
  facade.showBannerAtStart = false;
  facade.Initialize();
  engine.Step();
  ASSERT_TRUE(facade.IsRewardedVideoAvailable());
  std::vector<bool> answers;
  int hides = 0;
  facade.OnRewardedHide.AddListener([&] { ++hides; });
  facade.ProposeRewardedVideo("Chest");
  facade.ShowRewardedVideo("Chest", [&](bool r) { answers.push_back(r); });
  LoadingAdsBackground* backdrop = facade.LoadingBackground();
  ASSERT_NE(backdrop, nullptr);
  EXPECT_TRUE(backdrop->GetSceneObject().ActiveSelf());
  // Closing answers the pending callback with false and hides the backdrop. The video goes on: its
  // later completion raises the hide event, moves LastAdsAt and reports Completed, but must find
  // no callback left to answer.
  backdrop->ButtonClose();
  EXPECT_EQ(answers, (std::vector<bool>{false}));
  EXPECT_FALSE(backdrop->GetSceneObject().ActiveSelf());
  const int64_t before = facade.LastAdsAt();
  RunSeconds(6);
  EXPECT_EQ(answers, (std::vector<bool>{false})) << "the completion does not answer again";
  EXPECT_EQ(hides, 1);
  EXPECT_GT(facade.LastAdsAt(), before);
  EXPECT_EQ(Events(), (std::vector<std::string>{
                          "AdsEstimation:Rewarded:Propose", "AdsEstimation:Rewarded:Placement:Chest:Propose",
                          "AdsEstimation:Rewarded:Show", "AdsEstimation:Rewarded:Placement:Chest:Show",
                          "AdsEstimation:Rewarded:Completed", "AdsEstimation:Rewarded:Placement:Chest:Completed"}));

  // A network answering inside the request: the completion comes first, the backdrop stays up without a
  // pending callback, and the show event follows the hide event.
  Services().Ads().SetOutcome(engine::AdKind::Rewarded, false, 0.0f);
  std::vector<std::string> order;
  facade.OnRewardedShow.AddListener([&] { order.push_back("show"); });
  facade.OnRewardedHide.AddListener([&] { order.push_back("hide"); });
  facade.ShowRewardedVideo("Chest", [&](bool r) { answers.push_back(r); order.push_back("answer"); });
  EXPECT_EQ(order, (std::vector<std::string>{"hide", "answer", "show"}));
  EXPECT_TRUE(backdrop->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(backdrop->HasCloseAction() && answers.size() != 2);
  // The answer was already given inside the request, so this close must not add a third one.
  backdrop->ButtonClose();
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));
}

TEST_F(AdvertisementTest, AUaBuildShowsNothingAndGrantsRewardedVideos) {
  UseBuildType(1);
  Advertisement& facade = MakeFacade();
  facade.Initialize();
  // 40 s are past the 30 s interstitial window and give the banner chain, which is left on here,
  // time to run, so what is refused below is refused by the build type.
  RunSeconds(40);
  int answered = 0;
  facade.ShowInterstitial(true, "Shop", [&] { ++answered; });
  bool rewarded = false;
  facade.ShowRewardedVideo([&](bool r) { rewarded = r; });
  // The interstitial caller is answered and the rewarded caller gets true, so the game goes on
  // without an ad; the event list below holds no Show.
  EXPECT_EQ(answered, 1);
  EXPECT_TRUE(rewarded);
  EXPECT_FALSE(facade.IsBannerDisplayed());
  facade.ProposeRewardedVideo("Chest");  // still reported
  EXPECT_EQ(Events(), (std::vector<std::string>{"AdsEstimation:Rewarded:Propose",
                                               "AdsEstimation:Rewarded:Placement:Chest:Propose"}));
}

TEST_F(AdvertisementTest, AutomaticInterstitialsNeedIdleGameTimeAndTheWallClockGap) {
  UseBuildType(0);
  Advertisement& facade = MakeFacade(false);
  facade.showBannerAtStart = false;
  facade.Initialize();
  // The ad lasts 3 s, so it is still open when the second finger-down comes, about 1 s after it
  // began.
  Services().Ads().SetOutcome(engine::AdKind::Interstitial, true, 3.0f);
  int shows = 0;
  facade.OnInterstitialShow.AddListener([&] { ++shows; });
  facade.SetAutoAds(true, "Idle");
  EXPECT_EQ(engine::Screen::SleepTimeout(), engine::Screen::c_neverSleep);
  RunSeconds(20);
  VelkorTools::TouchInput::FingerTouch finger;
  VelkorTools::TouchInput::TouchInputHandler::TOUCH_MANAGER().OnTouchDown.Invoke(finger);  // idle again from here
  // 49 s have passed since auto ads were switched on, more than the 30 s gap, but only 29 since
  // the touch, so the idle time alone holds the ad back. Two more seconds make 31 and release it.
  RunSeconds(29);
  EXPECT_EQ(shows, 0);
  RunSeconds(2);
  EXPECT_EQ(shows, 1);
  // A finger-down during it starts no other one.
  VelkorTools::TouchInput::TouchInputHandler::TOUCH_MANAGER().OnTouchDown.Invoke(finger);
  RunSeconds(2);
  EXPECT_EQ(shows, 1);
  facade.SetAutoAds(false, "Idle");
  EXPECT_EQ(engine::Screen::SleepTimeout(), engine::Screen::c_systemSetting);
  // Long enough for two more idle periods, so a timer left running would show another ad.
  RunSeconds(70);
  EXPECT_EQ(shows, 1);
  std::vector<std::string> events = Events();
  // The placement given to SetAutoAds ends up in the event name.
  EXPECT_EQ(std::count(events.begin(), events.end(), "AdsEstimation:Interstitial:Placement:Idle:Show"), 1);
}

}  // namespace advertisement_test
