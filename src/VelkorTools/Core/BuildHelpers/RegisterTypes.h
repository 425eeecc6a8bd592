#pragma once

namespace VelkorTools::Core::BuildHelpers {

// The build settings, their text record and the scripting-symbol record.
void RegisterTypes();

}  // namespace VelkorTools::Core::BuildHelpers
