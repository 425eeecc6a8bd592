#pragma once
// Where fuzz targets that read files keep them: a memory-backed folder when there is one, since every
// atomic write flushes to disk and a disk would slow the runs a hundredfold.
#include <string>

#include "engine/data/FileSystem.h"

namespace fuzz {

inline std::string ScratchRoot() { return engine::FileSystem::FolderExists("/dev/shm") ? "/dev/shm" : "/tmp"; }

}  // namespace fuzz
