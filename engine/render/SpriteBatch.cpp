/*
 * Gathers triangles in memory and draws them with one GL call for as long as texture, matrix and
 * alpha clip stay the same. A change to one of the three flushes what is queued before the new
 * value is stored, so earlier vertices are drawn with the state they were added under. The last
 * group has no such change after it, so the caller must call Flush.
 */
#include "engine/render/SpriteBatch.h"

#include <cstddef>

#include "engine/render/GlApi.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

SpriteBatch::SpriteBatch(ShaderProgram& shader) : m_shader(shader) {
  Gl().GenVertexArrays(1, &m_vertexArray);
  Gl().GenBuffers(1, &m_vertexBuffer);
  // The vertex array records the attribute layout and the buffer it reads from, so Flush only has
  // to bind it again.
  Gl().BindVertexArray(m_vertexArray);
  Gl().BindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
  const GLsizei stride = sizeof(SpriteVertex);
  Gl().EnableVertexAttribArray(0);
  Gl().VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, position)));
  Gl().EnableVertexAttribArray(1);
  Gl().VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
  Gl().EnableVertexAttribArray(2);
  // Colours are four bytes that GL scales to the range 0 to 1, so 255 reaches the shader as 1.0.
  Gl().VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
  Gl().BindVertexArray(0);
}

SpriteBatch::~SpriteBatch() {
  Gl().DeleteVertexArrays(1, &m_vertexArray);
  Gl().DeleteBuffers(1, &m_vertexBuffer);
}

void SpriteBatch::SetMatrix(const Matrix4x4& matrix) {
  if (matrix == m_matrix) return;
  Flush();
  m_matrix = matrix;
}

void SpriteBatch::SetAlphaClip(float clip) {
  if (clip == m_alphaClip) return;
  Flush();
  m_alphaClip = clip;
}

void SpriteBatch::UseTexture(unsigned texture) {
  if (texture != m_texture) {
    Flush();
    m_texture = texture;
  }
}

void SpriteBatch::AddQuad(unsigned texture, const SpriteVertex& a, const SpriteVertex& b, const SpriteVertex& c,
                          const SpriteVertex& d) {
  UseTexture(texture);
  // The corners go around the quad, and the diagonal from a to c splits it into two triangles.
  // Each quad takes 6 vertices, so 5 quads queue 30.
  m_vertices.insert(m_vertices.end(), {a, b, c, a, c, d});
}

void SpriteBatch::AddTriangle(unsigned texture, const SpriteVertex& a, const SpriteVertex& b,
                              const SpriteVertex& c) {
  UseTexture(texture);
  m_vertices.insert(m_vertices.end(), {a, b, c});
}

void SpriteBatch::Flush() {
  // An empty batch costs no draw call and is not counted, so state can be changed repeatedly
  // before anything is added.
  if (m_vertices.empty()) return;
  m_shader.Use();
  m_shader.Set("uMatrix", m_matrix);
  m_shader.Set("uAlphaClip", m_alphaClip);
  // The sampler is given texture unit 0, the unit made active for the bind below.
  m_shader.Set("uTexture", 0);
  Gl().ActiveTexture(GL_TEXTURE0);
  Gl().BindTexture(GL_TEXTURE_2D, m_texture);
  Gl().BindVertexArray(m_vertexArray);
  Gl().BindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
  Gl().BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(SpriteVertex)),
               m_vertices.data(), GL_STREAM_DRAW);
  Gl().DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size()));
  Gl().BindVertexArray(0);
  // Clearing keeps the vector's capacity, so later batches can reuse the memory.
  m_vertices.clear();
  ++m_drawCalls;
}

}  // namespace engine
