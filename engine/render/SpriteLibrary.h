#pragma once
// Sprites by resource name, as UI images name them. A name is a PNG under the content folder without its
// extension ("sample/button" is content/sample/button.png); a JSON file beside it with the same name and
// the extension ".sprite.json" may give {"border": [left, bottom, right, top], "pixelsPerUnit": 100}.
// Sprites registered in code come first; the built-in "UISprite" (a rounded box with a 12-pixel border)
// and "Knob" (a disc) always exist. A missing or unreadable sprite is logged once and reads as absent.
#include <map>
#include <optional>
#include <string>

#include "engine/render/Sprite.h"

namespace engine {

class SpriteLibrary {
 public:
  // The folder names resolve under; the repository's content/ folder by default.
  static void SetContentRoot(const std::string& folder);
  static const std::string& ContentRoot();

  static void Register(const std::string& name, const Sprite& sprite);
  // The sprite, loaded on first use; nothing when it cannot be found or read.
  static const Sprite* Find(const std::string& name);
  // Forgets loaded (not registered) sprites, so changed files are read again.
  static void ClearLoaded();

 private:
  static std::optional<Sprite> LoadFromContent(const std::string& name);
};

}  // namespace engine
