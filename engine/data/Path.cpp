/*
 * Splits and joins paths by plain text search; nothing here touches the disk or resolves ".."
 * parts. The extension functions share one helper that finds the dot, so they agree on where an
 * extension starts.
 */
#include "engine/data/Path.h"

namespace engine {
namespace {

// Index of the extension's dot in the file-name part, or npos.
size_t ExtensionDot(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const size_t dot = path.find_last_of('.');
  // A dot in a folder name doesn't count: in "a.b/c" the last dot is at 1 but the file name starts
  // at 4.
  if (dot == std::string::npos || dot < nameStart) return std::string::npos;
  return dot;
}

}  // namespace

std::string Path::Combine(const std::string& folder, const std::string& name) {
  if (folder.empty() || IsRooted(name)) return name;
  if (name.empty()) return folder;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string Path::DirectoryName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return "";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string Path::FileName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Path::FileNameWithoutExtension(const std::string& path) {
  return FileName(WithoutExtension(path));
}

std::string Path::Extension(const std::string& path) {
  const size_t dot = ExtensionDot(path);
  // A trailing dot is no extension: "a." gives "" here, while WithoutExtension still cuts it to
  // "a".
  return dot == std::string::npos || dot + 1 == path.size() ? "" : path.substr(dot);
}

std::string Path::WithoutExtension(const std::string& path) {
  const size_t dot = ExtensionDot(path);
  return dot == std::string::npos ? path : path.substr(0, dot);
}

}  // namespace engine
