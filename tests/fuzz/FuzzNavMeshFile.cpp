// Untrusted baked navigation files (content/NavMeshes/<fingerprint>.navmesh): the wrapper's header, length
// and checksum checks, then the tile. Refused with a warning or loaded; no crash.
#include <cstdint>
#include <cstring>
#include <string>

#include "ScratchRoot.h"
#include "engine/core/Log.h"
#include "engine/data/FileSystem.h"
#include "engine/nav/NavMeshBakeFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    engine::Log::SetEchoToStderr(false);
    const std::string content = fuzz::ScratchRoot() + "/qel-fuzz-navmesh-" + std::to_string(::getpid());
    engine::FileSystem::SetContentFolder(content);
    engine::FileSystem::CreateFolders(engine::NavMeshBakeFile::Folder());
    return true;
  }();
  (void)ready;
  // The file is named after the fingerprint its header claims, so inputs reach past the name check.
  uint64_t fingerprint = 0;
  if (size >= 24) std::memcpy(&fingerprint, data + 16, sizeof(fingerprint));
  const std::string path = engine::NavMeshBakeFile::PathFor(fingerprint);
  if (!engine::FileSystem::WriteTextAtomic(path, std::string(reinterpret_cast<const char*>(data), size))) return 0;
  engine::NavMeshBakeFile::Load(fingerprint);
  engine::FileSystem::Delete(path);
  return 0;
}
