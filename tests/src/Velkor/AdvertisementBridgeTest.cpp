// The SDK's advertisement bridge: the answers without a backend, the SDK's own interstitial delay, the
// banner backdrop, our adapter over the engine's debug network, and the preview backend.
#include <memory>

#include "SdkFixture.h"
#include "Velkor/Internal/Advertisement/AdvertisementManager.h"
#include "Velkor/Internal/Advertisement/DebugAdNetworkAdvertisement.h"
#include "Velkor/Internal/Advertisement/DebugAdvertisementManager.h"
#include "Velkor/OrvoSDK/Advertisement/AdvertisementManager.h"
#include "Velkor/OrvoSDK/SDKSetup.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Color32.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/WindowSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"

namespace velkor_test {
namespace {

using Velkor::Internal::VelkorInternal;
using Velkor::Internal::Advertisement::AdvertisementBase;
using Velkor::Internal::Advertisement::DoneCallback;
using Velkor::Internal::Advertisement::ShownCallback;
using Velkor::OrvoSDK::VelkorSDK;

// A backend that records what it is asked and answers at once with true; it is ready when told.
class ScriptedBackend : public AdvertisementBase {
 public:
  // Keeps a reference, so entries go straight into the fixture's list. That list has to exist for
  // as long as the backend can be called.
  explicit ScriptedBackend(std::vector<std::string>& calls) : m_calls(calls) {}
  // Only records the call and doesn't mark the backend ready. A test does that itself through
  // SetIsInitialized, which lets it look at the time before.
  void Initialize() override { m_calls.push_back("Initialize"); }
  // Always available, so a refused interstitial can only come from the manager in front of the
  // backend.
  bool IsInterstitialAvailable() override { return true; }
  void ShowInterstitial(ShownCallback onShown) override {
    m_calls.push_back("ShowInterstitial");
    onShown(true);
  }
  bool IsRewardedVideoAvailable() override { return true; }
  void ShowRewardedVideo(ShownCallback onFinished) override {
    m_calls.push_back("ShowRewardedVideo");
    onFinished(true);
  }
  void ShowBanner(DoneCallback onShown) override {
    m_calls.push_back("ShowBanner");
    onShown();
  }
  // Drops its callback without calling it, unlike ShowBanner, so a test must not wait for an
  // answer to a hide through this backend.
  void HideBanner(DoneCallback) override { m_calls.push_back("HideBanner"); }
  void ShowTestSuite() override {}
  void RefreshUserConsent(bool) override {}

 private:
  std::vector<std::string>& m_calls;
};

class AdvertisementBridgeTest : public SdkFixture {
 protected:
  // The maker is registered before SetupSDK runs, because setup is where the backend gets created
  // and initialised.
  void StartWith(std::function<std::unique_ptr<AdvertisementBase>()> maker) {
    VelkorInternal::SetAdvertisementBackendMaker(std::move(maker));
    Velkor::OrvoSDK::SDKSetup::SetupSDK();
  }
  void StartWithScriptedBackend() {
    StartWith([this] { return std::make_unique<ScriptedBackend>(calls); });
    // Borrowed from the manager, which holds the backend. It is valid only after setup and is used
    // to flip the ready state.
    backend = VelkorInternal::Advertisement().Backend();
  }
  Velkor::OrvoSDK::Advertisement::AdvertisementManager& Public() { return *VelkorSDK::Advertisement(); }
  // Needs the backdrop object to exist. Where its template is missing BannerBackground() is null,
  // so that test checks the pointer instead of calling this.
  bool BackdropShown() { return Public().BannerBackground()->ActiveSelf(); }
  // Counts frames at 60 per second. The 0.5 rounds to the nearest frame: 2.9 s times 60 may come
  // out just under 174 in float, and plain truncation would then run 173.
  void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  // A small offscreen frame: the preview's backdrop over the whole screen, its close button at the top right.
  void ExpectThePreviewCoversTheScreen() {
    std::string error;
    // A failed ASSERT returns from this helper only, and the calling test goes on to its next
    // check.
    ASSERT_TRUE(engine.GetService<engine::WindowSystem>().OpenHeadless(108, 192, error)) << error;
    engine::RenderSystem& renderer = engine.GetService<engine::RenderSystem>();
    // The result isn't used. The service is requested before the step so that the UI takes part in
    // the frame captured below.
    engine.GetService<engine::UiSystem>();
    engine.Step();
    const std::shared_ptr<engine::Texture> frame = renderer.CaptureFrame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->SavePng(::testing::TempDir() + "preview-interstitial.png"));
    // Two points near the top corners and one in the upper middle of the 108 by 192 frame. Each
    // must be dark in red with more blue than red, so a backdrop that left out a side or drew
    // nothing there would show.
    for (const auto& [x, y] : {std::pair{10, 10}, std::pair{98, 10}, std::pair{54, 40}}) {
      const engine::Color32 pixel = frame->GetPixel(x, y);
      EXPECT_LT(pixel.r, 50) << x << "," << y;
      EXPECT_GT(pixel.b, pixel.r) << x << "," << y;
    }
  }

