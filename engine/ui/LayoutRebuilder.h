#pragma once
// Runs the layout passes over a subtree at once: sizes are gathered children first and applied parents
// first, horizontally for the whole tree, then vertically (a text's height depends on its width). The UI
// system does this for every root canvas each frame; call it directly to read a layout in the same frame.
namespace engine {

class RectTransform;

class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine
