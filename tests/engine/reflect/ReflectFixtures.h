/*
 * Each class carries a static Describe that lists its name, fields and methods on a TypeBuilder,
 * and registering the class turns that list into the data the tests query. Unit ties the others
 * together: it derives from the abstract BaseUnit, holds a Point by value, and has an enum, a
 * reference to another Unit and two events, so one registration covers most kinds of field. Its
 * static s_count and Settings::s_destroyed are only declared here, so one source file of the
 * program has to define them.
 */
#pragma once
// Small registered classes shared by the reflection tests.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/reflect/DataAsset.h"
#include "engine/reflect/TypeRegistry.h"

namespace reflect_test {

using engine::TypeBuilder;

struct Tag : engine::Attribute {
  explicit Tag(std::string t) : text(std::move(t)) {}
  std::string text;
};

enum class Mood : int32_t { Calm = 0, Angry = 3 };

struct Point {
  int32_t x = 0;
  float weight = 1.5f;
  std::vector<int32_t> tags;
  static void Describe(TypeBuilder<Point>& type) {
    type.Name("Tests.Point");
    type.Field("x", &Point::x);
    type.Field("weight", &Point::weight);
    type.Field("tags", &Point::tags);
  }
};

class BaseUnit : public engine::Component {
 public:
  int32_t hp = 10;
  int attacks = 0;
  virtual void Attack() { ++attacks; }
  static void Describe(TypeBuilder<BaseUnit>& type) {
    type.Name("Tests.BaseUnit").Abstract().With(std::make_shared<Tag>("base"));
    type.Field("hp", &BaseUnit::hp);
    type.Method("Attack", &BaseUnit::Attack).With(std::make_shared<Tag>("attack"));
  }
};

class Unit : public BaseUnit {
 public:
  static constexpr int c_executionOrder = -50;
  Mood mood = Mood::Calm;
  Point point;
  engine::Ref<Unit> target;
  std::string label = "u";
  engine::Event<> onHit;
  engine::Event<int32_t> onScore;
  static int32_t s_count;
  int lastScore = -1;
  int hits = 0;

  // Adds 10 where the base adds 1, so the total tells which body ran.
  void Attack() override { attacks += 10; }
  void Hit() { ++hits; }
  void Score(int32_t value) { lastScore = value; }
  int32_t Add(int32_t a, int32_t b) const { return a + b; }
  static void Describe(TypeBuilder<Unit>& type) {
    type.Name("Tests.Unit").Base<BaseUnit>();
    type.Field("mood", &Unit::mood);
    type.Field("point", &Unit::point);
    type.Field("target", &Unit::target);
    // Private alone keeps a field from being serialized, as with m_cache below; Serialized brings
    // this one back in.
    type.Field("m_secret", &Unit::m_secret).Private().Serialized().With(std::make_shared<Tag>("secret"));
    type.Field("m_cache", &Unit::m_cache).Private();
    type.Field("label", &Unit::label).NonSerialized();
    type.Field("onHit", &Unit::onHit);
    type.Field("onScore", &Unit::onScore);
    type.StaticField("s_count", &Unit::s_count);
    type.Method("Attack", &Unit::Attack);
    type.Method("Hit", &Unit::Hit).Private();
    type.Method("Score", &Unit::Score).Params({"value"});
    // With b defaulting to 5, a call that gives only a = 2 returns 7.
    type.Method("Add", &Unit::Add).Params({"a", "b"}).Default("b", engine::Value(int32_t{5}));
    type.Enum<Mood>("Mood", {{"Calm", 0}, {"Angry", 3}});
  }

 private:
  float m_secret = 2.0f;
  float m_cache = 0.0f;
};

// Not registered itself: the registry sees it as a Unit.
class UnregisteredUnit : public Unit {};

class Settings : public engine::DataAsset {
 public:
  int32_t level = 1;
  int wakes = 0;
  // Static, unlike wakes, because the instance is gone by the time a test reads the count.
  static int s_destroyed;
  static void Describe(TypeBuilder<Settings>& type) {
    type.Name("Tests.Settings");
    type.Field("level", &Settings::level);
  }

 protected:
  void Awake() override { ++wakes; }
  void OnDestroy() override { ++s_destroyed; }
};

}  // namespace reflect_test
