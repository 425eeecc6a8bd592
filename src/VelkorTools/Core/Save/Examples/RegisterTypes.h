#pragma once

namespace VelkorTools::Core::Save::Examples {

// The save examples: the two example saves and their scene component.
void RegisterTypes();

}  // namespace VelkorTools::Core::Save::Examples
