#pragma once
// Registers the navigation components (sources and agents) and their enums with the type registry, so
// scene files can hold them. The application calls this once, after RegisterCoreTypes.
namespace engine {

void RegisterNavTypes();

}  // namespace engine
