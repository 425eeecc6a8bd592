#pragma once
// Marks the method that build tooling calls to set up the build settings from their text form (methods). It carries no data and changes nothing at run time.
#include "engine/reflect/Attribute.h"

namespace VelkorTools::Core::Attributes {

class SetupBuildSettingJSONAttribute : public engine::Attribute {};

}  // namespace VelkorTools::Core::Attributes
