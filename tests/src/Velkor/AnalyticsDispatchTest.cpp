// The SDK analytics dispatch: advertisement reports at both services with the attribution parameters,
// the analytics backend holding back design and progression reports until it starts, and the SDK's
// level objects.
#include "SdkFixture.h"
#include "Velkor/Internal/Analytics/AnalyticsManager.h"
#include "Velkor/Internal/Analytics/TamSelManager.h"
#include "Velkor/OrvoSDK/SDKSetup.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace velkor_test {
namespace {

using Velkor::Internal::VelkorInternal;
using Velkor::OrvoSDK::Analytics::AnalyticsManager;

// Each test begins after SetupSDK has run, with the journal cleared so that the start-up's own
// lines don't count. It then calls the shared facade, a backend made by hand or a level object,
// and compares the journal with the exact text expected. Since the lines are compared as strings
// in sequence, both the order of the reports and the order of the JSON keys matter: changing
// either in the SDK fails here.
class AnalyticsDispatchTest : public SdkFixture {
 protected:
  void SetUp() override {
    SdkFixture::SetUp();
    Velkor::OrvoSDK::SDKSetup::SetupSDK();
    Services().Journal().Clear();
  }
};

TEST_F(AnalyticsDispatchTest, AdvertisementReportsReachBothServices) {
  struct Case {
    const char* name;
    void (Velkor::Internal::Analytics::AnalyticsManager::*report)(const std::string&, const std::string&,
                                                                  const std::string&, const std::string&);
    // Empty means that no revenue is known. The attribution event then carries the placement
    // alone, although unit, country and network are passed in each case.
    std::string revenue;
    std::string analytics, attribution;
  };
  using Manager = Velkor::Internal::Analytics::AnalyticsManager;
  const Case cases[] = {
      {"banner without revenue", &Manager::BannerLoaded, "",
       R"(AdEvent {"action":"Show","type":"Banner","adSdkName":"default","placement":"default"})",
       R"(SendEvent {"eventName":"af_ads_banner_watched","parameters":{"af_placement":"BANNER"}})"},
      {"interstitial with revenue", &Manager::InterstitialShowed, "0.012",
       R"(AdEvent {"action":"Show","type":"Interstitial","adSdkName":"default","placement":"default"})",
       R"(SendEvent {"eventName":"af_ads_watched","parameters":{"af_placement":"INTERSTITIAL","af_revenue":"0.012",)"
       R"("af_ad_unit_identifier":"unit","af_country_code":"FR","af_network_name":"net"}})"},
      {"rewarded video without revenue", &Manager::RewardVideoValidated, "",
       R"(AdEvent {"action":"Show","type":"RewardedVideo","adSdkName":"default","placement":"default"})",
       R"(SendEvent {"eventName":"af_ads_watched","parameters":{"af_placement":"REWARD_VIDEO"}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Services().Journal().Clear();
    (VelkorInternal::Analytics().*c.report)(c.revenue, "unit", "FR", "net");
    // Reading all services together also fixes the order: the analytics line comes before the
    // attribution line.
    EXPECT_EQ(Journal(""), (std::vector<std::string>{"analytics " + c.analytics, "attribution " + c.attribution}));
  }
}

TEST_F(AnalyticsDispatchTest, DesignAndProgressionWaitForTheAnalyticsStartButAdReportsDoNot) {
  // A separate backend, not the one SetupSDK has already initialised, so it is still in the state
  // before Initialize.
  Velkor::Internal::Analytics::MorwickManager morwick;
  morwick.CustomEvent("early");
  morwick.LevelStarted("Level_0001");
  // This line comes before "Initialize" in the expected list, while the two calls above are
  // missing from it altogether: they are dropped, not kept and sent later.
  morwick.BannerLoaded("", "", "", "");
  morwick.Initialize();
  morwick.CustomEvent("late", 2.5f);
  morwick.LevelPassed("Level_0001", 7);
  EXPECT_EQ(Journal("analytics"),
            (std::vector<std::string>{R"(AdEvent {"action":"Show","type":"Banner","adSdkName":"default","placement":"default"})",
                                      "Initialize", R"(DesignEvent {"eventName":"late","value":2.5})",
                                      R"(ProgressionEvent {"status":"Complete","progression01":"Level_0001","score":7})"}));
  // The attribution backend sends no level or design report.
  engine::LogCapture log;
  // The facade passes the call on to the attribution backend too, which answers with a log line
  // and leaves its journal empty.
  VelkorInternal::Analytics().CustomEvent("x");
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "Event us not used in TamSel"));
  EXPECT_EQ(Journal("attribution").size(), 0u);
}

TEST_F(AnalyticsDispatchTest, LevelObjectsAreKeptByNameAndNameTheirEvents) {
  Velkor::OrvoSDK::Analytics::ILevel& seven = AnalyticsManager::GetLevel(7);
  EXPECT_EQ(&AnalyticsManager::GetLevel(7), &seven);
  EXPECT_EQ(&AnalyticsManager::GetLevel("7"), &seven);
  // Plain digits are padded with zeros to four places, so 7 gives 0007 and 12345 stays as it is.
  // Words, a negative number and the empty string are appended unchanged.
  const std::pair<std::string, std::string> names[] = {{"7", "Level_0007"}, {"boss", "Level_boss"},
                                                       {"12345", "Level_12345"}, {"-3", "Level_-3"}, {"", "Level_"}};
  for (const auto& [number, formatted] : names) {
    EXPECT_EQ(Velkor::OrvoSDK::Analytics::Level::FormatLevelNumber(number), formatted) << number;
  }
  seven.ProgressionStart();
  // The time between start and completion: 30 frames are reported below as 0.5 seconds, which is
  // 60 frames a second.
  engine.RunFrames(30);
  seven.ProgressionComplete();
  seven.EarnMoney(3, 10);
  seven.CustomEvent("Boss", 1.0f);
  const std::vector<std::string> sent = Journal("analytics");
  // One line for the start, two each for the completion and EarnMoney, one for the custom event.
  // Another count ends the test here, before the indexing below.
  ASSERT_EQ(sent.size(), 6u);
  EXPECT_EQ(sent[0], R"(ProgressionEvent {"status":"Start","progression01":"Level_0007"})");
  EXPECT_EQ(sent[1], R"(ProgressionEvent {"status":"Complete","progression01":"Level_0007","score":0})");
  EXPECT_EQ(sent[2], R"(DesignEvent {"eventName":"Time:Level_0007","value":0.5})");
  EXPECT_EQ(sent[3], R"(DesignEvent {"eventName":"ClaimableMoney:Level_0007","value":3.0})");
  EXPECT_EQ(sent[4], R"(DesignEvent {"eventName":"TotalMoney:Level_0007","value":10.0})");
  // A custom event puts the level in front of its name, the other way round from the time and
  // money events.
  EXPECT_EQ(sent[5], R"(DesignEvent {"eventName":"Level_0007:Boss","value":1.0})");
}

}  // namespace
}  // namespace velkor_test
