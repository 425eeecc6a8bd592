#pragma once
// Collects coloured, textured triangles and draws them in as few calls as the texture changes allow.
// Callers flush before changing GL state that the batch does not know about (stencil, blending).
#include <cstdint>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class ShaderProgram;

struct SpriteVertex {
  Vector3 position;
  Vector2 uv;
  Color32 color;
};

class SpriteBatch {
 public:
  explicit SpriteBatch(ShaderProgram& shader);
  ~SpriteBatch();
  SpriteBatch(const SpriteBatch&) = delete;
  SpriteBatch& operator=(const SpriteBatch&) = delete;

  // Sets the matrix of the next draws (flushing what was collected under the previous one).
  void SetMatrix(const Matrix4x4& matrix);
  // Fragments with alpha below the clip are dropped; 0 keeps everything.
  void SetAlphaClip(float clip);
  // Four corners in order around the quad.
  void AddQuad(unsigned texture, const SpriteVertex& a, const SpriteVertex& b, const SpriteVertex& c,
               const SpriteVertex& d);
  void AddTriangle(unsigned texture, const SpriteVertex& a, const SpriteVertex& b, const SpriteVertex& c);
  void Flush();

  int DrawCalls() const { return m_drawCalls; }
  void ResetStats() { m_drawCalls = 0; }

 private:
  void UseTexture(unsigned texture);

  ShaderProgram& m_shader;
  unsigned m_vertexArray = 0;
  unsigned m_vertexBuffer = 0;
  std::vector<SpriteVertex> m_vertices;
  unsigned m_texture = 0;
  Matrix4x4 m_matrix;
  float m_alphaClip = 0.0f;
  int m_drawCalls = 0;
};

}  // namespace engine
