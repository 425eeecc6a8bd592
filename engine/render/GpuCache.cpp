/*
 * Uploads meshes and textures to GL when first asked for and hands back the stored names on later
 * calls. Each Get compares the entry's version with the source's and calls Upload on a difference,
 * which refills the existing GL objects and then records the version. Entries hold weak pointers,
 * so the cache keeps no source alive; Sweep finds the expired ones and frees their GL objects.
 * Every call that reaches GL, the destructor's included, needs the context current.
 */
#include "engine/render/GpuCache.h"

#include <vector>

#include "engine/render/GlApi.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Skips names that are 0 and resets the struct, so a second call deletes nothing.
void DeleteMesh(GpuMesh& gpu) {
  if (gpu.vertexArray) Gl().DeleteVertexArrays(1, &gpu.vertexArray);
  if (gpu.vertexBuffer) Gl().DeleteBuffers(1, &gpu.vertexBuffer);
  if (gpu.indexBuffer) Gl().DeleteBuffers(1, &gpu.indexBuffer);
  gpu = GpuMesh();
}

}  // namespace

GpuCache::~GpuCache() {
  for (auto& [id, entry] : m_meshes) DeleteMesh(entry.gpu);
  for (auto& [id, entry] : m_textures) Gl().DeleteTextures(1, &entry.name);
}

const GpuMesh& GpuCache::Get(const std::shared_ptr<const Mesh>& mesh) {
  // An unseen id gets a fresh entry with version 0, which differs from any non-zero mesh version
  // and so triggers the upload. The returned reference survives later insertions, since
  // unordered_map doesn't move its elements, but not the entry's removal by Sweep.
  MeshEntry& entry = m_meshes[mesh->Id()];
  if (entry.version != mesh->Version()) {
    entry.source = mesh;
    Upload(*mesh, entry);
  }
  return entry.gpu;
}

void GpuCache::Upload(const Mesh& mesh, MeshEntry& entry) {
  if (!entry.gpu.vertexArray) {
    Gl().GenVertexArrays(1, &entry.gpu.vertexArray);
    Gl().GenBuffers(1, &entry.gpu.vertexBuffer);
    Gl().GenBuffers(1, &entry.gpu.indexBuffer);
  }
  const size_t count = mesh.Vertices().size();
  std::vector<float> interleaved;
  interleaved.reserve(count * 8);
  for (size_t i = 0; i < count; ++i) {
    const Vector3& p = mesh.Vertices()[i];
    // Normals and uvs may be shorter than the vertex list; zeros fill the gap so that each vertex
    // still takes 8 floats.
    const Vector3 n = i < mesh.Normals().size() ? mesh.Normals()[i] : Vector3::Zero();
    const Vector2 uv = i < mesh.Uvs().size() ? mesh.Uvs()[i] : Vector2::Zero();
    interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
  }
  Gl().BindVertexArray(entry.gpu.vertexArray);
  Gl().BindBuffer(GL_ARRAY_BUFFER, entry.gpu.vertexBuffer);
  Gl().BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
               GL_STATIC_DRAW);
  // The vertex array records this binding, so it has to be made while that array is bound, and the
  // array is unbound before anything else binds an index buffer.
  Gl().BindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.gpu.indexBuffer);
  Gl().BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Triangles().size() * sizeof(uint32_t)),
               mesh.Triangles().data(), GL_STATIC_DRAW);
  // 32 bytes per vertex: position at byte 0, normal at 12, uv at 24.
  const GLsizei stride = 8 * sizeof(float);
  Gl().EnableVertexAttribArray(0);
  Gl().VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
  Gl().EnableVertexAttribArray(1);
  Gl().VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  Gl().EnableVertexAttribArray(2);
  Gl().VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
  Gl().BindVertexArray(0);
  entry.gpu.indexCount = static_cast<int>(mesh.Triangles().size());
  entry.version = mesh.Version();
}

unsigned GpuCache::Get(const std::shared_ptr<Texture>& texture) {
  TextureEntry& entry = m_textures[texture->Id()];
  if (entry.version != texture->Version()) {
    entry.source = texture;
    Upload(*texture, entry);
  }
  return entry.name;
}

void GpuCache::Upload(const Texture& texture, TextureEntry& entry) {
  // A changed texture keeps its name; only the contents and sampling settings are replaced.
  if (!entry.name) Gl().GenTextures(1, &entry.name);
  Gl().BindTexture(GL_TEXTURE_2D, entry.name);
  Gl().PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  Gl().TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.Bytes().data());
  // The same filter serves both directions, as no mipmaps are uploaded.
  const GLint filter = texture.Filter() == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
  const GLint wrap = texture.Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  Gl().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  Gl().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  Gl().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  Gl().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  entry.version = texture.Version();
}

void GpuCache::Sweep() {
  for (auto it = m_meshes.begin(); it != m_meshes.end();) {
    if (it->second.source.expired()) {
      DeleteMesh(it->second.gpu);
      // erase returns the next entry, so the loop advances by itself only when nothing was
      // removed.
      it = m_meshes.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = m_textures.begin(); it != m_textures.end();) {
    if (it->second.source.expired()) {
      Gl().DeleteTextures(1, &it->second.name);
      it = m_textures.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
