#pragma once
// Registers the engine's own core classes: scene objects (so designer-bound event lists can target
// SetActive) and transforms (the base of rect transforms). The application calls this first.
namespace engine {

void RegisterCoreTypes();

}  // namespace engine
