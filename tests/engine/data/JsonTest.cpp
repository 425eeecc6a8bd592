// The JSON writer and the overwrite reader: order, floats, enums, nested lists, text, and all-or-nothing.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <algorithm>
#include <cstring>
#include <limits>

#include "DataFixtures.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/JsonReader.h"
#include "engine/data/JsonText.h"
#include "engine/data/JsonWriter.h"

using namespace engine;
using namespace data_test;

namespace {

// Keeps its keys sorted, as a curve does, whatever order a file gives them in.
struct SortedKeys {
  // The second successful read in a test would replace this list, not add to it, so the order seen
  // afterwards comes from Restore alone.
  std::vector<int32_t> keys;
  int reads = 0;
  // Runs as the after-read hook. Sorting here means a file may list keys in any order, and the
  // counter lets a test tell a hook that was skipped from one that ran on keys already in order.
  void Restore() {
    std::sort(keys.begin(), keys.end());
    ++reads;
  }
  static void Describe(TypeBuilder<SortedKeys>& type) {
    type.Name("Tests.SortedKeys").AfterRead(&SortedKeys::Restore);
    type.Field("keys", &SortedKeys::keys);
  }
};

// Names a field of its base class again: the value path keeps the first place and the last value.
class Shadowing : public SaveBase {
 public:
  // The member has its own C++ name but is described under the key "version", so two fields of one
  // object compete for a single JSON key.
  int32_t again = 9;
  static void Describe(TypeBuilder<Shadowing>& type) {
    type.Name("Tests.Shadowing").Base<SaveBase>();
    type.Field("version", &Shadowing::again);
  }
};

// The test framework builds a new fixture for each test, so each one gets its own Engine. The
// engine member is constructed before SetUp runs, which means the types are registered while an
// engine is alive.
class JsonTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterTestTypes(); }
  Engine engine;
};

// Comparing the whole text pins the key names, the order and the defaults at once. Keys come from
// the type description, so coins is written as "m_coins". Whole floats keep a ".0" while integers
// don't, an empty reference is null, and the default rotation has w 1.0. The run-time fields
// runtimeOnly and fileName must not appear.
TEST_F(JsonTest, WritesSerializedFieldsBaseFirstInDeclarationOrder) {
  GameSave* save = DataAsset::Create<GameSave>();
  const std::string text = JsonWriter::ToJson(*save);
  EXPECT_EQ(text,
            R"({"version":1,"m_coins":0,"m_firstTime":true,"m_levels":[],"last":0,"volume":0.5,"precise":0.0,)"
            R"("big":0,"title":"","v2":{"x":0.0,"y":0.0},"spot":{"x":0.0,"y":0.0,"z":0.0},)"
            R"("v4":{"x":0.0,"y":0.0,"z":0.0,"w":0.0},"turn":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},)"
            R"("tint":{"r":0.0,"g":0.0,"b":0.0,"a":0.0},"area":{"x":0.0,"y":0.0,"width":0.0,"height":0.0},)"
            R"("names":[],"grid":[],"settings":null})");
}

TEST_F(JsonTest, FloatsUseTheShortestTextThatReadsBackExactly) {
  // The values cover both ends of the float range, subnormals, signed zero and decimals with no
  // exact binary form. 16777217 is 2^24 + 1, which a float can't hold, so the literal is already
  // 16777216 when it reaches the writer.
  const float cases[] = {0.1f, 1.0f / 3.0f, std::numeric_limits<float>::denorm_min(), FLT_MIN, FLT_MAX, -FLT_MAX,
                         -0.0f, 123456789.0f, 16777217.0f, 2.5e-38f, 0.3f};
  for (const float value : cases) {
    Settings* settings = DataAsset::Create<Settings>();
    settings->speed = value;
    const std::string text = JsonWriter::ToJson(*settings);
    Settings* back = DataAsset::Create<Settings>();
    ASSERT_TRUE(JsonReader::Overwrite(text, *back)) << text;
    // Compares bits, because == treats -0.0 and 0.0 as equal and would miss a lost sign.
    EXPECT_EQ(std::memcmp(&back->speed, &value, sizeof(float)), 0) << text;
  }
  Settings* tenth = DataAsset::Create<Settings>();
  tenth->speed = 0.1f;
  // Reading back exactly isn't enough: 0.1f widened to a double would print as 0.10000000149011612
  // and still read back. This line demands the short form.
  EXPECT_EQ(JsonWriter::ToJson(*tenth), R"({"level":1,"speed":0.1,"next":null})");
}

