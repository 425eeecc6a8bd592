#pragma once
// Registers the iris with the type registry.
namespace Zub {

void RegisterTypes();

}  // namespace Zub
