// The build and editor attributes: plain markers found by their type on whatever carries them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "VelkorTools/Core/Attributes/HideInNormalInspectorAttribute.h"
#include "VelkorTools/Core/Attributes/LayerDropdownAttribute.h"
#include "VelkorTools/Core/Attributes/SetupBuildSettingAttribute.h"
#include "VelkorTools/Core/Attributes/SetupBuildSettingJSONAttribute.h"
#include "VelkorTools/Core/Attributes/TagDropdownAttribute.h"
#include "VelkorTools/Core/BuildHelpers/ScriptingSymbolAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"

namespace BuildAttributeTests {

using namespace VelkorTools::Core::Attributes;
using VelkorTools::Core::BuildHelpers::ScriptingSymbolAttribute;

// Attaches attribute objects to a class, its fields and its methods, then looks them up again by
// C++ type. Describe hands shared attribute instances to the type builder, and the TypeInfo
// returned by Register answers the queries. A lookup is tied to its carrier: one call covers the
// class itself, another takes a method's registered name, so a marker on one member doesn't count
// for another.
class Tooling {
 public:
  static void Describe(engine::TypeBuilder<Tooling>& type) {
    type.Name("BuildAttributeTests.Tooling")
        .With(std::make_shared<ScriptingSymbolAttribute>(ScriptingSymbolAttribute::c_ownSymbol));
    type.Field("layer", &Tooling::layer).With(std::make_shared<LayerDropdownAttribute>());
    type.Field("tag", &Tooling::tag).With(std::make_shared<TagDropdownAttribute>());
    type.Field("hidden", &Tooling::hidden).With(std::make_shared<HideInNormalInspectorAttribute>());
    // The string given here is the key that FindMethodAttribute takes, so it has to stay equal to
    // the one used in the test.
    type.Method("Setup", &Tooling::Setup).With(std::make_shared<SetupBuildSettingAttribute>());
    type.Method("SetupJson", &Tooling::SetupJson).With(std::make_shared<SetupBuildSettingJSONAttribute>());
  }
  void Setup() {}
  void SetupJson() {}
  int layer = 0;
  std::string tag;
  bool hidden = false;
};

TEST(BuildAttributesTest, MarkersAndTheScriptingSymbolAreFoundByType) {
  const engine::TypeInfo& type = engine::TypeRegistry::Global().Register<Tooling>();
  const ScriptingSymbolAttribute* symbol = type.FindAttribute<ScriptingSymbolAttribute>();
  ASSERT_NE(symbol, nullptr);
  EXPECT_EQ(symbol->Value(), "VELKORCORE");
  EXPECT_NE(type.FindMethodAttribute<SetupBuildSettingAttribute>("Setup"), nullptr);
  EXPECT_NE(type.FindMethodAttribute<SetupBuildSettingJSONAttribute>("SetupJson"), nullptr);
  // SetupJson carries only the JSON marker. This would fail if the lookup ignored the method name
  // or took the JSON marker for the plain one.
  EXPECT_EQ(type.FindMethodAttribute<SetupBuildSettingAttribute>("SetupJson"), nullptr);
  EXPECT_EQ(type.FindAttribute<LayerDropdownAttribute>(), nullptr);  // on a field, not the class
}

}  // namespace BuildAttributeTests
