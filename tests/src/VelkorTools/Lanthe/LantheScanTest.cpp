// The scan of tagged members: records per component in order, methods before fields, own class before
// bases, which visibilities are found, and a fresh list on every scan.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VelkorTools/Lanthe/Command.h"
#include "VelkorTools/Lanthe/Lanthe.h"
#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/MethodInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"

namespace lanthe_scan_test {

using VelkorTools::Lanthe::Command;
using VelkorTools::Lanthe::Lanthe;

// Offers the scan a public, a private and a protected method with tags, so that Tagged can show
// which of them a derived class's record takes over.
class Base : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Base>& type) {
    type.Name("LantheTest.Base");
    type.Field("baseValue", &Base::baseValue).With(Command::FloatRange(0, 1));
    type.Method("BaseCall", &Base::BaseCall).With(Command::Text("from the base"));
    type.Method("Hidden", &Base::Hidden).Private().With(Command::Text(""));
    // Tagged overrides this without a tag of its own, so the description "base tag" can only come
    // from here.
    type.Method("Shared", &Base::Shared).Protected().With(Command::Text("base tag"));
  }
  float baseValue = 0;
  void BaseCall() {}
  void Hidden() {}
  virtual void Shared() {}
};

class Tagged : public Base {
 public:
  static void Describe(engine::TypeBuilder<Tagged>& type) {
    type.Name("LantheTest.Tagged");
    // Links the two descriptions, which lets a scan of a Tagged find the members described in
    // Base.
    type.Base<Base>();
    type.Field("count", &Tagged::count).With(Command::IntRange(0, 20));
    // Left out of the record although it is tagged: private fields are skipped, while the private
    // method Own is found.
    type.Field("secret", &Tagged::secret).Private().With(Command::StepInt(1));
    type.Field("plain", &Tagged::plain);
    type.Method("Own", &Tagged::Own).Private().With(Command::Text(""));
    type.Method("Untagged", &Tagged::Untagged);
    type.Method("Shared", &Tagged::Shared).Protected();  // the override: its tag is on the base
  }
  int count = 0;
  int secret = 0;
  int plain = 0;
  void Own() {}
  void Untagged() {}
  void Shared() override {}
};

// Has a field but no tag, so the scan makes no record for it.
class Bare : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Bare>& type) {
    type.Name("LantheTest.Bare");
    type.Field("x", &Bare::x);
  }
  float x = 0;
};

// "Methods | fields" of one record.
std::string Members(const Lanthe::Minion& minion) {
  std::string out;
  // A blank follows each method name and precedes each field name, which gives "Own Shared
  // BaseCall | count baseValue".
  for (const auto& m : minion.methods) out += m.info->Name() + " ";
  out += "|";
  for (const auto& f : minion.fields) out += " " + f.field;
  return out;
}

class LantheScanTest : public ::testing::Test {
 protected:
  LantheScanTest() {
    engine::TypeRegistry::Global().Register<Tagged>();
    engine::TypeRegistry::Global().Register<Bare>();
  }
  // Scans whatever components the search returns, in that order. The record list is static, but
  // each scan starts it afresh, so records left by an earlier test don't count.
  static void ScanAll() { Lanthe::Scan(engine::FindObjectsOfType<engine::Component>()); }
  engine::Engine engine;
};

TEST_F(LantheScanTest, RecordsFollowTheComponentsWithMethodsFirstAndOwnClassFirst) {
  engine::SceneObject* a = engine::SceneObject::Create("A");
  Tagged* first = a->AddComponent<Tagged>();
  a->AddComponent<Bare>();
  Tagged* second = engine::SceneObject::Create("B")->AddComponent<Tagged>();
  engine::SceneObject* off = engine::SceneObject::Create("Off");
  Tagged* disabled = engine::SceneObject::Create("Disabled")->AddComponent<Tagged>();
  disabled->SetEnabled(false);
  off->AddComponent<Tagged>();
  // An inactive object takes its component out of the search; disabling only the component does
  // not.
  off->SetActive(false);

  ScanAll();
  ScanAll();  // a second scan starts afresh
  // Five components were added: the one without tags and the one on the inactive object get no
  // record, which leaves three.
  ASSERT_EQ(Lanthe::minions.size(), 3u);
  EXPECT_EQ(Lanthe::minions[0].mono.Get(), first);
  EXPECT_EQ(Lanthe::minions[1].mono.Get(), second);
  EXPECT_EQ(Lanthe::minions[2].mono.Get(), disabled);  // disabled but on an active object
  // Own private method found, the base's private one not; the override carries the base's tag once.
  EXPECT_EQ(Members(Lanthe::minions[0]), "Own Shared BaseCall | count baseValue");
  // Index 1 is Shared, since the class's own methods come before the inherited BaseCall.
  EXPECT_EQ(Lanthe::minions[0].methods[1].attribute->description, "base tag");
  EXPECT_EQ(Lanthe::minions[0].fields[0].attribute->rangeInt, (std::pair<int, int>{0, 20}));
}

TEST_F(LantheScanTest, FactoriesSetOnlyTheirOwnField) {
  // The description is optional, so a range tag has none at all, which differs from the empty text
  // of Text("").
  EXPECT_FALSE(Command::IntRange(0, 20)->description.has_value());
  EXPECT_EQ(Command::IntRange(0, 20)->rangeFloat, engine::Vector2(0, 0));
  EXPECT_EQ(Command::FloatRange(0, 20)->rangeInt, (std::pair<int, int>{0, 0}));
  EXPECT_EQ(Command::FloatRange(-1.5f, 2)->rangeFloat, engine::Vector2(-1.5f, 2));
  EXPECT_EQ(Command::StepFloat(0.5f)->stepFloat, 0.5f);
  EXPECT_EQ(Command::StepInt(2)->stepInt, 2);
  EXPECT_EQ(Command::Text("x")->description, "x");
}

TEST_F(LantheScanTest, GetMinionAppendsOnceAndADestroyedComponentReadsAsMissing) {
  Tagged* component = engine::SceneObject::Create("A")->AddComponent<Tagged>();
  ScanAll();
  // Comparing addresses shows that the scanned component's own record is returned, neither a copy
  // nor a second entry.
  EXPECT_EQ(&Lanthe::GetMinion(component), &Lanthe::minions[0]);
  engine::Object::DestroyImmediate(&component->GetSceneObject());
  // The record stays in the list after its component is gone, so a reader must check mono before
  // using it.
  EXPECT_FALSE(Lanthe::minions[0].mono.IsAlive());
  ScanAll();
  // The next scan drops the dead record because it lists only the components found now.
  EXPECT_TRUE(Lanthe::minions.empty());
}

}  // namespace lanthe_scan_test