  // Backend calls in the order they arrived. Tests compare the whole list, so an extra call fails
  // as surely as a missing one.
  std::vector<std::string> calls;
  // Stays null unless StartWithScriptedBackend ran.
  AdvertisementBase* backend = nullptr;
};

TEST_F(AdvertisementBridgeTest, WithoutABackendEveryAnswerComesAtOnce) {
  Velkor::OrvoSDK::SDKSetup::SetupSDK();
  auto& internal = VelkorInternal::Advertisement();
  struct Case {
    const char* name;
    // Returns an empty string if the callback wasn't called before the operation returned, which
    // is how a late answer would be noticed.
    std::function<std::string()> call;  // what the caller heard
    const char* answer;
    // Matched against the manager's message letter by letter, and the wording differs between
    // operations, so a change there has to be repeated in this table.
    const char* log;
  };
  const Case cases[] = {
      {"interstitial query", [&] { return std::string(internal.IsInterstitialAvailable() ? "true" : "false"); }, "false",
       "Advertisement configuration not present"},
      {"rewarded query", [&] { return std::string(internal.IsRewardedVideoAvailable() ? "true" : "false"); }, "false",
       "Advertisement configuration not present"},
      {"interstitial", [&] { std::string heard; internal.ShowInterstitial([&](bool r) { heard = r ? "true" : "false"; }); return heard; },
       "false", "Advertisement configuration not present"},
      {"rewarded", [&] { std::string heard; internal.ShowRewardedVideo([&](bool r) { heard = r ? "true" : "false"; }); return heard; },
       "false", "Advertisement configuration no present"},
      {"banner", [&] { std::string heard; internal.ShowBanner([&] { heard = "shown"; }); return heard; }, "shown",
       "Advertisement configuration not present"},
      {"test suite", [&] { internal.ShowTestSuite(); return std::string(); }, "", "Advertisement configuration no present"},
  };
  for (const Case& c : cases) {
    // A new capture for each case, opened before the call, so a message from the previous case
    // can't satisfy this one.
    engine::LogCapture log;
    EXPECT_EQ(c.call(), c.answer) << c.name;
    EXPECT_TRUE(log.Contains(engine::LogType::Log, c.log)) << c.name;
  }
  // Through the public manager a banner waits for a backend that never comes: no backdrop.
  bool shown = false;
  // The same request behaves differently one layer down: the internal manager answered "shown" at
  // once in the table above, while the public one holds the request until a backend is ready.
  Public().ShowBanner([&] { shown = true; });
  RunSeconds(2);
  EXPECT_FALSE(shown);
  EXPECT_FALSE(BackdropShown());
}

TEST_F(AdvertisementBridgeTest, InterstitialsWaitTheSdkDelayOnTheLocalClockAndRewardedVideosRestartIt) {
  StartWithScriptedBackend();
  auto& internal = VelkorInternal::Advertisement();
  struct Step {
    float after;       // seconds since the previous step
    bool rewarded;     // a rewarded video instead of an interstitial
    bool shown;        // what the caller hears
  };
  // The times add up to 0, 20, 25, 35 and 55 s. The step at 35 s proves the restart: it is 35 s
  // after the last interstitial, yet it is refused because the rewarded video was only 10 s ago.
  // Together the steps place the delay above 20 s and at no more than 30 s.
  const Step steps[] = {
      {0, false, true},    // the first is never held back
      {20, false, false},  // 20 s later: refused before the backend is asked
      {5, true, true},     // a rewarded video is never held back, and restarts the wait
      {10, false, false},  // 35 s after the first, 10 s after the rewarded video
      {20, false, true},   // 30 s after the rewarded video
  };
  // The backend is never marked ready in this test, yet shows still reach it: the internal manager
  // doesn't wait for readiness the way the public banner request does.
  std::vector<std::string> expectedCalls{"Initialize"};
  for (const Step& step : steps) {
    RunSeconds(step.after);
    // Starts as the opposite of the expected answer, so a callback that never comes fails the
    // step.
    bool heard = !step.shown;
    if (step.rewarded) {
      internal.ShowRewardedVideo([&](bool r) { heard = r; });
      expectedCalls.push_back("ShowRewardedVideo");
    } else {
      internal.ShowInterstitial([&](bool r) { heard = r; });
      // A refusal must not reach the backend, so it adds nothing to the expected list.
      if (step.shown) expectedCalls.push_back("ShowInterstitial");
    }
    EXPECT_EQ(heard, step.shown) << "at " << engine::Time::LocalNowSeconds();
  }
  EXPECT_EQ(calls, expectedCalls);
}

TEST_F(AdvertisementBridgeTest, TheBackdropFollowsTheBannerOnceTheBackendIsReady) {
  StartWithScriptedBackend();
  // Not ready yet: the request waits, and a hide meanwhile leaves the backdrop hidden.
  bool done = false;
  Public().ShowBanner(engine::Color(1, 0, 0, 1), [&] { done = true; });
  // Goes through to the backend at once, as the list below shows. It doesn't cancel the waiting
  // request, which still completes once the backend is ready.
  Public().HideBanner();
  RunSeconds(1);
  EXPECT_FALSE(done);
  EXPECT_FALSE(BackdropShown());
  EXPECT_EQ(calls, (std::vector<std::string>{"Initialize", "HideBanner"}));
  // The colour belongs to the pending request and must not be applied before the banner is really
  // shown.
  EXPECT_NE(Public().BannerBackroundImage()->GetColor(), engine::Color(1, 0, 0, 1));

  // Ready: the pending request completes, shows the backdrop and only then colours it; a banner
  // impression reaches the analytics.
  Services().Journal().Clear();
  backend->SetIsInitialized(true);
  // One frame is enough for the waiting request to notice the ready backend and finish. Nothing
  // completes it before this step.
  engine.Step();
  EXPECT_TRUE(done);
  EXPECT_TRUE(BackdropShown());
  EXPECT_EQ(Public().BannerBackroundImage()->GetColor(), engine::Color(1, 0, 0, 1));
  // The journal is compared as a whole, so a second event for the same banner would fail here too.
  EXPECT_EQ(Journal("analytics"),
            (std::vector<std::string>{R"(AdEvent {"action":"Show","type":"Banner","adSdkName":"default","placement":"default"})"}));
  Public().HideBanner();
  EXPECT_FALSE(BackdropShown());
  // The hide above already cleared the state, so repeating it has to leave things as they are.
  Public().SetBannerDisplayed(false);  // the same value: nothing
  EXPECT_FALSE(Public().BannerDisplayed());
}

TEST_F(AdvertisementBridgeTest, MissingTemplatesAreErrorsAndBannersGoOn) {
  // Redirected before setup, because the backdrop's template is looked up during setup. The error
  // is expected directly after it.
  engine::FileSystem::SetContentFolder(std::string(QEL_SOURCE_DIR) + "/tests/src/Velkor");  // no templates here
  engine::LogCapture log;
  StartWith([] { return std::make_unique<Velkor::Internal::Advertisement::DebugAdvertisementManager>(); });
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "no template \"BannerBackground\""));
  EXPECT_EQ(Public().BannerBackground(), nullptr);
  bool shown = false;
  // This backend is ready straight after setup, so the request completes inside the call and needs
  // no frame.
  Public().ShowBanner([&] { shown = true; });
  EXPECT_TRUE(shown);
  // The displayed state is kept apart from the backdrop object and changes even when there is no
  // object to show.
  EXPECT_TRUE(Public().BannerDisplayed());

  // The preview screen's template is missing too: an error, and false at once.
  int answers = 0;
  // Starts true, so only a real answer of false can pass. The counter makes sure that the caller
  // hears it exactly once.
  bool result = true;
  VelkorInternal::Advertisement().ShowInterstitial([&](bool r) { ++answers; result = r; });
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(result);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Debug/DebugInterstitial"));
}

TEST_F(AdvertisementBridgeTest, OurAdapterMapsEachOperationOntoTheDebugNetwork) {
  StartWith([] { return std::make_unique<Velkor::Internal::Advertisement::DebugAdNetworkAdvertisement>(); });
  auto& internal = VelkorInternal::Advertisement();
  EXPECT_TRUE(internal.IsSdkInitialized());
  engine::DebugAdNetwork& network = Services().Ads();
  // Replaces the impression for interstitials only. The banner and rewarded rows still expect the
  // network's own defaults, such as "0.01" and "ZZ". The revenue is text and must arrive in the
  // attribution event unchanged.
  network.SetImpression({engine::AdKind::Interstitial, "0.012", "unit-i", "FR", "net"});

  struct Case {
    const char* name;
    std::function<void()> call;
    // Order matters: the network's entries come first, then analytics, then attribution.
    std::vector<std::string> journal;  // every service, in order
  };
  bool heard = false;
  // The interstitial row has to stay above the rewarded one, since a rewarded video restarts the
  // delay and the interstitial would then be refused. Both send the same attribution event name
  // and differ in af_placement, while the banner has an event of its own without revenue. The last
  // three rows have no callback to listen for, so they set heard themselves to meet the common
  // check.
  const Case cases[] = {
      {"banner", [&] { internal.ShowBanner([&] { heard = true; }); },
       {R"(ads Show {"kind":"Banner","placement":"default","ready":true})",
        R"(ads Finished {"kind":"Banner","placement":"default","outcome":true})",
        R"(ads Impression {"kind":"Banner","revenue":"0.01","adUnit":"debug-Banner","countryCode":"ZZ","networkName":"debug"})",
        R"(analytics AdEvent {"action":"Show","type":"Banner","adSdkName":"default","placement":"default"})",
        R"(attribution SendEvent {"eventName":"af_ads_banner_watched","parameters":{"af_placement":"BANNER"}})"}},
      {"interstitial", [&] { internal.ShowInterstitial([&](bool r) { heard = r; }); },
       {R"(ads Show {"kind":"Interstitial","placement":"default","ready":true})",
        R"(ads Finished {"kind":"Interstitial","placement":"default","outcome":true})",
        R"(ads Impression {"kind":"Interstitial","revenue":"0.012","adUnit":"unit-i","countryCode":"FR","networkName":"net"})",
        R"(analytics AdEvent {"action":"Show","type":"Interstitial","adSdkName":"default","placement":"default"})",
        R"(attribution SendEvent {"eventName":"af_ads_watched","parameters":{"af_placement":"INTERSTITIAL","af_revenue":"0.012",)"
        R"("af_ad_unit_identifier":"unit-i","af_country_code":"FR","af_network_name":"net"}})"}},
      {"rewarded video", [&] { internal.ShowRewardedVideo([&](bool r) { heard = r; }); },
       {R"(ads Show {"kind":"Rewarded","placement":"default","ready":true})",
        R"(ads Finished {"kind":"Rewarded","placement":"default","outcome":true})",
        R"(ads Impression {"kind":"Rewarded","revenue":"0.01","adUnit":"debug-Rewarded","countryCode":"ZZ","networkName":"debug"})",
        R"(analytics AdEvent {"action":"Show","type":"RewardedVideo","adSdkName":"default","placement":"default"})",
        R"(attribution SendEvent {"eventName":"af_ads_watched","parameters":{"af_placement":"REWARD_VIDEO","af_revenue":"0.01",)"
        R"("af_ad_unit_identifier":"debug-Rewarded","af_country_code":"ZZ","af_network_name":"debug"}})"}},
      {"hide banner", [&] { heard = true; internal.HideBanner(nullptr); }, {"ads HideBanner"}},
      {"test suite", [&] { heard = true; internal.ShowTestSuite(); }, {"ads ShowTestSuite"}},
      {"consent", [&] { heard = true; internal.RefreshUserConsent(false); }, {R"(ads SetUserConsent {"consent":false})"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied before each call, so the comparison sees only what this operation wrote.
    Services().Journal().Clear();
    heard = false;
    c.call();
    EXPECT_TRUE(heard);
    EXPECT_EQ(Journal(""), c.journal);
  }
  // A network that can't show answers false, and nothing is reported.
  network.SetReady(engine::AdKind::Rewarded, false);
  EXPECT_FALSE(internal.IsRewardedVideoAvailable());
  Services().Journal().Clear();
  // Set to true first, so that the false below has to come from the callback.
  heard = true;
  internal.ShowRewardedVideo([&](bool r) { heard = r; });
  EXPECT_FALSE(heard);
  // Only the analytics entries are counted, so this check says nothing about what the network
  // itself journals.
  EXPECT_EQ(Journal("analytics").size(), 0u);
}

TEST_F(AdvertisementBridgeTest, ThePreviewBackendsScreenClosesAfterItsTimer) {
  StartWith([] { return std::make_unique<Velkor::Internal::Advertisement::DebugAdvertisementManager>(); });
  auto& internal = VelkorInternal::Advertisement();
  EXPECT_TRUE(internal.IsSdkInitialized());
  struct Case {
    bool rewarded;
    float timer;
    const char* text;
  };
  const Case cases[] = {{false, 3.0f, "This is an interstitial debug UI for Editor Preview Purpose\n Hide Timer : 3s"},
                        {true, 7.0f, "This is a rewarded video debug UI for Editor Preview Purpose \n Hide Timer : 7s"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Without this wait the interstitial could be refused and there would be no screen to find. It
    // also separates the two cases from each other.
    RunSeconds(31);  // past the SDK's delay
    int answers = 0;
    bool result = false;
    // Counts the answers as well as keeping the result, so an answer before the close or a second
    // one after it is caught.
    auto onDone = [&](bool r) { ++answers; result = r; };
    if (c.rewarded) {
      internal.ShowRewardedVideo(onDone);
    } else {
      internal.ShowInterstitial(onDone);
    }
    auto screens = engine::FindObjectsOfType<Velkor::Internal::DebugAds::DebugInterstitial>();
    // An ASSERT, because the lines below index the first element.
    ASSERT_EQ(screens.size(), 1u);
    // Drawn for one case only. The capture itself steps one frame, which the 0.1 s margins below
    // easily cover.
    if (!c.rewarded) ExpectThePreviewCoversTheScreen();
    EXPECT_EQ(screens[0]->InterstitialText()->GetText(), c.text);
    engine::Button* close = screens[0]->GetHideButton()->GetComponent<engine::Button>();
    // The presses fall on both sides of the timer. For 3 s they come at about 2.9 s, when the
    // button must ignore them, and at about 3.1 s, when the same button closes the screen.
    RunSeconds(c.timer - 0.1f);
    close->Press();
    EXPECT_EQ(answers, 0) << "not clickable yet";
    RunSeconds(0.2f);
    close->Press();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(result);
    // The screen is expected to be gone only after one more frame, so the search below must not
    // move above this step.
    engine.Step();
    EXPECT_TRUE(engine::FindObjectsOfType<Velkor::Internal::DebugAds::DebugInterstitial>().empty());
  }
  // The banner is the backdrop alone.
  internal.ShowBanner(nullptr);
  // The banner was requested with a null callback, which this path has to accept. It also went
  // through the internal manager, and the public manager's backdrop still follows.
  EXPECT_TRUE(BackdropShown());
  internal.HideBanner(nullptr);
  EXPECT_FALSE(BackdropShown());

}

}  // namespace
}  // namespace velkor_test
