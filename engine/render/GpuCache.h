#pragma once
// GPU copies of meshes and textures, keyed by their ids, uploaded on first use and again when their
// version changes. Copies of meshes and textures that no longer exist are deleted by Sweep.
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

class Mesh;
class Texture;

struct GpuMesh {
  unsigned vertexArray = 0;
  unsigned vertexBuffer = 0;
  unsigned indexBuffer = 0;
  int indexCount = 0;
};

class GpuCache {
 public:
  GpuCache() = default;
  ~GpuCache();
  GpuCache(const GpuCache&) = delete;
  GpuCache& operator=(const GpuCache&) = delete;

  // Interleaved position, normal, uv at attribute locations 0, 1, 2.
  const GpuMesh& Get(const std::shared_ptr<const Mesh>& mesh);
  // The GL texture name, with the texture's filter and wrap applied.
  unsigned Get(const std::shared_ptr<Texture>& texture);
  void Sweep();

 private:
  struct MeshEntry {
    GpuMesh gpu;
    uint64_t version = 0;
    std::weak_ptr<const Mesh> source;
  };
  struct TextureEntry {
    unsigned name = 0;
    uint64_t version = 0;
    std::weak_ptr<Texture> source;
  };
  void Upload(const Mesh& mesh, MeshEntry& entry);
  void Upload(const Texture& texture, TextureEntry& entry);

  std::unordered_map<uint64_t, MeshEntry> m_meshes;
  std::unordered_map<uint64_t, TextureEntry> m_textures;
};

}  // namespace engine
