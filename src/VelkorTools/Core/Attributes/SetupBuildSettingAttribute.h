#pragma once
// Marks the method that build tooling calls to set up the build settings (methods). It carries no data and changes nothing at run time.
#include "engine/reflect/Attribute.h"

namespace VelkorTools::Core::Attributes {

class SetupBuildSettingAttribute : public engine::Attribute {};

}  // namespace VelkorTools::Core::Attributes
