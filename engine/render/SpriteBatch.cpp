#include "engine/render/SpriteBatch.h"

#include <cstddef>

#include "engine/render/GlApi.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

SpriteBatch::SpriteBatch(ShaderProgram& shader) : m_shader(shader) {
  glGenVertexArrays(1, &m_vertexArray);
  glGenBuffers(1, &m_vertexBuffer);
  glBindVertexArray(m_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
  const GLsizei stride = sizeof(SpriteVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
  glBindVertexArray(0);
}

SpriteBatch::~SpriteBatch() {
  glDeleteVertexArrays(1, &m_vertexArray);
  glDeleteBuffers(1, &m_vertexBuffer);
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
  m_vertices.insert(m_vertices.end(), {a, b, c, a, c, d});
}

void SpriteBatch::AddTriangle(unsigned texture, const SpriteVertex& a, const SpriteVertex& b,
                              const SpriteVertex& c) {
  UseTexture(texture);
  m_vertices.insert(m_vertices.end(), {a, b, c});
}

void SpriteBatch::Flush() {
  if (m_vertices.empty()) return;
  m_shader.Use();
  m_shader.Set("uMatrix", m_matrix);
  m_shader.Set("uAlphaClip", m_alphaClip);
  m_shader.Set("uTexture", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, m_texture);
  glBindVertexArray(m_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(SpriteVertex)),
               m_vertices.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size()));
  glBindVertexArray(0);
  m_vertices.clear();
  ++m_drawCalls;
}

}  // namespace engine
