#pragma once
// Navigation meshes baked ahead of time, so that loading a level loads its mesh instead of building it:
// content/NavMeshes/<fingerprint as 16 lowercase hex digits>.navmesh, named after the fingerprint of the
// build input they stand for (NavMeshBuilder::Fingerprint).
//
// A file is a 32-byte header, then the Detour tile exactly as the build made it (NavMeshData::Bytes).
// The header, numbers little-endian: the magic text "NAVMESH\n", the file format version (uint32), the
// tile's length (uint32), the fingerprint (uint64) and an FNV-1a 64 hash of the tile (uint64), which
// catches a file damaged after it was written.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/nav/NavMeshData.h"

namespace engine {

class NavMeshBakeFile {
 public:
  static constexpr const char* c_folder = "NavMeshes";  // under the content folder
  static constexpr const char* c_extension = ".navmesh";
  static constexpr size_t c_headerSize = 32;

  // "0123456789abcdef.navmesh".
  static std::string FileName(uint64_t fingerprint);
  // The content folder's NavMeshes/ folder, and the file for a fingerprint in it.
  static std::string Folder();
  static std::string PathFor(uint64_t fingerprint);

  // The whole file: header and tile.
  static std::string Encode(uint64_t fingerprint, const std::vector<unsigned char>& tile);
  // The baked mesh for the fingerprint from the content folder. Null when there is none (silently), and
  // null with a warning naming the file when it can't be read, its header disagrees with its name or its
  // contents, or Detour refuses the tile.
  static std::unique_ptr<NavMeshData> Load(uint64_t fingerprint);
  // Writes the mesh atomically into folder, which must exist; false, logged, when that fails.
  static bool Write(const std::string& folder, uint64_t fingerprint, const NavMeshData& mesh);
};

}  // namespace engine
