#pragma once
// What the renderer shows until game content exists: lit primitives on a ground under a sky with light
// fog, a few sparkles, an overlay canvas with a picture, a title and a button that tints the cube, and the
// frame-time label.
namespace qel_app {

class SampleScene {
 public:
  // Builds the scene in the active scene of the running engine.
  static void Build();
};

}  // namespace qel_app
