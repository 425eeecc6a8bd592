// Registration: names, bases, field and method order, flags, attributes, factories, type tests.
#include <gtest/gtest.h>

#include "ReflectFixtures.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

using namespace engine;
using namespace reflect_test;

// The single definition for the whole program. ValueTest.cpp reads s_count through its field and
// expects this 7, so a test that changes it must put it back.
int32_t Unit::s_count = 7;
int Settings::s_destroyed = 0;

namespace {

std::vector<std::string> Names(const std::vector<const FieldInfo*>& fields) {
  std::vector<std::string> out;
  for (const FieldInfo* f : fields) out.push_back(f->Name());
  return out;
}

TEST(TypeRegistryTest, DescribesNameBaseAndFieldsInBothWalkOrders) {
  const TypeInfo& unit = TypeRegistry::Global().Register<Unit>();
  ASSERT_NE(unit.Base(), nullptr);
  EXPECT_EQ(unit.Base()->QualifiedName(), "Tests.BaseUnit");
  EXPECT_EQ(unit.SimpleName(), "Unit");
  EXPECT_EQ(TypeRegistry::Global().Find("Tests.Unit"), &unit);
  EXPECT_EQ(Names(unit.FieldsBaseFirst()),
            (std::vector<std::string>{"hp", "mood", "point", "target", "m_secret", "m_cache", "label", "onHit",
                                      "onScore", "s_count"}));
  // The same fields with Unit's own ahead of the inherited ones: hp moves from the front to the
  // back.
  EXPECT_EQ(Names(unit.FieldsOwnFirst()).front(), "mood");
  EXPECT_EQ(Names(unit.FieldsOwnFirst()).back(), "hp");
  // The registry keeps registration order, bases first.
  const auto& types = TypeRegistry::Global().Types();
  // No test here registers BaseUnit directly; the Base<BaseUnit>() in Unit's description brings it
  // in. Were it missing, find would give end() and the comparison below would fail as well.
  const auto base = std::find(types.begin(), types.end(), unit.Base());
  EXPECT_LT(base, std::find(types.begin(), types.end(), &unit));
}

TEST(TypeRegistryTest, FieldFlagsDecideWhatIsSerialized) {
  const TypeInfo& unit = TypeRegistry::Global().Register<Unit>();
  struct Case { const char* field; bool serialized; bool isPublic; bool isStatic; };
  // s_count is public and still not serialized, because it is static. label is public too and
  // stays out only through NonSerialized, while m_secret is private and gets in through
  // Serialized.
  const Case cases[] = {
      {"hp", true, true, false},      {"m_secret", true, false, false}, {"m_cache", false, false, false},
      {"label", false, true, false},  {"s_count", false, true, true},   {"onHit", true, true, false},
  };
  for (const Case& c : cases) {
    const FieldInfo* f = unit.FindField(c.field);
    ASSERT_NE(f, nullptr) << c.field;
    EXPECT_EQ(f->IsSerialized(), c.serialized) << c.field;
    EXPECT_EQ(f->IsPublic(), c.isPublic) << c.field;
    EXPECT_EQ(f->IsStatic(), c.isStatic) << c.field;
  }
  EXPECT_EQ(unit.FindField("m_secret")->FindAttribute<Tag>()->text, "secret");
  // BaseUnit as a type carries a Tag, but its field hp does not take it over.
  EXPECT_EQ(unit.FindField("hp")->FindAttribute<Tag>(), nullptr);
}

TEST(TypeRegistryTest, AttributesAreFoundOnBasesAndOverriddenMethods) {
  const TypeInfo& unit = TypeRegistry::Global().Register<Unit>();
  ASSERT_NE(unit.FindAttribute<Tag>(), nullptr);
  EXPECT_EQ(unit.FindAttribute<Tag>()->text, "base");
  // With false the search stops at the class itself, and Unit has no Tag of its own.
  EXPECT_EQ(unit.FindAttribute<Tag>(false), nullptr);
  ASSERT_NE(unit.FindMethodAttribute<Tag>("Attack"), nullptr);
  // Unit registers its Attack without a Tag, so this text comes from the base's registration of
  // the same name.
  EXPECT_EQ(unit.FindMethodAttribute<Tag>("Attack")->text, "attack");
  EXPECT_EQ(unit.FindMethod("Hit")->GetVisibility(), Visibility::Private);
  // Own class first: the override is found before the base declaration.
  EXPECT_EQ(&unit.FindMethod("Attack")->Owner(), &unit);
}

TEST(TypeRegistryTest, EnumsAndSubclassesInRegistrationOrder) {
  const TypeInfo& unit = TypeRegistry::Global().Register<Unit>();
  // An enum registered inside a class is filed under the owner's full name, a plus sign and its
  // own name.
  const EnumInfo* mood = TypeRegistry::Global().FindEnum("Tests.Unit+Mood");
  ASSERT_NE(mood, nullptr);
  EXPECT_EQ(mood->NameOf(3), "Angry");
  EXPECT_EQ(mood->ValueOf("Calm"), 0);
  EXPECT_EQ(unit.FindField("mood")->Type().EnumType(), mood);
  const auto subclasses = TypeRegistry::Global().SubclassesOf(*unit.Base());
  ASSERT_FALSE(subclasses.empty());
  // Depends on Unit being the first subclass of BaseUnit registered in this program.
  EXPECT_EQ(subclasses.front(), &unit);
  // Abstract classes are left out unless asked for.
  EXPECT_TRUE(unit.Base()->IsAbstract());
  const TypeInfo* component = TypeRegistry::Global().Find("Tests.BaseUnit");
  EXPECT_TRUE(TypeRegistry::Global().SubclassesOf(*component).size() >= 1);
}

TEST(TypeRegistryTest, FactoriesAndTypeTests) {
  Engine engine;
  const TypeInfo& unitType = TypeRegistry::Global().Register<Unit>();
  SceneObject* object = SceneObject::Create("host");
  Component* added = unitType.AddComponentTo(*object);
  ASSERT_NE(added, nullptr);
  // Describe never mentions the order; the -50 comes from the class constant alone.
  EXPECT_EQ(added->ExecutionOrder(), Unit::c_executionOrder);
  EXPECT_TRUE(added->HasWoken());
  EXPECT_EQ(unitType.Base()->AddComponentTo(*object), nullptr);  // abstract: no factory

  EXPECT_TRUE(unitType.IsExactType(*added));
  EXPECT_TRUE(unitType.Base()->IsInstance(*added));
  EXPECT_FALSE(unitType.Base()->IsExactType(*added));
  EXPECT_TRUE(unitType.IsA(*unitType.Base()));
  EXPECT_FALSE(unitType.Base()->IsA(unitType));

  UnregisteredUnit* sub = object->AddComponent<UnregisteredUnit>();
  EXPECT_EQ(TypeRegistry::Global().TypeOf(*sub), &unitType);
  // TypeOf answers Unit for both objects, so IsExactType is what tells a real Unit from a subclass
  // that was never registered.
  EXPECT_FALSE(unitType.IsExactType(*sub));
  // With no registered class to fall back on, the answer is nullptr.
  EXPECT_EQ(TypeRegistry::Global().TypeOf(object->GetTransform()), nullptr);
}

TEST(TypeRegistryTest, DataAssetsWakeOnceAndDieWithTheEngine) {
  // The counter outlives each test, so it starts from 0 here whatever ran before.
  Settings::s_destroyed = 0;
  {
    // The inner scope ends the engine before the last check, which counts what its teardown
    // destroyed.
    Engine engine;
    const TypeInfo& type = TypeRegistry::Global().Register<Settings>();
    EXPECT_EQ(type.Category(), TypeCategory::DataAsset);
    Settings* made = DataAsset::Create<Settings>();
    EXPECT_EQ(made->wakes, 1);
    // A second Wake does nothing, so code that can't tell whether an asset is awake may still call
    // it.
    made->Wake();
    EXPECT_EQ(made->wakes, 1);
    Ref<Settings> gone(DataAsset::Create<Settings>());
    Object::Destroy(gone.Get());
    EXPECT_TRUE(gone);  // deferred to the end of the frame
    engine.Step();
    EXPECT_FALSE(gone);
    EXPECT_EQ(Settings::s_destroyed, 1);
    // A factory-made asset is not woken until asked.
    std::unique_ptr<Object> raw = type.CreateObject();
    // The factory returns a plain Object, while Adopt takes ownership as a DataAsset. release()
    // gives the pointer up and the new unique_ptr takes it over in the same expression, so it has
    // one owner throughout. The downcast relies on the category checked above.
    auto* fresh = static_cast<Settings*>(DataAsset::Adopt(std::unique_ptr<DataAsset>(static_cast<DataAsset*>(raw.release()))));
    EXPECT_EQ(fresh->wakes, 0);
  }
  // One from `gone` and one from `made` give 2; a third would mean OnDestroy ran for an asset that
  // had never woken.
  EXPECT_EQ(Settings::s_destroyed, 2);  // `made` at teardown; `fresh` never woke
}

}  // namespace
