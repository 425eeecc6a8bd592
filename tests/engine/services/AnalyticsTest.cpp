// The analytics stand-in: events as recorded, refused events, remote configuration from tests and files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/RemoteConfigFile.h"
#include "engine/services/SdkServices.h"

using namespace engine;
using Json = nlohmann::ordered_json;

namespace {

// Each test runs on its own Engine, so the journal and the analytics state start fresh. The tests
// send calls through the analytics reference and read back what the journal recorded. Time moves
// only when a test runs frames, which makes the delays below exact to the frame.
class AnalyticsTest : public ::testing::Test {
 protected:
  // Must stay the first member: members are initialised in declaration order, and the two
  // references below are taken from this engine.
  Engine engine;
  SdkServices& sdk = engine.GetService<SdkServices>();
  LocalAnalytics& analytics = sdk.Analytics();

  // Returns a copy of the newest entry's arguments, so the result stays valid after later calls.
  // The journal must hold at least one entry, because back() on an empty vector is undefined.
  Json LastArgs() { return sdk.Journal().Entries().back().args; }
};

// Table test: each case sends one event through the AnalyticsSdk interface, and the newest journal
// entry must then match the case's arguments.
TEST_F(AnalyticsTest, RecordsEventsWithTheirArguments) {
  struct Case {
    std::function<void(AnalyticsSdk&)> send;
    // An ordered_json object compares its keys in order, so these must be listed in the order in
    // which the service records them.
    Json args;
  };
  const Case cases[] = {
      {[](AnalyticsSdk& a) { a.DesignEvent("custom_merge:3"); }, {{"eventName", "custom_merge:3"}}},
      {[](AnalyticsSdk& a) { a.DesignEvent("Level_0001:Duration", 17.5f); },
       {{"eventName", "Level_0001:Duration"}, {"value", 17.5}}},
      {[](AnalyticsSdk& a) { a.ProgressionEvent(ProgressionStatus::Start, "Level_0003"); },
       {{"status", "Start"}, {"progression01", "Level_0003"}}},
      {[](AnalyticsSdk& a) { a.ProgressionEvent(ProgressionStatus::Fail, "Level_0007", "Part_0001", "Boss"); },
       {{"status", "Fail"},
        {"progression01", "Level_0007"},
        {"progression02", "Part_0001"},
        {"progression03", "Boss"}}},
      {[](AnalyticsSdk& a) { a.ProgressionEventWithScore(ProgressionStatus::Complete, 0, "Level_0002"); },
       {{"status", "Complete"}, {"progression01", "Level_0002"}, {"score", 0}}},
      {[](AnalyticsSdk& a) { a.AdEvent(AdAction::Show, AdType::RewardedVideo, "default", "default"); },
       {{"action", "Show"}, {"type", "RewardedVideo"}, {"adSdkName", "default"}, {"placement", "default"}}},
  };
  for (const Case& c : cases) {
    c.send(analytics);
    EXPECT_EQ(LastArgs(), c.args) << c.args.dump();
  }
  // One entry for each case: no event is dropped and none is journaled twice.
  EXPECT_EQ(sdk.Journal().Entries().size(), std::size(cases));
  EXPECT_FALSE(analytics.IsInitialized());  // events go out whether or not it was initialised
  analytics.Initialize();
  EXPECT_TRUE(analytics.IsInitialized());
}

TEST_F(AnalyticsTest, RefusesEventsWithoutNamesOrWithGaps) {
  // Has to exist before the refused calls, since it counts the warnings they raise.
  LogCapture log;
  analytics.DesignEvent("");
  analytics.DesignEvent("", 1.0f);
  analytics.ProgressionEvent(ProgressionStatus::Start, "");
  // The gap: the third level is given while the second is empty.
  analytics.ProgressionEvent(ProgressionStatus::Start, "Level_0001", "", "Boss");
  EXPECT_TRUE(sdk.Journal().Entries().empty());
  // Four refused calls give four warnings, and none of them reaches the journal.
  EXPECT_EQ(log.Count(LogType::Warning), 4);
}

// Follows one delivery through its delay, then a second that comes at once, checking readiness,
// the values, the event and the journal at each stage.
TEST_F(AnalyticsTest, RemoteConfigsArriveOnTheMainThreadAfterTheDelay) {
  int updates = 0;
  analytics.RemoteConfigsUpdated().AddListener([&] { ++updates; });
  EXPECT_FALSE(analytics.IsRemoteConfigsReady());
  // Until a delivery arrives the getter answers with the caller's own default, here "30".
  EXPECT_EQ(analytics.GetRemoteConfigsValueAsString("InterEvery", "30"), "30");
  // The braces hold the values, the test id and the variant id. The delay of 0.5 s is 30 frames of
  // 1/60 s.
  analytics.DeliverRemoteConfigs({{{"InterEvery", "45"}}, "seq_test", "B"}, 0.5f);
  engine.RunFrames(29);  // 29/60 s
  EXPECT_FALSE(analytics.IsRemoteConfigsReady());
  EXPECT_EQ(updates, 0);
  // Now 31 frames, or 0.517 s. Checking at 29 and 31 keeps the test clear of rounding at frame 30
  // itself.
  engine.RunFrames(2);
  EXPECT_TRUE(analytics.IsRemoteConfigsReady());
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(analytics.GetRemoteConfigsValueAsString("InterEvery", "30"), "45");
  // Being ready does not mean every key is present: AutoAds was not delivered, so its default
  // still applies.
  EXPECT_EQ(analytics.GetRemoteConfigsValueAsString("AutoAds", "True"), "True");
  EXPECT_EQ(analytics.ABTestingId(), "seq_test");
  EXPECT_EQ(analytics.ABTestingVariantId(), "B");
  // The delivery itself is journaled, with the values it brought.
  EXPECT_EQ(sdk.Journal().Entries().back().call, "RemoteConfigsUpdated");
  EXPECT_EQ(LastArgs()["values"]["InterEvery"], "45");
  // A later update replaces the values and raises the event again, at once without a delay.
  analytics.DeliverRemoteConfigs({{{"AutoAds", "false"}}, "seq_test", "A"});
  // The count rises without another frame being run.
  EXPECT_EQ(updates, 2);
  // The first delivery had set this key to "45". The second lacks it, so the default is back:
  // deliveries replace the whole set and do not merge.
  EXPECT_EQ(analytics.GetRemoteConfigsValueAsString("InterEvery", "30"), "30");
  EXPECT_EQ(analytics.ABTestingVariantId(), "A");
}

TEST(RemoteConfigFileTest, ParsesValuesAndRefusesMalformedFiles) {
  struct Case {
    const char* text;
    bool valid;
  };
  // Besides broken syntax the table covers well-formed JSON of the wrong shape: an array at the
  // top, "values" as an array, an id that is a number. The value 1e400 does not fit a double,
  // which nlohmann reports as out of range and not as a syntax error, so both kinds of failure
  // must end in a refusal.
  const Case cases[] = {
      {R"({"values": {}})", true},
      {R"({"values": {"InterEvery": "45"}, "abTestId": "t", "abVariantId": "v"})", true},
      {R"({"values": {"InterEvery": "45")", false},  // truncated
      {"", false},
      {R"(["InterEvery", "45"])", false},
      {R"({"InterEvery": "45"})", false},  // no "values"
      {R"({"values": ["InterEvery"]})", false},
      {R"({"values": {}, "abTestId": 3})", false},
      {R"({"values": {"big": 1e400}})", false},
  };
  LogCapture log;
  for (const Case& c : cases) {
    // Without this, the warning of an earlier malformed case would still be found when a later
    // case is checked.
    log.Clear();
    const auto values = RemoteConfigFile::Parse(c.text, "test");
    EXPECT_EQ(values.has_value(), c.valid) << c.text;
    // Checked both ways: a refused text must warn, and an accepted one must not.
    EXPECT_EQ(log.Contains(LogType::Warning, "no values are delivered"), !c.valid) << c.text;
  }
  // Scalars are turned into text: 45 becomes "45", false becomes "false", 1.5 becomes "1.5", and a
  // string keeps its text without quotes. A null or a list drops only its own key, with a warning
  // that names it, and the other keys are still delivered.
  const auto values = RemoteConfigFile::Parse(
      R"({"values": {"InterEvery": 45, "AutoAds": false, "Scale": 1.5, "Name": "x", "Bad": null, "List": [1]}})",
      "test");
  // Stops the test here on failure, because the lines below dereference the optional.
  ASSERT_TRUE(values);
  EXPECT_EQ(values->values, (std::map<std::string, std::string>{
                                {"AutoAds", "false"}, {"InterEvery", "45"}, {"Name", "x"}, {"Scale", "1.5"}}));
  EXPECT_TRUE(log.Contains(LogType::Warning, "\"Bad\""));
  EXPECT_TRUE(log.Contains(LogType::Warning, "\"List\""));
}

TEST_F(AnalyticsTest, ARemoteConfigFileIsDeliveredAfterItsDelayAndABadOneDeliversNothing) {
  const auto folder = std::filesystem::path(::testing::TempDir()) / "qel-services-remote";
  std::filesystem::create_directories(folder);
  const auto good = folder / "good.json", bad = folder / "bad.json";
  // The stream is a temporary, so it is flushed and closed at the end of the statement, before the
  // file is loaded.
  std::ofstream(good) << R"({"values": {"SequenceID": 2}, "abTestId": "sequences", "abVariantId": "ENEMY_DINO"})";
  std::ofstream(bad) << R"({"values": {"SequenceID": )";
  LogCapture log;
  EXPECT_FALSE(sdk.LoadRemoteConfigFile(bad.string()));
  EXPECT_FALSE(sdk.LoadRemoteConfigFile((folder / "missing.json").string()));
  // One warning for the truncated file and one for the missing file.
  EXPECT_EQ(log.Count(LogType::Warning), 2);
  // True means the file was read and accepted; the values themselves arrive only after the delay.
  ASSERT_TRUE(sdk.LoadRemoteConfigFile(good.string()));  // the default delay, 1 s
  // 59 frames are 0.983 s, just short of the delay; the two frames further on make 61, or 1.017 s.
  engine.RunFrames(59);
  EXPECT_FALSE(analytics.IsRemoteConfigsReady());
  engine.RunFrames(2);
  EXPECT_TRUE(analytics.IsRemoteConfigsReady());
  // The file holds the number 2, and the getter hands it out as text.
  EXPECT_EQ(analytics.GetRemoteConfigsValueAsString("SequenceID", "-1"), "2");
  EXPECT_EQ(analytics.ABTestingVariantId(), "ENEMY_DINO");
  std::filesystem::remove_all(folder);
}

TEST_F(AnalyticsTest, ALargeRemoteConfigFileLoadsWholeAndAnOversizedOneIsRefused) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("qel-services-large-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const auto large = folder / "large.json", huge = folder / "huge.json";
  constexpr int c_keys = 60000;  // far past a real configuration; quadratic handling would take minutes
  {
    // The enclosing block closes the stream, so the whole file is on disk before it is loaded.
    std::ofstream out(large);
    out << R"({"values": {)";
    for (int i = 0; i < c_keys; ++i) out << (i ? "," : "") << "\"Key" << i << "\": " << i;
    out << "}}";
  }
  ASSERT_TRUE(sdk.LoadRemoteConfigFile(large.string(), 0.0f));
  engine.RunFrames(1);
  ASSERT_TRUE(analytics.IsRemoteConfigsReady());
  // The last key written, so a file cut short anywhere would show here.
  EXPECT_EQ(analytics.GetRemoteConfigsValueAsString("Key59999", ""), "59999");
  const Json journaled = LastArgs()["values"];
  ASSERT_EQ(journaled.size(), static_cast<size_t>(c_keys));
  // Key order is text order, in which "Key10" comes before "Key2".
  EXPECT_EQ(journaled.begin().key(), "Key0");  // in key order, as the values are kept
  EXPECT_EQ(journaled["Key123"], "123");

  std::ofstream(huge) << R"({"values": {}})";
  // Grows a small valid file to one byte past the limit, filled with zero bytes, without writing
  // 16 MB through a stream.
  std::filesystem::resize_file(huge, RemoteConfigFile::c_maxFileBytes + 1);
  LogCapture log;
  EXPECT_FALSE(sdk.LoadRemoteConfigFile(huge.string()));
  // The size limit is logged as an error, unlike the malformed files above, which only warn.
  EXPECT_TRUE(log.Contains(LogType::Error, "more than the 16777216"));
  std::filesystem::remove_all(folder);
}

}  // namespace
