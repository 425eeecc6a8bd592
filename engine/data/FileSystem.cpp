/*
 * Finds the data and content folders and wraps the POSIX file calls that read, replace, move and
 * delete files. A write goes to a temporary whose name carries the process id, then is renamed
 * over its target; the clean-up of stale temporaries parses that same suffix to learn whether the
 * writer still runs. Because it treats this process's own id as stale, it has to run before this
 * process starts writing. The only state kept between calls is the two folder overrides.
 */
#include "engine/data/FileSystem.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "engine/core/Log.h"
#include "engine/data/Path.h"

#ifndef QEL_SOURCE_DIR
#define QEL_SOURCE_DIR "."
#endif

namespace engine {
namespace {

// The static is built on first call and handed out by reference, so the getter and the setter
// share one string. Empty means no override is set.
std::string& DataFolderOverride() {
  static std::string folder;
  return folder;
}

std::string& ContentFolderOverride() {
  static std::string folder;
  return folder;
}

// Call it straight after the failing call, since any later system call may change errno.
std::string ErrnoText() { return std::strerror(errno); }

// A failure's reason goes to the caller when it asked for it, else to the log; false either way.
bool Fail(const std::string& reason, std::string* error) {
  if (error) {
    *error = reason;
  } else {
    Log::Error(reason);
  }
  return false;
}

// Reads to the end of the file into `out`, sized once from the file's length (a file that grows or
// shrinks meanwhile is still read to its end).
bool ReadAll(int fd, std::string& out) {
  struct stat info {};
  const size_t expected = ::fstat(fd, &info) == 0 && info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0;
  out.resize(expected + 1);  // one spare byte, so a file read whole is known to have ended
  size_t done = 0;
  while (true) {
    // The size starts at 1 or more, so doubling always makes room. A 10-byte file gets 11 bytes:
    // the first read fills 10, the second returns 0 and ends the loop without growing.
    if (done == out.size()) out.resize(out.size() * 2);
    const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
    if (n < 0) {
      // A signal interrupted the call before any byte was transferred, so it is simply tried
      // again.
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  out.resize(done);
  return true;
}

// Writes every byte, retrying short writes.
bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// The process id in a temporary's name "<file>.tmp<pid>", or none for any other name.
std::optional<pid_t> TemporaryWriter(const std::string& name) {
  // The last ".tmp" counts, so "a.tmp.tmp42" gives 42. A mark at 0 is refused because no file name
  // precedes it.
  const size_t mark = name.rfind(".tmp");
  if (mark == std::string::npos || mark == 0) return std::nullopt;
  const std::string digits = name.substr(mark + 4);
  // Nine digits reach at most 999999999, which fits a 32-bit pid_t and keeps std::stol from
  // throwing.
  if (digits.empty() || digits.size() > 9) return std::nullopt;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  const long pid = std::stol(digits);
  // Zero must not reach kill, where it means the caller's whole process group.
  if (pid <= 0) return std::nullopt;
  return static_cast<pid_t>(pid);
}

}  // namespace

std::string FileSystem::DataFolder() {
  if (!DataFolderOverride().empty()) return DataFolderOverride();
  // A variable that is set but empty counts as unset, here and for HOME below, which falls back to
  // the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return Path::Combine(xdg, "qel");
  const char* home = std::getenv("HOME");
  return Path::Combine(Path::Combine(home && *home ? home : ".", ".local/share"), "qel");
}

void FileSystem::SetDataFolder(const std::string& folder) { DataFolderOverride() = folder; }

std::string FileSystem::ContentFolder() {
  if (!ContentFolderOverride().empty()) return ContentFolderOverride();
  return Path::Combine(QEL_SOURCE_DIR, "content");
}

void FileSystem::SetContentFolder(const std::string& folder) { ContentFolderOverride() = folder; }

bool FileSystem::Exists(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

bool FileSystem::FileExists(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FileSystem::FolderExists(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool FileSystem::CreateFolders(const std::string& folder) {
  if (folder.empty()) return false;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Success is judged by the folder being there, so one that already existed, or that another
  // process made meanwhile, is no error.
  if (FolderExists(folder)) return true;
  Log::Error("Can't create the folder " + folder + ": " + error.message());
  return false;
}

bool FileSystem::ReadText(const std::string& path, std::string& out, std::string* error) {
  out.clear();
  // Anything but a regular file, a folder included, ends here with no log and `error` untouched; a
  // caller that wants a message supplies its own, as BuildList::Load does.
  if (!FileExists(path)) return false;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return Fail("Can't open " + path + ": " + ErrnoText(), error);
  }
  const bool read = ReadAll(fd, out);
  ::close(fd);
  if (!read) {
    out.clear();
    return Fail("Can't read " + path, error);
  }
  // The casts matter where char is signed: 0xEF would be negative there and never equal the
  // constant.
  if (out.size() >= 3 && static_cast<unsigned char>(out[0]) == 0xEF && static_cast<unsigned char>(out[1]) == 0xBB &&
      static_cast<unsigned char>(out[2]) == 0xBF) {
    out.erase(0, 3);
  }
  return true;
}

std::string FileSystem::TemporaryPathFor(const std::string& path) { return path + ".tmp" + std::to_string(::getpid()); }

bool FileSystem::WriteTextAtomic(const std::string& path, const std::string& text, std::string* error) {
  const std::string temporary = TemporaryPathFor(path);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    return Fail("Can't write " + path + ": " + ErrnoText(), error);
  }
  // The bytes must be on disk before the rename, or a crash could leave the new name pointing at
  // incomplete content.
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  // Saved now because close may overwrite errno. When the write succeeded and close failed, errno
  // is read below instead, before unlink can change it.
  const std::string writeError = written ? "" : ErrnoText();
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    const std::string reason = "Can't write " + path + ": " + (written ? ErrnoText() : writeError);
    ::unlink(temporary.c_str());
    return Fail(reason, error);
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const std::string reason = "Can't replace " + path + ": " + ErrnoText();
    ::unlink(temporary.c_str());
    return Fail(reason, error);
  }
  // Make the rename itself durable.
  const std::string folder = Path::DirectoryName(path);
  // A bare file name has no folder part, so the working directory is synced. Failure here is
  // ignored: the new file is already in place.
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

bool FileSystem::Rename(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) == 0) return true;
  Log::Error("Can't rename " + from + " to " + to + ": " + ErrnoText());
  return false;
}

std::string FileSystem::SetAside(const std::string& path) {
  constexpr int c_copies = 9;
  std::string aside;
  // When no name is free the loop runs out with `aside` still at copy 9, which Rename then
  // replaces.
  for (int copy = 1; copy <= c_copies; ++copy) {
    aside = path + ".corrupt" + (copy == 1 ? "" : std::to_string(copy));
    if (!Exists(aside)) break;
  }
  return Rename(path, aside) ? aside : std::string();
}

int FileSystem::RemoveStaleTemporaries(const std::string& folder) {
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error);
  if (error) return 0;
  int removed = 0;
  for (const std::filesystem::directory_entry& entry : it) {
    // Names without the suffix are skipped, so ordinary files are never candidates for removal.
    const std::optional<pid_t> writer = TemporaryWriter(entry.path().filename().string());
    if (!writer || !entry.is_regular_file(error)) continue;
    // A writer that is still running may be about to rename its temporary: leave it.
    const bool writerGone = *writer == ::getpid() || (::kill(*writer, 0) != 0 && errno == ESRCH);
    // Signal 0 delivers nothing and only tests for the process. Failing with EPERM means it exists
    // under another user, so ESRCH alone counts as gone.
    if (!writerGone) continue;
    if (::unlink(entry.path().c_str()) == 0) ++removed;
  }
  if (removed > 0) {
    Log::Info("Removed " + std::to_string(removed) + " temporary file" + (removed == 1 ? "" : "s") +
              " left by an interrupted write in " + folder);
  }
  return removed;
}

bool FileSystem::Delete(const std::string& path) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  Log::Error("Can't delete " + path + ": " + ErrnoText());
  return false;
}

}  // namespace engine