// ToJson writes its text directly; it must be the very text of the value path, which every stored file
// was written with: floats, escapes, invalid UTF-8, references, event lists and repeated names alike.
TEST_F(JsonTest, TheTextWriterMatchesTheValuePathByteForByte) {
  // Compares the two ways to the same text: ToJson writes it directly, while ToJsonValue builds a
  // tree that Dump then prints.
  const auto expectSame = [](const Object& object) {
    EXPECT_EQ(JsonWriter::ToJson(object), JsonText::Dump(JsonWriter::ToJsonValue(object)));
  };
  TypeRegistry::Global().Register<Shadowing>();
  expectSame(*DataAsset::Create<GameSave>());
  // Both fields use the key "version", so the text must hold it once, in the base field's place,
  // with the derived value 9. A writer that simply printed each field in turn would repeat the
  // key.
  expectSame(*DataAsset::Create<Shadowing>());

  GameSave* save = DataAsset::Create<GameSave>();
  save->levels = {LevelRecord{"Level_0001", 2, {{RunStatus::Won, 30.5f}, {RunStatus::Lost, 1e-7f}}, 1}};
  save->last = static_cast<RunStatus>(-123456);
  save->precise = -1e300;
  save->big = std::numeric_limits<int64_t>::min();
  // These fields mix very large, very small and middling magnitudes, since a float's text may
  // change between plain and exponent notation with its size, and both paths must change at the
  // same point.
  save->v2 = Vector2(1e20f, -0.0f);
  save->spot = Vector3(123456789.0f, 0.0001f, 0.00001f);
  save->v4 = Vector4(FLT_MAX, FLT_MIN, std::numeric_limits<float>::denorm_min(), 1e15f);
  save->tint = Color(1e16f, 0.3f, 1.0f / 3.0f, 2.5e-38f);
  save->area = Rect(std::nanf(""), INFINITY, 16777217.0f, 100.0f);  // written as 0 with warnings
  save->names = {"plain", "quote \" and \\", "tab\t line\n \x01 \x1f \x7f", "Élan 漢字", "bad \xff\xfe \xc3", ""};
  save->grid = {{}, {1, -2, 2147483647}};
  save->settings = DataAsset::Create<Settings>();
  expectSame(*save);

  Mover* mover = SceneObject::Create("Mover")->AddComponent<Mover>();
  Manager* manager = SceneObject::Create("Manager")->AddComponent<Manager>();
  mover->buddy = mover;
  mover->manager = manager;
  // The crowd holds a set reference and an empty one, so both forms are compared inside a list as
  // well as in plain fields.
  mover->crowd = {Ref<Mover>(mover), Ref<Mover>()};
  SetPersistentCalls(mover->onDone, {{Ref<Object>(manager), "Ping"}});
  expectSame(*mover);

  // Floats over the whole range of bit patterns, every exponent and plenty of mantissas.
  Settings* settings = DataAsset::Create<Settings>();
  // The step is odd, so the low mantissa bits vary from sample to sample. One exponent spans 2^23
  // patterns, which gives about 80 samples for each and some 40,000 in all. The bound lies far
  // enough below 2^32 that the last addition can't wrap to zero and loop forever.
  for (uint32_t bits = 0; bits < 0xFF000000u; bits += 104729u) {
    std::memcpy(&settings->speed, &bits, sizeof(float));
    // Skips the infinities and NaNs from 0x7F800000 up, which would be written as 0 with a warning
    // each time.
    if (!std::isfinite(settings->speed)) continue;
    const std::string text = JsonWriter::ToJson(*settings);
    ASSERT_EQ(text, JsonText::Dump(JsonWriter::ToJsonValue(*settings))) << bits;
  }
}

