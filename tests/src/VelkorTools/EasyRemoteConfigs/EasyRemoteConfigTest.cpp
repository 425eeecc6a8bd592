// The remote-configuration binder: remote texts parsed for each field type, the report events in order,
// the marked methods and the waiting callbacks, values fetched before Initialize, and one listener only.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "VelkorTools/EasyRemoteConfigs/EasyRemoteConfig.h"
#include "VelkorTools/EasyRemoteConfigs/OnRemoteConfigsUpdatedAttribute.h"
#include "VelkorTools/EasyRemoteConfigs/RemoteConfigAttribute.h"
#include "VelkorTools/EasyRemoteConfigs/RemoteConfigText.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/services/SdkServices.h"

namespace remote_config_test {

using VelkorTools::EasyRemoteConfigs::EasyRemoteConfig;
using VelkorTools::EasyRemoteConfigs::OnRemoteConfigsUpdatedAttribute;
using VelkorTools::EasyRemoteConfigs::RemoteConfigAttribute;

// A class with bound statics of every kind the binder writes, and two marked methods.
struct Tuning {
  // Reset repeats these starting values, so a default changed here must be changed there too. The
  // tests also expect 30, 1.5 and "x" literally.
  static inline int32_t interEvery = 30;
  static inline bool autoAds = true;
  static inline float scale = 1.5f;
  static inline std::string label = "x";
  static inline int64_t big = 5;  // a type remote texts don't write
  static inline std::vector<std::string> seen;  // what the marked method saw, per call

  // Records what the fields hold at the moment of the call. An entry such as "45/off" therefore
  // proves that the new values were already written when the binder called the method.
  static void OnUpdated() { seen.push_back(std::to_string(interEvery) + "/" + (autoAds ? "on" : "off")); }
  // Carries the mark but takes an argument, so the binder can't call it as it calls OnUpdated;
  // discovery logs a warning with its name instead.
  static void NotCallable(int) {}

  static void Describe(engine::TypeBuilder<Tuning>& type) {
    using VelkorTools::EasyRemoteConfigs::RemoteConfigAttribute;
    type.Name("RemoteConfigTest.Tuning");
    type.StaticField("interEvery", &interEvery).With(std::make_shared<RemoteConfigAttribute>("InterEvery", "Minimal time"));
    type.StaticField("autoAds", &autoAds).With(std::make_shared<RemoteConfigAttribute>("AutoAds", ""));
    type.StaticField("scale", &scale).With(std::make_shared<RemoteConfigAttribute>("Scale", ""));
    type.StaticField("label", &label).With(std::make_shared<RemoteConfigAttribute>("Label", ""));
    type.StaticField("big", &big).With(std::make_shared<RemoteConfigAttribute>("Big", ""));
    // Shares interEvery's variable but has no RemoteConfigAttribute, so discovery has to leave it
    // out.
    type.StaticField("unbound", &interEvery);
    type.StaticMethod("OnUpdated", &Tuning::OnUpdated).With(std::make_shared<OnRemoteConfigsUpdatedAttribute>());
    type.StaticMethod("NotCallable", &Tuning::NotCallable).With(std::make_shared<OnRemoteConfigsUpdatedAttribute>());
  }
  // The fields are statics and keep what one test wrote, so SetUp calls this before the next test
  // looks at them.
  static void Reset() {
    interEvery = 30;
    autoAds = true;
    scale = 1.5f;
    label = "x";
    big = 5;
    seen.clear();
  }
};

class EasyRemoteConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EasyRemoteConfig::ResetStaticStateForTests();
    Tuning::Reset();
    engine::RegisterCoreTypes();
    engine::TypeRegistry::Global().Register<EasyRemoteConfig>();
    // Limits the search to Tuning, which lets the discovery test expect an exact list whatever
    // other types are registered in the process.
    EasyRemoteConfig::SetSearchedTypes({&engine::TypeRegistry::Global().Register<Tuning>()});
  }
  void TearDown() override {
    // The searched types are static as well; emptying the list keeps Tuning from being searched by
    // later tests.
    EasyRemoteConfig::SetSearchedTypes({});
    EasyRemoteConfig::ResetStaticStateForTests();
  }

  // Every call makes a new scene object with its own binder, so a test calls this once and keeps
  // the reference.
  EasyRemoteConfig& Binder() { return *engine::SceneObject::Create("Binder")->AddComponent<EasyRemoteConfig>(); }
  // Hands values to the analytics service as a fetch would. The tests run engine.Step() before
  // they check the effects. The default names give the event "EasyRemoteConfig:ABTesting:seq:B".
  void Deliver(std::map<std::string, std::string> values, std::string test = "seq", std::string variant = "B") {
    Services().Analytics().DeliverRemoteConfigs({std::move(values), std::move(test), std::move(variant)});
  }
  engine::SdkServices& Services() { return engine.GetService<engine::SdkServices>(); }
  // Keeps journal order and skips other analytics calls, so the tests can compare positions. After
  // Journal().Clear() the next event is at index 0.
  std::vector<std::string> DesignEvents() {
    std::vector<std::string> names;
    for (const auto& e : Services().Journal().EntriesOf("analytics")) {
      if (e.call == "DesignEvent") names.push_back(e.args["eventName"].get<std::string>());
    }
    return names;
  }

  // Built with the fixture, so it exists before SetUp runs and lives until after TearDown.
  engine::Engine engine;
};

