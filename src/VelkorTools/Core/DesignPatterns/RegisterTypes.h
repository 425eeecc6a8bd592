#pragma once
namespace VelkorTools::Core::DesignPatterns {

// Registers the design-pattern classes that are created or saved by name: the state-machine ticker and
// the datastores.
void RegisterTypes();

}  // namespace VelkorTools::Core::DesignPatterns