TEST_F(JsonTest, RoundTripsNestedListsEnumsAndText) {
  GameSave* save = DataAsset::Create<GameSave>();
  save->coins = -7;
  save->firstTime = false;
  save->levels = {LevelRecord{"A", 2, {{RunStatus::Won, 30.5f}, {RunStatus::Unplayed, 0}}, 1}, LevelRecord{"B", 0, {}, -1}};
  save->last = static_cast<RunStatus>(-123456);  // undefined values survive
  save->precise = 0.1;
  save->big = std::numeric_limits<int64_t>::min();
  save->title = "Élan \"quoted\" \\ \n 漢字";
  save->spot = Vector3(1.5f, -2.25f, 1e-7f);
  // The squared length is 0.01 + 0.04 + 0.09 + 0.81 = 0.95, not 1. Equal texts below therefore
  // also show that reading keeps the four parts as given and doesn't normalize them.
  save->turn = Quaternion(0.1f, 0.2f, 0.3f, 0.9f);
  save->tint = Color(1, 0.5f, 0.25f, 0.125f);
  save->area = Rect(1, 2, 3, 4);
  save->names = {"", "x"};
  // The empty inner list must come back as an element of its own; dropping it would shift {3} to
  // index 1.
  save->grid = {{1, 2}, {}, {3}};
  const std::string text = JsonWriter::ToJson(*save);

  GameSave* back = DataAsset::Create<GameSave>();
  ASSERT_TRUE(JsonReader::Overwrite(text, *back));
  // Writing the copy again compares every serialized field at once. The checks that follow look at
  // the values themselves, since a field lost by both writes would leave the texts equal.
  EXPECT_EQ(JsonWriter::ToJson(*back), text);
  ASSERT_EQ(back->levels.size(), 2u);
  EXPECT_EQ(back->levels[0].runs[0].status, RunStatus::Won);
  EXPECT_EQ(back->levels[0].currentRun, 1);
  EXPECT_EQ(static_cast<int32_t>(back->last), -123456);
  EXPECT_EQ(back->title, save->title);
  EXPECT_EQ(back->grid, save->grid);
  EXPECT_EQ(back->big, save->big);
}

// An overwrite merges members into an object but replaces lists. "spot" gives only y, so (1,2,3)
// becomes (1,20,3), while the old level doesn't lend its values to the new one.
TEST_F(JsonTest, OverwriteKeepsAbsentMembersAndIgnoresUnknownOnes) {
  GameSave* save = DataAsset::Create<GameSave>();
  save->coins = 5;
  save->volume = 0.75f;
  save->spot = Vector3(1, 2, 3);
  // The text below has keys that look like this field and fileName. Both must keep their values,
  // because only described fields are matched.
  save->runtimeOnly = 9;
  save->fileName = "kept";
  save->levels = {LevelRecord{"old", 3, {{RunStatus::Lost, 1}}, 0}};
  ASSERT_TRUE(JsonReader::Overwrite(
      R"({"m_coins":6,"unknown":{"deep":[1,2]},"spot":{"y":20},"m_runtimeOnly":1,"fileName":"x",)"
      R"("m_levels":[{"m_name":"new"}]})",
      *save));
  EXPECT_EQ(save->coins, 6);
  EXPECT_FLOAT_EQ(save->volume, 0.75f);
  EXPECT_EQ(save->spot, Vector3(1, 20, 3));
  EXPECT_EQ(save->runtimeOnly, 9);  // not serialized: never read
  EXPECT_EQ(save->fileName, "kept");
  // The array replaced the list; its element started from the defaults.
  ASSERT_EQ(save->levels.size(), 1u);
  EXPECT_EQ(save->levels[0].name, "new");
  EXPECT_EQ(save->levels[0].currentRun, -1);
  EXPECT_TRUE(save->levels[0].runs.empty());
  // Integers written as whole floats, and enums from any 32-bit value.
  ASSERT_TRUE(JsonReader::Overwrite(R"({"m_coins":12.0,"last":2147483647,"big":-9007199254740993})", *save));
  EXPECT_EQ(save->coins, 12);
  EXPECT_EQ(static_cast<int32_t>(save->last), 2147483647);
  EXPECT_EQ(save->big, -9007199254740993);
}

