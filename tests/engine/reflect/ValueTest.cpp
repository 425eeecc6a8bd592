// Generic values: exact conversions, field reads and writes, method calls, designer-bound event lists.
#include <gtest/gtest.h>

#include <limits>

#include "ReflectFixtures.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/EventBinding.h"

using namespace engine;
using namespace reflect_test;

namespace {

TEST(ValueTest, ConversionsAreExactOrRefused) {
  struct Case { Value from; ValueKind to; std::optional<Value> expected; };
  // A number converts only if its value survives unchanged. 2^40 is too big for 32 bits, 3.5 has a
  // fraction, 1e300 is beyond float, and 9.3e18 is just over the 64-bit limit of about 9.22e18;
  // all are refused, not wrapped, rounded or clamped. 3.0 is whole, so it passes. A bool or a
  // string does not count as a number, even "7".
  const Case cases[] = {
      {Value(int32_t{5}), ValueKind::Float, Value(5.0f)},
      {Value(int64_t{1} << 40), ValueKind::Int32, std::nullopt},
      {Value(int64_t{-3}), ValueKind::Int32, Value(int32_t{-3})},
      {Value(3.0), ValueKind::Int32, Value(int32_t{3})},
      {Value(3.5f), ValueKind::Int32, std::nullopt},
      {Value(1e300), ValueKind::Float, std::nullopt},
      {Value(std::numeric_limits<double>::quiet_NaN()), ValueKind::Int64, std::nullopt},
      {Value(9.3e18), ValueKind::Int64, std::nullopt},
      {Value(true), ValueKind::Int32, std::nullopt},
      {Value("7"), ValueKind::Int32, std::nullopt},
      {Value(int32_t{2}), ValueKind::Enum, Value::Enum(2)},
      {Value::Enum(4), ValueKind::Int64, Value(int64_t{4})},
      {Value(Vector2(1, 2)), ValueKind::Vector3, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<Value> got = c.from.ConvertTo(c.to);
    // Stops the test on a mismatch, so once got has a value, the expected one can be dereferenced
    // too.
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.from.ToString() << " to " << ValueKindName(c.to);
    if (got) {
      EXPECT_EQ(*got, *c.expected) << c.from.ToString();
    }
  }
}

TEST(ValueTest, FieldsReadAndWriteGenerically) {
  Engine engine;
  const TypeInfo& type = TypeRegistry::Global().Register<Unit>();
  Unit* unit = SceneObject::Create("u")->AddComponent<Unit>();
  Unit* other = SceneObject::Create("v")->AddComponent<Unit>();
  // Fields are read and written through this raw address, which stands for the object as a Unit.
  void* self = type.AddressOf(*unit);

  EXPECT_TRUE(type.FindField("mood")->Set(self, Value(int32_t{3})));
  EXPECT_EQ(unit->mood, Mood::Angry);
  // hp is declared by BaseUnit, so the address is first moved to the base part of the object. 42.0
  // is whole and therefore fits an int32 field.
  EXPECT_TRUE(type.FindField("hp")->Set(type.UpcastTo(self, *type.Base()), Value(42.0)));
  EXPECT_EQ(unit->hp, 42);
  EXPECT_FALSE(type.FindField("hp")->Set(self, Value(4.5)));
  EXPECT_EQ(unit->hp, 42);

  // A struct value overwrites the members it names; its list is replaced.
  unit->point.tags = {1, 2, 3};
  const Value point = Value::Struct("Tests.Point", {{"x", Value(int32_t{9})}, {"tags", Value::List({Value(int32_t{4})})}});
  EXPECT_TRUE(type.FindField("point")->Set(self, point));
  EXPECT_EQ(unit->point.x, 9);
  // The struct value above did not name weight, so it keeps its default.
  EXPECT_FLOAT_EQ(unit->point.weight, 1.5f);
  EXPECT_EQ(unit->point.tags, std::vector<int32_t>{4});
  // One bad element leaves the whole struct alone.
  const Value bad = Value::Struct("Tests.Point", {{"x", Value(int32_t{1})}, {"tags", Value::List({Value("no")})}});
  EXPECT_FALSE(type.FindField("point")->Set(self, bad));
  // x = 1 would have been acceptable by itself and comes before the bad list, so the 9 still here
  // rules out a half-written struct.
  EXPECT_EQ(unit->point.x, 9);

  // References accept their class only.
  EXPECT_TRUE(type.FindField("target")->Set(self, Value::Reference(other)));
  EXPECT_EQ(unit->target.Get(), other);
  // A SceneObject is an Object but not a Unit; the refusal also keeps the earlier target instead
  // of clearing it.
  EXPECT_FALSE(type.FindField("target")->Set(self, Value::Reference(&other->GetSceneObject())));
  EXPECT_EQ(unit->target.Get(), other);
  EXPECT_EQ(type.FindField("target")->Get(self).AsObject(), other);

  // A static field belongs to no instance, so nullptr will do as the address.
  EXPECT_EQ(type.FindField("s_count")->Get(nullptr), Value(int32_t{7}));
  // Private is only a flag on the field and does not block reading it here.
  EXPECT_EQ(type.FindField("m_secret")->Get(self), Value(2.0f));
}

TEST(ValueTest, MethodsTakeDefaultsAndRefuseBadArguments) {
  Engine engine;
  const TypeInfo& type = TypeRegistry::Global().Register<Unit>();
  Unit* unit = SceneObject::Create("u")->AddComponent<Unit>();
  const MethodInfo* add = type.FindMethod("Add");
  ASSERT_NE(add, nullptr);
  // Of the two parameters only a has no default.
  EXPECT_EQ(add->RequiredParameterCount(), 1);
  EXPECT_EQ(add->Parameters()[1].name, "b");
  Value result;
  // 2 plus the default 5 gives 7.
  EXPECT_TRUE(add->InvokeOn(*unit, {Value(int32_t{2})}, &result));
  EXPECT_EQ(result, Value(int32_t{7}));
  // Arguments go through the same exact conversion as fields: the 64-bit 3 fits an int32, and 2 +
  // 3 = 5.
  EXPECT_TRUE(add->InvokeOn(*unit, {Value(int32_t{2}), Value(int64_t{3})}, &result));
  EXPECT_EQ(result, Value(int32_t{5}));

  LogCapture log;
  // Three refusals, one logged error apiece: the default covers b but not a, the string "2" is not
  // parsed as a number, and a SceneObject is not a Unit.
  EXPECT_FALSE(add->InvokeOn(*unit, {}, &result));
  EXPECT_FALSE(add->InvokeOn(*unit, {Value("2")}, &result));
  EXPECT_FALSE(add->InvokeOn(unit->GetSceneObject(), {Value(int32_t{1})}, &result));
  EXPECT_EQ(log.Count(LogType::Error), 3);

  // A virtual method called through the base's registration runs the override.
  EXPECT_TRUE(type.Base()->FindMethod("Attack")->InvokeOn(*unit));
  // The override adds 10; the base's own body would have left 1.
  EXPECT_EQ(unit->attacks, 10);
}

TEST(ValueTest, EventListsBindByTargetAndMethodName) {
  Engine engine;
  TypeRegistry::Global().Register<Unit>();
  Unit* source = SceneObject::Create("source")->AddComponent<Unit>();
  Unit* listener = SceneObject::Create("listener")->AddComponent<Unit>();
  int codeCalls = 0;
  source->onScore.AddListener([&codeCalls](int32_t) { ++codeCalls; });

  // Capturing has to begin before the entries are set, since an unknown method is reported while
  // binding, not when the event fires.
  LogCapture log;
  SetPersistentCalls(source->onScore, {{Ref<Object>(listener), "Score"}, {Ref<Object>(listener), "Hit"},
                                       {Ref<Object>(listener), "Missing"}});
  EXPECT_TRUE(log.Contains(LogType::Warning, "Missing"));
  source->onScore.Invoke(12);
  EXPECT_EQ(listener->lastScore, 12);  // takes the event's argument
  EXPECT_EQ(listener->hits, 1);        // takes none
  EXPECT_EQ(codeCalls, 1);

  // Entries read back as written, the unresolved one included; code listeners are not entries.
  const std::vector<PersistentCall> calls = PersistentCallsOf(source->onScore);
  // Stops here on a wrong count, because the lines below index into the list.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[2].method, "Missing");
  EXPECT_EQ(calls[0].target.Get(), listener);

  // Replacing the entries keeps the code listener.
  SetPersistentCalls(source->onScore, {});
  source->onScore.Invoke(1);
  // A surviving Score entry would have made this 1.
  EXPECT_EQ(listener->lastScore, 12);
  EXPECT_EQ(codeCalls, 2);

  // A destroyed target is skipped.
  SetPersistentCalls(source->onHit, {{Ref<Object>(listener), "Hit"}});
  // Destroys at once, where Destroy would wait for the end of the frame and leave the target alive
  // for the Invoke below.
  Object::DestroyImmediate(listener);
  // There is no value to check: the test passes by coming through this call.
  source->onHit.Invoke();
}

}  // namespace
