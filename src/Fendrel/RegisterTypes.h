#pragma once
// Registers the merge board's classes with the type registry.
namespace Fendrel {

void RegisterTypes();

}  // namespace Fendrel
