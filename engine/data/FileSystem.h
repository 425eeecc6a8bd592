#pragma once
// Files: the persistent data folder, the content folder, and reads and atomic writes. Failures are
// logged and returned as false; nothing here throws.
#include <string>

namespace engine {

class FileSystem {
 public:
  // The persistent data folder: the one set (from --data-dir), else $XDG_DATA_HOME/qel, else
  // ~/.local/share/qel. It is created by the first write that needs it, not here.
  static std::string DataFolder();
  // An empty path returns to the default.
  static void SetDataFolder(const std::string& folder);

  // The application's resources: the one set, else the source tree's content/ folder.
  static std::string ContentFolder();
  static void SetContentFolder(const std::string& folder);

  static bool Exists(const std::string& path);
  static bool FileExists(const std::string& path);
  static bool FolderExists(const std::string& path);
  // Creates the folder and every missing parent; true when it exists afterwards.
  static bool CreateFolders(const std::string& folder);

  // The whole file as bytes, a UTF-8 byte-order mark skipped. False (and `out` cleared) when it can't
  // be read; a missing file is not logged, other failures are, or go to `error` when it is given.
  static bool ReadText(const std::string& path, std::string& out, std::string* error = nullptr);
  // Writes a temporary file in the same folder, flushes it to disk and renames it over `path`, so a
  // crash leaves the old file or the new one, never a torn one. The folder must exist. A failure is
  // logged, or goes to `error` when it is given.
  static bool WriteTextAtomic(const std::string& path, const std::string& text, std::string* error = nullptr);
  // Replaces `to` when it exists.
  static bool Rename(const std::string& from, const std::string& to);
  // Moves an unreadable file out of the way so nothing overwrites it: to path + ".corrupt", or
  // ".corrupt2" … ".corrupt9" when those are taken (the last one is replaced once all are). Returns the
  // new path, or "" (with an error logged) when it could not be moved.
  static std::string SetAside(const std::string& path);
  // The temporary that WriteTextAtomic writes beside `path` in this process.
  static std::string TemporaryPathFor(const std::string& path);
  // Removes the temporaries that killed writers left in `folder` ("<file>.tmp<pid>" whose process is gone,
  // or is this process before its first write). Another live process's temporary is left alone. Returns
  // how many were removed.
  static int RemoveStaleTemporaries(const std::string& folder);
  // True when the file is gone afterwards (a missing file is not an error).
  static bool Delete(const std::string& path);
};

}  // namespace engine
