/*
 * Keeps each baked Detour tile in a file of its own, found by the fingerprint of the input it was
 * built from. Encode puts a fixed header before the tile and Write saves both under the
 * fingerprint's name; Load derives the same name, checks the header against name and contents, and
 * only then passes the tile to NavMeshData. Both sides share the offsets and little-endian
 * helpers, so a change of layout must reach Encode and HeaderProblem together, with a new
 * c_fileFormatVersion.
 */
#include "engine/nav/NavMeshBakeFile.h"

#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/data/FileSystem.h"
#include "engine/data/Path.h"
#include "engine/core/Fnv1aHash.h"

namespace engine {

namespace {

// Eight characters without a terminator, so it is copied and compared by its size, not as a C
// string.
constexpr char c_magic[8] = {'N', 'A', 'V', 'M', 'E', 'S', 'H', '\n'};
constexpr uint32_t c_fileFormatVersion = 1;

// Where each header field starts.
constexpr size_t c_versionAt = 8;
constexpr size_t c_lengthAt = 12;
constexpr size_t c_fingerprintAt = 16;
// The last field: its 8 bytes end at 32, which is c_headerSize, where the tile starts.
constexpr size_t c_checksumAt = 24;

uint64_t Checksum(const unsigned char* bytes, size_t size) {
  Fnv1aHash hash;
  hash.AddBytes(bytes, size);
  return hash.Value();
}

// Overwrites bytes of out in place, lowest first, so out must already reach at + bytes. In 4
// bytes, 0x0102 becomes 02 01 00 00; bits above that width are dropped.
void PutLittleEndian(std::string& out, size_t at, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xff);
}

uint64_t GetLittleEndian(const std::string& in, size_t at, int bytes) {
  uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) {
    // Going through unsigned char keeps a byte such as 0xff at 255 where char is signed; as -1 it
    // would set all the higher bits too.
    value |= uint64_t{static_cast<unsigned char>(in[at + static_cast<size_t>(i)])} << (8 * i);
  }
  return value;
}

std::string Hex(uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// Why the file's header does not vouch for a tile of the fingerprint, or "" when it does.
std::string HeaderProblem(const std::string& file, uint64_t fingerprint) {
  // Has to come first: the reads below use fixed offsets in the header, and the length check
  // subtracts the header size, which would wrap round for a shorter file.
  if (file.size() < NavMeshBakeFile::c_headerSize) return "is too short for its header";
  if (std::memcmp(file.data(), c_magic, sizeof c_magic) != 0) return "is not a baked navigation mesh";
  const uint64_t version = GetLittleEndian(file, c_versionAt, 4);
  if (version != c_fileFormatVersion) {
    return "is of format version " + std::to_string(version) + ", not " + std::to_string(c_fileFormatVersion);
  }
  const uint64_t stored = GetLittleEndian(file, c_fingerprintAt, 8);
  if (stored != fingerprint) return "was baked for fingerprint " + Hex(stored) + ", not for its name";
  const uint64_t length = GetLittleEndian(file, c_lengthAt, 4);
  if (length != file.size() - NavMeshBakeFile::c_headerSize) {
    return "holds " + std::to_string(file.size() - NavMeshBakeFile::c_headerSize) + " bytes of mesh, not " +
           std::to_string(length);
  }
  const auto* tile = reinterpret_cast<const unsigned char*>(file.data()) + NavMeshBakeFile::c_headerSize;
  if (Checksum(tile, length) != GetLittleEndian(file, c_checksumAt, 8)) return "is damaged (its checksum differs)";
  return "";
}

}  // namespace

std::string NavMeshBakeFile::FileName(uint64_t fingerprint) { return Hex(fingerprint) + c_extension; }

std::string NavMeshBakeFile::Folder() { return Path::Combine(FileSystem::ContentFolder(), c_folder); }

std::string NavMeshBakeFile::PathFor(uint64_t fingerprint) { return Path::Combine(Folder(), FileName(fingerprint)); }

std::string NavMeshBakeFile::Encode(uint64_t fingerprint, const std::vector<unsigned char>& tile) {
  std::string file(c_headerSize, '\0');
  std::memcpy(file.data(), c_magic, sizeof c_magic);
  PutLittleEndian(file, c_versionAt, c_fileFormatVersion, 4);
  PutLittleEndian(file, c_lengthAt, tile.size(), 4);
  PutLittleEndian(file, c_fingerprintAt, fingerprint, 8);
  PutLittleEndian(file, c_checksumAt, Checksum(tile.data(), tile.size()), 8);
  file.append(reinterpret_cast<const char*>(tile.data()), tile.size());
  return file;
}

std::unique_ptr<NavMeshData> NavMeshBakeFile::Load(uint64_t fingerprint) {
  const std::string path = PathFor(fingerprint);
  if (!FileSystem::FileExists(path)) return nullptr;
  // ReadText keeps every byte; it only drops a UTF-8 byte-order mark, which the magic never starts with.
  std::string file;
  if (!FileSystem::ReadText(path, file)) {
    Log::Warning("NavMesh: ignoring the baked mesh " + path + ": it can't be read");
    return nullptr;
  }
  const std::string problem = HeaderProblem(file, fingerprint);
  if (!problem.empty()) {
    Log::Warning("NavMesh: ignoring the baked mesh " + path + ": it " + problem);
    return nullptr;
  }
  const auto* tile = reinterpret_cast<const unsigned char*>(file.data()) + c_headerSize;
  std::unique_ptr<NavMeshData> mesh = NavMeshData::FromBytes(tile, file.size() - c_headerSize);
  if (!mesh) Log::Warning("NavMesh: ignoring the baked mesh " + path + ": Detour can't use its tile");
  return mesh;
}

bool NavMeshBakeFile::Write(const std::string& folder, uint64_t fingerprint, const NavMeshData& mesh) {
  // Encode would give an empty tile a header that passes HeaderProblem (length 0, matching hash),
  // so it is refused before it reaches the disk.
  if (mesh.Bytes().empty()) {
    Log::Error("NavMesh: a mesh without data can't be baked");
    return false;
  }
  return FileSystem::WriteTextAtomic(Path::Combine(folder, FileName(fingerprint)), Encode(fingerprint, mesh.Bytes()));
}

}  // namespace engine
