/*
 * Describes the inspector's look to the type registry, with every field open to serialization; a
 * search by name must use the exact spelling given here, as with parapgraphFontSize.
 */
#include "VelkorTools/Lanthe/Settings.h"

#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::Lanthe {

void Settings::Describe(engine::TypeBuilder<Settings>& type) {
  type.Name("VelkorTools.Lanthe.Settings");
  type.Field("button", &Settings::button);
  type.Field("back", &Settings::back);
  type.Field("forward", &Settings::forward);
  type.Field("dark", &Settings::dark);
  type.Field("basic", &Settings::basic);
  type.Field("focus", &Settings::focus);
  type.Field("close", &Settings::close);
  type.Field("size", &Settings::size);
  type.Field("headerFontSize", &Settings::headerFontSize);
  type.Field("parapgraphFontSize", &Settings::parapgraphFontSize);
}

}  // namespace VelkorTools::Lanthe
