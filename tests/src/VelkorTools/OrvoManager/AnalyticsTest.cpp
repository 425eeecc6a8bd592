// The analytics facade's event texts as they reach the analytics SDK, and the session playtime clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VelkorTools/OrvoManager/Analytics.h"
#include "VelkorTools/OrvoManager/Analyticss/AnalyticsTime.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/services/SdkServices.h"

namespace {

using VelkorTools::OrvoManager::Analytics;
using VelkorTools::OrvoManager::Analyticss::AnalyticsTime;

// Checks the exact texts the analytics facade passes to the SDK and how the session playtime clock
// counts. Each test calls the static facade or steps the engine, and the text tests then read the
// engine's service journal back through Sent(), which flattens each analytics entry into one line,
// in call order. Levels and playtime are process-wide state, so both are reset before each test,
// while the engine and its journal are new with each fixture. The clock runs on the engine's
// virtual time, so the tests set elapsed time by counting frames or moving the UTC value.
class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Analytics::ResetForTests();
    AnalyticsTime::ResetStaticStateForTests();
  }
  // "DesignEvent name[=value]" or "ProgressionEvent Status p1[/p2]" for each analytics call.
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const auto& e : engine.GetService<engine::SdkServices>().Journal().EntriesOf("analytics")) {
      std::string line = e.call;
      if (e.call == "DesignEvent") {
        line += " " + e.args["eventName"].get<std::string>();
        // dump() writes the JSON number, so a whole float keeps its fraction: a score of 50 reads
        // "=50.0".
        if (e.args.contains("value")) line += "=" + e.args["value"].dump();
      } else if (e.call == "ProgressionEvent") {
        line += " " + e.args["status"].get<std::string>() + " " + e.args["progression01"].get<std::string>();
        if (e.args.contains("progression02")) line += "/" + e.args["progression02"].get<std::string>();
      }
      out.push_back(line);
    }
    return out;
  }
  engine::Engine engine;
};

TEST_F(AnalyticsTest, LevelNamesUseAtLeastFourDigits) {
  // The minus sign is not counted among the four digits, so -1 gives "-0001", and 12345 is not
  // cut.
  const std::pair<int, std::string> cases[] = {{7, "Level_0007"}, {12345, "Level_12345"}, {-1, "Level_-0001"}, {0, "Level_0000"}};
  for (const auto& [index, name] : cases) EXPECT_EQ(Analytics::GetLevel(index, "").Index(), name);
}

TEST_F(AnalyticsTest, TheFirstIdOfAnIndexSticks) {
  Analytics::LevelEvent& first = Analytics::GetLevel(7, "A");
  EXPECT_EQ(&Analytics::GetLevel(7, "B"), &first);
  EXPECT_EQ(first.Id(), "LvlId_A");
  first.ProgressionStart();
  Analytics::GetLevel(3, "").ProgressionStart();
  // A level with an id sends its progression twice, by index and then by id; level 3 has an empty
  // id and sends one.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"ProgressionEvent Start Level_0007", "ProgressionEvent Start LvlId_A",
                                              "ProgressionEvent Start Level_0003"}));
}

TEST_F(AnalyticsTest, DesignEventTexts) {
  Analytics::LevelEvent& level = Analytics::GetLevel(7, "");
  level.SetWorld(2);
  level.Score(50);
  level.CustomEvent("x");
  level.IncrementalUpgrade("Speed", 3);
  level.PlayerPerformance("combo", 2.5f);
  level.GetStep(1).ProgressionStart();
  level.GetStep(1).CustomEvent("Boss", 2.0f);
  Analytics::CustomEvent("custom_merge:2");
  EXPECT_EQ(Sent(), (std::vector<std::string>{
                        "DesignEvent Score:Level_0007:World_0002=50.0",
                        "DesignEvent Level_0007:x",
                        "DesignEvent SpeedLvl:Level_0007:World_0002:3",
                        "DesignEvent PlayerPerformance:Level_0007:World_0002:combo:2.5",
                        "ProgressionEvent Start Level_0007/Part_0001",
                        "DesignEvent Level_0007:Part_0001:Boss=2.0",
                        "DesignEvent custom_merge:2",
                    }));
}

TEST_F(AnalyticsTest, CompletionSendsTheTimeSinceTheStartInSessionPlaytime) {
  engine::SceneObject::Create("clock")->AddComponent<AnalyticsTime>();
  // One second passes before the level starts, so a result near 2 proves the time is a difference
  // and not the whole playtime.
  engine.RunFrames(60);
  Analytics::LevelEvent& level = Analytics::GetLevel(1, "");
  level.ProgressionStart();
  engine.RunFrames(120);  // two seconds of wall clock on the virtual clock
  level.ProgressionComplete();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[1], "ProgressionEvent Complete Level_0001");
  // "DesignEvent Time:Level_0001" is 27 characters; the "=" is at index 27 and the number starts
  // at 28.
  EXPECT_EQ(sent[2].substr(0, 27), "DesignEvent Time:Level_0001");
  EXPECT_NEAR(std::stof(sent[2].substr(28)), 2.0f, 1e-3f);
}

TEST_F(AnalyticsTest, PlaytimeAddsAtMostOneSecondAFrameAndNeverGoesBack) {
  AnalyticsTime* clock = engine::SceneObject::Create("clock")->AddComponent<AnalyticsTime>();
  engine.RunFrames(2);  // started, then one frame of 1/60 s
  const float before = clock->SessionPlaytime();
  engine.VirtualClock()->SetUtcSeconds(engine::Time::UtcNowSeconds() + 10.0);  // a ten-second pause
  engine.Step();
  EXPECT_NEAR(clock->SessionPlaytime() - before, 1.0f, 1e-4f);
  engine.VirtualClock()->SetUtcSeconds(engine::Time::UtcNowSeconds() - 3600.0);  // the clock set back
  // Read after the clock is moved but before the step, so it still holds the playtime from before
  // the set-back.
  const float atSetBack = clock->SessionPlaytime();
  engine.Step();
  EXPECT_GE(clock->SessionPlaytime(), atSetBack);
}

}  // namespace
