#pragma once
// Registers the tuning inspector's components and assets with the type registry.
namespace VelkorTools::Lanthe {

void RegisterTypes();

}  // namespace VelkorTools::Lanthe