// Parts are checked in their declared order, not in the order of the text. In the second case z
// comes first in the text, yet the error names y; in the third, width is named before height. The
// unknown part q is ignored, and 1e39 fails because it is beyond the float range.
TEST_F(JsonTest, VectorsTakeTheirPartsInAnyOrderAndNameTheFirstBadOne) {
  struct Case {
    const char* text;
    const char* error;  // empty when the read succeeds
  };
  const Case cases[] = {
      {R"({"area":{"height":4,"x":1,"width":3,"y":2},"tint":{"a":0.5,"r":1}})", ""},
      {R"({"spot":{"z":"far","y":"up"}})", "spot: y: expected a float"},
      {R"({"area":{"height":"tall","x":1,"width":"wide"}})", "area: width: expected a float"},
      {R"({"turn":{"w":1e39,"q":"ignored"}})", "turn: w: expected a float"},
  };
  for (const Case& c : cases) {
    GameSave* save = DataAsset::Create<GameSave>();
    // Starts away from the expected result, so Rect(1,2,3,4) can only come from the text. The tint
    // starts at zero instead, which is what its absent g and b must keep.
    save->area = Rect(9, 9, 9, 9);
    save->tint = Color(0, 0, 0, 0);
    std::string error;
    // An empty expected error stands for success, so one comparison covers both kinds of case.
    EXPECT_EQ(JsonReader::Overwrite(std::string(c.text), *save, ResourceReferences(), &error), *c.error == '\0')
        << c.text;
    EXPECT_EQ(error, c.error) << c.text;
    if (*c.error == '\0') {
      EXPECT_EQ(save->area, Rect(1, 2, 3, 4));
      EXPECT_EQ(save->tint, Color(1, 0, 0, 0.5f));
    }
  }
}

// The inputs fail at different depths: in the syntax, at the root, in a field's kind, in its
// range, or inside nested lists. Range cases sit just past the edge: 2147483648 is one above the
// 32-bit maximum, 9223372036854775808 is 2^63, and 4294967296 is 2^32, which would become enum
// value 0 if its high bits were cut off.
TEST_F(JsonTest, MalformedInputChangesNothing) {
  const char* inputs[] = {
      "",
      "{",
      R"({"m_coins":1} trailing)",
      "[1,2]",
      "null",
      R"({"m_coins":"5"})",
      R"({"m_coins":1.5})",
      R"({"m_coins":2147483648})",
      R"({"m_coins":-2147483649})",
      R"({"m_coins":true})",
      R"({"m_coins":null})",
      R"({"volume":1e39})",
      R"({"volume":1e400})",
      R"({"big":9223372036854775808})",
      R"({"m_firstTime":1})",
      R"({"title":5})",
      R"({"title":null})",
      R"({"last":4294967296})",
      R"({"spot":[1,2,3]})",
      R"({"spot":{"x":"1"}})",
      R"({"m_levels":{"m_name":"a"}})",
      R"({"m_levels":[{"m_name":"a"},{"m_runs":[{"status":"WON"}]}]})",
      R"({"grid":[[1],[2.5]]})",
      R"({"names":["a",null]})",
      R"({"settings":5})",
      R"({"settings":{"resource":7}})",
      R"({"settings":{}})",
      "{\"title\":\"\xff\xfe\"}",
      "{\"m_coins\":1 /* comment */}",
  };
  GameSave* save = DataAsset::Create<GameSave>();
  save->coins = 3;
  save->levels = {LevelRecord{"keep", 1, {}, 0}};
  save->title = "before";
  // The text of the whole object serves as a snapshot, so a partial change to any serialized field
  // shows up after each failed read. All inputs share one object, and a leak from one would also
  // fail the later ones.
  const std::string before = JsonWriter::ToJson(*save);
  for (const char* input : inputs) {
    std::string error;
    // Valid members come first in several inputs: they must not be applied either.
    const std::string text = std::string(input).empty() ? input : input;
    EXPECT_FALSE(JsonReader::Overwrite(text, *save, ResourceReferences(), &error)) << input;
    EXPECT_FALSE(error.empty()) << input;
    EXPECT_EQ(JsonWriter::ToJson(*save), before) << input;
  }
}

