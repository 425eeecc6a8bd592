#pragma once
// Registers the tweening library's enums (ease, loop type, rotate mode) with the type registry, so
// components that keep tween settings in scene files can name them. The application calls this once.
namespace engine {

void RegisterTweenTypes();

}  // namespace engine
