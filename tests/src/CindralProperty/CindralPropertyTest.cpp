// Typed preference properties: reads go to the store every time, writes with events report what the
// store then holds, and the previous value is read before each write that raises events and before
// every array write.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CindralProperty/Bool.h"
#include "CindralProperty/ColorArray.h"
#include "CindralProperty/Int.h"
#include "CindralProperty/IntArray.h"
#include "CindralProperty/Long.h"
#include "CindralProperty/RegisterTypes.h"
#include "CindralProperty/StringArray.h"
#include "CindralProperty/Vector3.h"
#include "CindralX/CindralX.h"
#include "engine/data/JsonReader.h"
#include "engine/reflect/TypeRegistry.h"
#include "src/CindralX/PreferenceScratch.h"

namespace {

using engine::Preferences;

// Drives each typed property against a real preference store, changing the stored value through
// the property or directly under its key, then comparing reads, events and the previous value. The
// fixture gives each test its own scratch folder and engine, so a key starts absent and a property
// starts on its default. Listeners record into locals captured by reference, so those locals are
// declared before the writes they observe. A refused write is the means of telling a value read
// back from the store from the value passed in.
class CindralPropertyTest : public preference_test::PreferenceTest {};

TEST_F(CindralPropertyTest, BoolReportsItsDefaultThenTheWrittenValueWithBothEvents) {
  CindralProperty::Bool flag("flag", true);
  std::vector<bool> updated;
  std::vector<std::pair<bool, bool>> updated2;
  flag.OnValueUpdated.AddListener([&](bool v) { updated.push_back(v); });
  flag.OnValueUpdated2.AddListener([&](bool previous, bool v) { updated2.emplace_back(previous, v); });

  EXPECT_TRUE(flag.Value());
  EXPECT_FALSE(Preferences::HasKey("flag"));  // creating and reading write nothing
  flag.SetValue(false);
  // The fallback of -1 tells a stored false, which is 0, from a key that was never written.
  EXPECT_EQ(Preferences::GetInt("flag", -1), 0);
  EXPECT_FALSE(static_cast<bool>(flag));
  EXPECT_EQ(updated, std::vector<bool>{false});
  // The key was still absent when the previous value was read, so the first half of the pair is
  // the default, true.
  EXPECT_EQ(updated2, (std::vector<std::pair<bool, bool>>{{true, false}}));
}

TEST_F(CindralPropertyTest, NothingIsCachedAndEventsCarryTheValueReadBack) {
  CindralProperty::Int count("count", 1);
  // Written behind the property's back after it was created: a value remembered at construction
  // would still read 1.
  Preferences::SetInt("count", 9);
  EXPECT_EQ(count.Value(), 9);

  std::vector<int> updated;
  count.OnValueUpdated.AddListener([&](int v) { updated.push_back(v); });
  // Set up only after 9 is stored, so the refused 4 has something to fall back to.
  RefuseWritesOf("count");
  count.SetValue(4);  // refused: the events still fire, with what the store kept
  EXPECT_EQ(updated, std::vector<int>{9});
  EXPECT_EQ(count.previousValue, 9);
}

TEST_F(CindralPropertyTest, ASingleWriteWithoutEventsLeavesThePreviousValue) {
  CindralProperty::Long big("big", 5);
  big.SetValue(6);  // previous 5
  // Without events a single value skips reading the old one, so the 6 being replaced is never
  // recorded as previous.
  big.Set(7, false);
  EXPECT_EQ(big.Value(), 7);
  EXPECT_EQ(big.previousValue, 5);

  std::vector<std::pair<int64_t, int64_t>> updated2;
  // Attached after both writes, so the one recorded pair can come only from TriggerEvents.
  big.OnValueUpdated2.AddListener([&](int64_t previous, int64_t v) { updated2.emplace_back(previous, v); });
  big.TriggerEvents();
  // The pair jumps from 5 to 7: the current value comes from the store, the previous one from the
  // field last set by SetValue.
  EXPECT_EQ(updated2, (std::vector<std::pair<int64_t, int64_t>>{{5, 7}}));
}

TEST_F(CindralPropertyTest, AnArrayWriteAlwaysReadsThePreviousValue) {
  CindralProperty::IntArray sevens("sevens", 7, 3);
  EXPECT_EQ(sevens.Value(), (std::vector<int32_t>{7, 7, 7}));
  int events = 0;
  sevens.OnValueUpdated.AddListener([&](const std::vector<int32_t>&) { ++events; });

  // Unlike the single value above, an array records what it replaces even when events are off.
  sevens.Set({1}, false);
  EXPECT_EQ(sevens.previousValue, (std::vector<int32_t>{7, 7, 7}));
  sevens.SetValue({2, 3});
  EXPECT_EQ(sevens.previousValue, std::vector<int32_t>{1});
  // Only SetValue counts here; the Set before it was told to raise nothing.
  EXPECT_EQ(events, 1);

  CindralX::SetFloatArray("sevens", {1.0f});  // a rejected blob reads empty, not as the default
  EXPECT_TRUE(sevens.Value().empty());
}

TEST_F(CindralPropertyTest, ARefusedArrayWriteKeepsTheOldArrayAndReportsIt) {
  CindralProperty::StringArray names("names", "", 0);
  names.SetValue({"a", "b"});
  std::vector<std::vector<std::string>> reported;
  names.OnValueUpdated.AddListener([&](const std::vector<std::string>& v) { reported.push_back(v); });
  // 300 characters exceed the 255 that one string may have, so the write fails without any
  // injected refusal.
  names.SetValue({std::string(300, 'x')});
  EXPECT_EQ(reported, (std::vector<std::vector<std::string>>{{"a", "b"}}));
}

TEST_F(CindralPropertyTest, OtherKindsRoundTripThroughTheEncodings) {
  CindralProperty::Vector3 position("position", {1, 2, 3});
  EXPECT_EQ(position.Value(), engine::Vector3(1, 2, 3));
  position.SetValue({4, 5, 6});
  // Reading with the plain accessor shows that the property shares its key and encoding with code
  // that doesn't use properties.
  EXPECT_EQ(CindralX::GetVector3("position"), engine::Vector3(4, 5, 6));

  CindralProperty::ColorArray palette("palette", engine::Color::White(), 1);
  EXPECT_EQ(palette.Value(), std::vector<engine::Color>{engine::Color::White()});
  palette.SetValue({{0.5f, 0, 0, 1}, {0, 0, 1, 1}});
  EXPECT_EQ(palette.Value(), (std::vector<engine::Color>{{0.5f, 0, 0, 1}, {0, 0, 1, 1}}));
}

// A property set up in content (key and default as a designer fills them) reads its value through the
// store: the default until the key holds a value, then the stored value.
TEST_F(CindralPropertyTest, APropertyReadFromContentReadsItsValueThroughTheStore) {
  // Must come before the lookups below, whose results are dereferenced without a check.
  CindralProperty::RegisterTypes();
  const engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  std::string error;
  CindralProperty::IntArray lives;
  ASSERT_TRUE(engine::JsonReader::Overwrite(engine::Json::parse(R"({"key": "lives", "defaultValue": 3, "defaultSize": 2})"),
                                            *registry.Find("CindralProperty.IntArray"), &lives,
                                            engine::ResourceReferences(), &error))
      << error;
  // The key is absent, so the default 3 is repeated defaultSize times.
  EXPECT_EQ(lives.Value(), (std::vector<int32_t>{3, 3}));
  CindralX::SetIntArray("lives", {1, 2, 5});
  // A stored array keeps its own length: three elements come back although the default size is 2.
  EXPECT_EQ(lives.Value(), (std::vector<int32_t>{1, 2, 5}));

  CindralProperty::Bool sound;
  ASSERT_TRUE(engine::JsonReader::Overwrite(engine::Json::parse(R"({"key": "sound", "defaultValue": true})"),
                                            *registry.Find("CindralProperty.Bool"), &sound,
                                            engine::ResourceReferences(), &error))
      << error;
  EXPECT_TRUE(sound.Value());
  Preferences::SetInt("sound", 0);
  // A stored 0 wins over the default true, because the default applies only while the key is
  // absent.
  EXPECT_FALSE(sound.Value());
}

}  // namespace