TEST_F(JsonTest, BadTextNeverMakesAnUnreadableFile) {
  GameSave* save = DataAsset::Create<GameSave>();
  save->title = "bad \xff\xfe bytes";
  save->volume = std::numeric_limits<float>::infinity();
  save->spot.y = std::nanf("");
  LogCapture log;
  const std::string text = JsonWriter::ToJson(*save);
  // Two warnings match the two non-finite floats; the bad bytes in the title are replaced without
  // adding to the count.
  EXPECT_EQ(log.Count(LogType::Warning), 2);
  GameSave* back = DataAsset::Create<GameSave>();
  // A value other than zero, so the 0 checked below must have been read from the text.
  back->volume = 9.0f;
  ASSERT_TRUE(JsonReader::Overwrite(text, *back));
  // EF BF BD is the UTF-8 form of U+FFFD, the replacement character. Each of the two bad bytes
  // gets one.
  EXPECT_EQ(back->title, "bad \xEF\xBF\xBD\xEF\xBF\xBD bytes");
  EXPECT_EQ(back->volume, 0.0f);
  EXPECT_EQ(back->spot.y, 0.0f);
}

TEST_F(JsonTest, AfterReadHooksRunOnlyWhenTheReadSucceeds) {
  // SortedKeys is a plain struct, not an engine object, so the read below is given its type
  // information and a raw pointer.
  const TypeInfo& type = TypeRegistry::Global().Register<SortedKeys>();
  SortedKeys value;
  ASSERT_TRUE(JsonReader::Overwrite(Json::parse(R"({"keys":[3,1,2]})"), type, &value, ResourceReferences(), nullptr));
  EXPECT_EQ(value.keys, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(value.reads, 1);
  // The bad second element fails the read after a valid first one. The count staying at 1 shows
  // the hook didn't run.
  EXPECT_FALSE(JsonReader::Overwrite(Json::parse(R"({"keys":[3,"x"]})"), type, &value, ResourceReferences(), nullptr));
  EXPECT_EQ(value.reads, 1);
}

TEST_F(JsonTest, CreatesNewAssetsAndRefusesBadOnes) {
  Settings* made = JsonReader::CreateAsset<Settings>(R"({"level":4})");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->level, 4);
  EXPECT_EQ(made->wakes, 1);
  EXPECT_EQ(made->seenLevelAtWake, 4);  // woken after its fields were read
  std::string error;
  EXPECT_EQ(JsonReader::CreateAsset<Settings>(R"({"level":"x"})", &error), nullptr);
  EXPECT_NE(error.find("level"), std::string::npos);
  const TypeInfo* abstract = TypeRegistry::Global().Find("Tests.SaveBase");
  // "{}" is a valid text with nothing to read, so the refusal comes from the type: an abstract
  // class can't be created.
  EXPECT_EQ(JsonReader::CreateAsset("{}", *abstract), nullptr);
}

}  // namespace
