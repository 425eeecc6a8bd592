#pragma once
// GLSL 330 sources of the renderer's programs.
namespace engine {

struct BuiltinShaders {
  // Meshes: lit (diffuse from directional and point lights plus trilight ambient) or unlit, both fogged.
  static const char* const c_meshVertex;
  static const char* const c_meshFragment;
  // Coloured, textured quads: the sky, particles, UI graphics and text. Fragments below uAlphaClip are dropped
  // (stencil-only mask shapes use it).
  static const char* const c_spriteVertex;
  static const char* const c_spriteFragment;
};

}  // namespace engine
