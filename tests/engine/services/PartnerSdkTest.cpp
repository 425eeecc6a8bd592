// Attribution, social and advertisement stand-ins: recorded calls and scripted answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/SdkServices.h"

using namespace engine;
using Json = nlohmann::ordered_json;

namespace {

// Gives each test its own engine and services, so journals and scripted outcomes do not carry
// over. The engine comes first because the reference below it is taken from it.
class PartnerSdkTest : public ::testing::Test {
 protected:
  Engine engine;
  SdkServices& sdk = engine.GetService<SdkServices>();
};

// Keeps a copy of each successful delivery in order of arrival, so that a test can check both when
// data came and what it held. Failures are ignored.
class RecordingReceiver : public AttributionReceiver {
 public:
  std::vector<AttributionParameters> received;
  void OnConversionDataSuccess(const AttributionParameters& data) override { received.push_back(data); }
  void OnConversionDataFail(const std::string& /*error*/) override {}
};

TEST_F(PartnerSdkTest, AttributionRecordsItsLifeAndEventsWithOrderedParameters) {
  RecordingReceiver receiver;
  LocalAttribution& attribution = sdk.Attribution();
  // The receiver is passed by address and called from a later frame, so it has to outlive the
  // frames run below.
  attribution.Initialize("dev-key", "", &receiver);
  attribution.Start();
  attribution.SendEvent("af_ads_watched",
                        {{"af_placement", "INTERSTITIAL"}, {"af_revenue", "0.012"}, {"af_ad_unit_identifier", "u"}});
  EXPECT_FALSE(attribution.IsStopped());
  attribution.Stop();
  EXPECT_TRUE(attribution.IsStopped());
  LogCapture log;
  // Refused for its empty name: it warns and leaves no entry, which is why the journal below lists
  // a single SendEvent.
  attribution.SendEvent("", {});
  EXPECT_TRUE(log.Contains(LogType::Warning, "needs a name"));
  EXPECT_EQ(sdk.Journal().CallsOf("attribution"),
            (std::vector<std::string>{"Initialize", "Start", "SendEvent", "Stop"}));
  const Json sent = sdk.Journal().EntriesOf("attribution")[2].args;
  // The parameters keep the order in which they were sent. Sorted by name, af_ad_unit_identifier
  // would come first.
  EXPECT_EQ(
      sent.dump(),
      R"({"eventName":"af_ads_watched","parameters":{"af_placement":"INTERSTITIAL","af_revenue":"0.012","af_ad_unit_identifier":"u"}})");
  // Delivered although attribution was stopped above. The delay of 0.1 s is 6 frames, so nothing
  // has arrived yet and 7 frames are enough.
  attribution.DeliverConversionData({{"af_status", "Organic"}}, 0.1f);
  EXPECT_TRUE(receiver.received.empty());
  engine.RunFrames(7);
  ASSERT_EQ(receiver.received.size(), 1u);
  EXPECT_EQ(receiver.received[0][0].second, "Organic");
}

TEST_F(PartnerSdkTest, SocialInitialisesAtOnceByDefault) {
  LocalSocial& social = sdk.Social();
  int done = 0;
  social.Initialize([&] { ++done; });
  // No frame has run: the callback was called before Initialize returned.
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(social.IsInitialized());
  social.ActivateApp();
  // The request and its outcome are separate entries, "Initialize" and then "Initialized".
  EXPECT_EQ(sdk.Journal().CallsOf("social"), (std::vector<std::string>{"Initialize", "Initialized", "ActivateApp"}));
}

TEST_F(PartnerSdkTest, SocialInitialisationCanBeScriptedToFailLater) {
  LocalSocial& social = sdk.Social();
  // Set before Initialize, which then fails after 0.25 s, or 15 frames. The checks fall at 14 and
  // 16 frames.
  social.SetInitializeOutcome(false, 0.25f);
  // Starts as true, so that the false expected below can only have been read inside the callback.
  bool initializedWhenDone = true;
  int calls = 0;
  social.Initialize([&] {
    ++calls;
    initializedWhenDone = social.IsInitialized();
  });
  engine.RunFrames(14);
  EXPECT_EQ(calls, 0);
  engine.RunFrames(2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(initializedWhenDone);
  EXPECT_EQ(sdk.Journal().EntriesOf("social").back().args.dump(), R"({"success":false})");
}

TEST_F(PartnerSdkTest, AdsAnswerShowsAsScriptedAndReportImpressionsFirst) {
  DebugAdNetwork& ads = sdk.Ads();
  std::vector<std::string> order;
  // Impressions and answers go into one list, which shows their order relative to each other.
  ads.ImpressionReported().AddListener(
      [&](const AdImpression& i) { order.push_back(std::string("impression ") + AdKindName(i.kind)); });
  // Before initialisation nothing is ready, and a show answers false at once.
  EXPECT_FALSE(ads.IsReady(AdKind::Interstitial));
  // This early show is journaled as "Show" but gets no "Finished", as the list of calls below
  // shows.
  ads.Show(AdKind::Interstitial, "early", [&](bool shown) { order.push_back(shown ? "shown" : "not shown"); });
  ads.Initialize(nullptr);
  EXPECT_TRUE(ads.IsReady(AdKind::Interstitial));
  ads.SetReady(AdKind::Banner, false);
  EXPECT_FALSE(ads.IsReady(AdKind::Banner));
  ads.Show(AdKind::Interstitial, "level_end", [&](bool shown) { order.push_back(shown ? "shown" : "not shown"); });
  ads.SetOutcome(AdKind::Rewarded, false, 2.0f);  // closed early, two seconds in
  ads.Show(AdKind::Rewarded, "revive", [&](bool rewarded) { order.push_back(rewarded ? "rewarded" : "not rewarded"); });
  // The listener hears of the impression before the caller gets its answer, and both come without
  // a frame being run.
  EXPECT_EQ(order, (std::vector<std::string>{"not shown", "impression Interstitial", "shown"}));
  // Two seconds are 120 frames: at 119 the answer is still open, at 121 it has come.
  engine.RunFrames(119);
  EXPECT_EQ(order.size(), 3u);
  engine.RunFrames(2);
  EXPECT_EQ(order.back(), "not rewarded");
  // In the journal "Finished" stands before "Impression", although the listener runs before the
  // caller's answer. The rewarded ad that was closed early finishes without an impression.
  EXPECT_EQ(sdk.Journal().CallsOf("ads"), (std::vector<std::string>{"Show", "Initialize", "Initialized", "Show",
                                                                    "Finished", "Impression", "Show", "Finished"}));
  EXPECT_EQ(
      sdk.Journal().EntriesOf("ads")[5].args.dump(),
      R"({"kind":"Interstitial","revenue":"0.01","adUnit":"debug-Interstitial","countryCode":"ZZ","networkName":"debug"})");
  // The banner was switched off above and has to be ready again before it can be shown.
  ads.SetReady(AdKind::Banner, true);
  ads.Show(AdKind::Banner, "BANNER", nullptr);
  EXPECT_TRUE(ads.IsBannerShown());
  ads.HideBanner();
  EXPECT_FALSE(ads.IsBannerShown());
}

}  // namespace
