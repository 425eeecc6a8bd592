#pragma once
// Path joining and splitting on "/" paths, as the save files rely on.
#include <string>

namespace engine {

class Path {
 public:
  // One "/" between the parts unless `folder` already ends with one; a rooted `name` replaces the
  // folder; an empty part gives the other.
  static std::string Combine(const std::string& folder, const std::string& name);
  // Everything before the last "/" ("" when there is none; "/" for a file at the root).
  static std::string DirectoryName(const std::string& path);
  // Everything after the last "/".
  static std::string FileName(const std::string& path);
  // The file name without its last extension ("a.tar.gz" gives "a.tar").
  static std::string FileNameWithoutExtension(const std::string& path);
  // The last extension with its dot (".save"), or "" when the file name has none.
  static std::string Extension(const std::string& path);
  // The path without its last extension.
  static std::string WithoutExtension(const std::string& path);
  static bool IsRooted(const std::string& path) { return !path.empty() && path[0] == '/'; }
};

}  // namespace engine
