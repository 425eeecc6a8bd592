#pragma once
// The build list, content/build.json: the scenes the application can load by build index, as
// {"scenes": ["Scenes/Main", "Scenes/Level01"]}: index i is the i-th scene file (a path under content/
// without extension); a scene's name is the last part of its path.
#include <string>
#include <vector>

namespace engine {

class BuildList {
 public:
  // Reads the content folder's build.json. A missing file is an empty list; a malformed one logs an
  // error and is empty too.
  static BuildList Load();
  // From JSON text; false (and an empty list) when it is malformed, with the reason.
  static bool Parse(const std::string& text, BuildList& out, std::string* error = nullptr);

  int Count() const { return static_cast<int>(m_paths.size()); }
  bool IsValidIndex(int index) const { return index >= 0 && index < Count(); }
  // "" for an index outside the list.
  std::string PathAt(int index) const;
  std::string NameAt(int index) const;
  // The index of a scene given by path or name, or -1.
  int IndexOf(const std::string& pathOrName) const;

 private:
  std::vector<std::string> m_paths;
};

}  // namespace engine