TEST(RemoteConfigTextTest, TextsReadTheSameOnEveryDevice) {
  using T = VelkorTools::EasyRemoteConfigs::RemoteConfigText;
  // An empty optional means the text was refused. Surrounding blanks and a plus sign are accepted;
  // 2147483648, one past the largest int32, is refused and not wrapped or clamped.
  const std::pair<const char*, std::optional<int32_t>> ints[] = {
      {"45", 45}, {" -7 ", -7}, {"+12", 12}, {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt}, {"99999999999999999999", std::nullopt}, {"abc", std::nullopt},
      {"4.5", std::nullopt}, {"", std::nullopt}, {"-", std::nullopt}, {"1 2", std::nullopt}};
  for (const auto& [text, value] : ints) EXPECT_EQ(T::ParseInt32(text), value) << text;

  // Letter case and surrounding blanks don't matter, but only the two words count: "0" and "yes"
  // are refused, not read as false and true.
  const std::pair<const char*, std::optional<bool>> bools[] = {
      {"false", false}, {"FALSE", false}, {" True\t", true}, {"0", std::nullopt}, {"yes", std::nullopt}, {"", std::nullopt}};
  for (const auto& [text, value] : bools) EXPECT_EQ(T::ParseBool(text), value) << text;

  // Commas are skipped as group marks, but not in front of the first digit. Too small a number
  // becomes 0 ("1e-50"), while one beyond the float range, such as "1e39", is refused.
  const std::pair<const char*, std::optional<float>> floats[] = {
      {"1,000.5", 1000.5f}, {" -2.5e3 ", -2500.0f}, {"+.5", 0.5f}, {"5.", 5.0f}, {"1e-50", 0.0f},
      {"3.4028234e38", 3.4028234e38f}, {"1e39", std::nullopt}, {"1e400", std::nullopt}, {"NaN", std::nullopt},
      {"Infinity", std::nullopt}, {"inf", std::nullopt}, {",5", std::nullopt}, {"1,5.5.5", std::nullopt},
      {"1e", std::nullopt}, {".", std::nullopt}, {"0x10", std::nullopt}, {"", std::nullopt}};
  for (const auto& [text, value] : floats) EXPECT_EQ(T::ParseFloat(text), value) << text;
}

TEST_F(EasyRemoteConfigTest, DiscoveryTakesTheMarkedStaticsWithTheirTypesAndTexts) {
  // Opened before Initialize because the warning about NotCallable is logged during discovery.
  engine::LogCapture log;
  EasyRemoteConfig& binder = Binder();
  binder.Initialize();
  std::vector<std::string> found;
  for (const auto& c : binder.RemoteConfigs()) found.push_back(c.Key() + " " + c.Type() + " " + c.Value());
  // The order is that of the StaticField calls in Describe. Values are shown as text, so the bool
  // reads "True".
  EXPECT_EQ(found, (std::vector<std::string>{"InterEvery Int 30", "AutoAds Bool True", "Scale Float 1.5",
                                             "Label String x", "Big Int64 5"}));
  EXPECT_EQ(binder.RemoteConfigs()[0].Description(), "Minimal time");
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "NotCallable is marked"));
  EXPECT_FALSE(binder.IsRemoteConfigFetched());
  EXPECT_TRUE(DesignEvents().empty()) << "nothing is reported before a fetch";
}

