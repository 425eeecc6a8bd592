#pragma once
namespace VarnetAnimations {

// Registers the tween components and the sequence with the type registry.
void RegisterTypes();

}  // namespace VarnetAnimations
