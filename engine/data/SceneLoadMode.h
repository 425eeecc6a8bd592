#pragma once
// How a scene load treats the scenes already loaded, and what an unload may also take away.
namespace engine {

// Single: the loaded scene replaces every other loaded scene (the kept scene stays) and becomes the
// active one. Additive: it joins them and the active scene stays.
enum class LoadSceneMode { Single = 0, Additive = 1 };

struct LoadSceneParameters {
  LoadSceneMode loadSceneMode = LoadSceneMode::Single;
};

// Scenes here own nothing beyond their objects, so both options unload the same.
enum class UnloadSceneOptions { None = 0, UnloadAllEmbeddedSceneObjects = 1 };

}  // namespace engine