TEST_F(EasyRemoteConfigTest, EachUpdateWritesTheFieldsReportsThemAndCallsTheMarkedMethodAfter) {
  EasyRemoteConfig& binder = Binder();
  int waited = 0;
  // Registered before Initialize and before any fetch, so it has to wait for the first delivery.
  binder.WhenRemoteConfigFetched([&] { ++waited; });
  binder.Initialize();
  binder.Initialize();  // no second listener

  engine::LogCapture log;
  // Label is left out on purpose, and Big gets a text although its field type is not written.
  Deliver({{"InterEvery", "45"}, {"AutoAds", "FALSE"}, {"Scale", "1,000.5"}, {"Big", "7"}});
  engine.Step();
  EXPECT_EQ(Tuning::interEvery, 45);
  EXPECT_FALSE(Tuning::autoAds);
  EXPECT_FLOAT_EQ(Tuning::scale, 1000.5f);
  EXPECT_EQ(Tuning::label, "x");
  EXPECT_EQ(Tuning::big, 5);
  // A second listener from the repeated Initialize would have left two entries here.
  EXPECT_EQ(Tuning::seen, (std::vector<std::string>{"45/off"}));
  EXPECT_EQ(waited, 1);
  // The events carry the delivered text, not the field: "1,000.5" stays unformatted and Big
  // reports 7 while its field is still 5. Label, which was not delivered, reports its current "x".
  // The test group comes last.
  EXPECT_EQ(DesignEvents(), (std::vector<std::string>{
                                "EasyRemoteConfig:RemoteConfigs:InterEvery:45", "EasyRemoteConfig:RemoteConfigs:AutoAds:FALSE",
                                "EasyRemoteConfig:RemoteConfigs:Scale:1,000.5", "EasyRemoteConfig:RemoteConfigs:Label:x",
                                "EasyRemoteConfig:RemoteConfigs:Big:7", "EasyRemoteConfig:ABTesting:seq:B"}));

  // A rejected text keeps the field, is reported, and is the default when the key goes missing.
  Services().Journal().Clear();
  Deliver({{"InterEvery", "abc"}, {"Scale", "NaN"}}, "seq", "C");
  engine.Step();
  // The field keeps 45 from the first delivery; it does not fall back to the initial 30.
  EXPECT_EQ(Tuning::interEvery, 45);
  EXPECT_FLOAT_EQ(Tuning::scale, 1000.5f);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "the text \"abc\" of \"InterEvery\" is not a Int; the field keeps 45"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "\"NaN\" of \"Scale\""));
  // Cleared again so that indexes 0 and 1 below belong to the empty delivery.
  Services().Journal().Clear();
  Deliver({});
  engine.Step();
  EXPECT_EQ(DesignEvents()[0], "EasyRemoteConfig:RemoteConfigs:InterEvery:abc");
  EXPECT_EQ(DesignEvents()[1], "EasyRemoteConfig:RemoteConfigs:AutoAds:FALSE");
  // One call for each of the three deliveries, including the one with refused texts and the empty
  // one.
  EXPECT_EQ(Tuning::seen.size(), 3u);
  EXPECT_EQ(waited, 1) << "a waiting callback runs once";
  binder.WhenRemoteConfigFetched([&] { ++waited; });
  EXPECT_EQ(waited, 2) << "after a fetch it runs at once";
}

TEST_F(EasyRemoteConfigTest, ValuesFetchedEarlierApplyBeforeInitializeReturns) {
  // Delivered and stepped before a binder exists, so Initialize has to pick the values up from the
  // service itself.
  Deliver({{"AutoAds", "false"}, {"Label", " spaced "}});
  engine.Step();
  EasyRemoteConfig& binder = Binder();
  binder.Initialize();
  EXPECT_FALSE(Tuning::autoAds);
  // String texts are taken as they are; the blanks that number and bool parsing ignores are kept
  // here.
  EXPECT_EQ(Tuning::label, " spaced ");
  EXPECT_EQ(Tuning::seen, (std::vector<std::string>{"30/off"}));
  EXPECT_TRUE(binder.IsRemoteConfigFetched());
  // A later update runs everything again.
  Deliver({{"AutoAds", "True"}});
  engine.Step();
  EXPECT_EQ(Tuning::seen, (std::vector<std::string>{"30/off", "30/on"}));
}

TEST_F(EasyRemoteConfigTest, StartInitializesOnlyWhenAskedTo) {
  Deliver({{"InterEvery", "12"}});
  engine.Step();
  // False has to come first: interEvery is not reset between the passes, so after a pass that
  // wrote 12 the check for 30 would fail.
  for (const bool atStart : {false, true}) {
    EasyRemoteConfig::ResetStaticStateForTests();
    EasyRemoteConfig* binder = engine::SceneObject::Create("Binder")->AddComponent<EasyRemoteConfig>();
    // Set before the binder's first Step, because that Step is where it initializes or doesn't.
    binder->initializeAtStart = atStart;
    engine.Step();
    EXPECT_EQ(Tuning::interEvery, atStart ? 12 : 30) << atStart;
    EXPECT_EQ(binder->IsRemoteConfigFetched(), atStart);
    engine::Object::Destroy(&binder->GetSceneObject());
    // Lets the Destroy take effect, so the first binder is gone before the second pass makes its
    // own.
    engine.Step();
  }
}

}  // namespace remote_config_test
