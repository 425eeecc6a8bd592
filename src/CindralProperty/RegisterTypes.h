#pragma once
// Registers the typed preference properties with the type registry, in a fixed order.
namespace CindralProperty {

void RegisterTypes();

}  // namespace CindralProperty
