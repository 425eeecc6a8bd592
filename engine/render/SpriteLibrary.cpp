/*
 * Resolves sprite names through two maps kept in one function-local static: sprites registered
 * from code, and the results of looking in the content folder. A lookup first makes sure the
 * built-ins exist, then tries the registered map, then the cache, and reads the disk only for a
 * name found in neither. Failed lookups are cached like successful ones, so a file added later is
 * noticed only after the cache is cleared.
 */
#include "engine/render/SpriteLibrary.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Texture.h"

#ifndef QEL_SOURCE_DIR
#define QEL_SOURCE_DIR "."
#endif

namespace engine {
namespace {

// Find hands out pointers into these maps. std::map does not move its elements on insertion, so
// such a pointer survives later lookups, but one into `loaded` dies when that map is cleared.
struct LibraryState {
  std::string root = std::string(QEL_SOURCE_DIR) + "/content";
  std::map<std::string, Sprite> registered;
  std::map<std::string, std::optional<Sprite>> loaded;  // absent: looked for and not found
};

LibraryState& State() {
  static LibraryState state;
  return state;
}

// Coverage of a rounded box (or a disc when the radius is half the size), antialiased over one pixel.
std::shared_ptr<Texture> MakeRoundedBox(int size, float radius) {
  auto texture = std::make_shared<Texture>(size, size);
  const float half = size * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float px = std::fabs(x + 0.5f - half), py = std::fabs(y + 0.5f - half);
      // Distance past the inner box that the radius rounds off. With size 32 and radius 10 that
      // box reaches 6 from the centre; the corner pixel is 15.5 away on both axes, so q is (9.5,
      // 9.5), outside is about 3.4 and alpha 0.
      const float qx = std::max(px - (half - radius), 0.0f), qy = std::max(py - (half - radius), 0.0f);
      const float outside = std::sqrt(qx * qx + qy * qy) - radius;
      const float alpha = Mathf::Clamp01(0.5f - outside);
      texture->SetPixel(x, y, Color32(255, 255, 255, static_cast<uint8_t>(alpha * 255.0f + 0.5f)));
    }
  }
  return texture;
}

void RegisterBuiltins(LibraryState& state) {
  // Register calls this before inserting, so a sprite added first from code cannot make the map
  // look initialised and leave the built-ins out.
  if (!state.registered.empty()) return;
  Sprite box = Sprite::Of(MakeRoundedBox(32, 10.0f));
  // Wider than the radius of 10, so the curves stay inside the corner pieces and are not
  // stretched.
  box.border = Vector4(12, 12, 12, 12);
  state.registered["UISprite"] = box;
  state.registered["Knob"] = Sprite::Of(MakeRoundedBox(64, 32.0f));
}

bool ReadSpriteSettings(const std::string& path, Sprite& sprite) {
  std::ifstream file(path);
  if (!file) return true;  // no settings file: the defaults
  // With exceptions turned off, malformed text comes back as a discarded value, which the next
  // check catches.
  const nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    Log::Error("SpriteLibrary: '" + path + "' is not a JSON object; the sprite keeps its defaults");
    return false;
  }
  const auto border = json.find("border");
  if (border != json.end()) {
    if (!border->is_array() || border->size() != 4 || !std::all_of(border->begin(), border->end(), [](const auto& v) {
          return v.is_number() && v.template get<double>() >= 0.0;
        })) {
      Log::Error("SpriteLibrary: '" + path + "' needs \"border\" as four numbers of at least 0");
      return false;
    }
    sprite.border = Vector4((*border)[0].get<float>(), (*border)[1].get<float>(), (*border)[2].get<float>(),
                            (*border)[3].get<float>());
  }
  const auto ppu = json.find("pixelsPerUnit");
  if (ppu != json.end()) {
    if (!ppu->is_number() || ppu->get<double>() <= 0.0) {
      Log::Error("SpriteLibrary: '" + path + "' needs a positive \"pixelsPerUnit\"");
      return false;
    }
    sprite.pixelsPerUnit = ppu->get<float>();
  }
  return true;
}

}  // namespace

void SpriteLibrary::SetContentRoot(const std::string& folder) {
  State().root = folder;
  // Cached results, including failures, belong to the old folder.
  State().loaded.clear();
}

const std::string& SpriteLibrary::ContentRoot() { return State().root; }

void SpriteLibrary::Register(const std::string& name, const Sprite& sprite) {
  RegisterBuiltins(State());
  State().registered[name] = sprite;
}

const Sprite* SpriteLibrary::Find(const std::string& name) {
  LibraryState& state = State();
  RegisterBuiltins(state);
  if (const auto it = state.registered.find(name); it != state.registered.end()) return &it->second;
  auto it = state.loaded.find(name);
  // An empty optional is stored as well, which is what stops a missing sprite from being searched
  // for and logged at each call.
  if (it == state.loaded.end()) it = state.loaded.emplace(name, LoadFromContent(name)).first;
  return it->second ? &*it->second : nullptr;
}

void SpriteLibrary::ClearLoaded() { State().loaded.clear(); }

std::optional<Sprite> SpriteLibrary::LoadFromContent(const std::string& name) {
  if (name.empty() || name.find("..") != std::string::npos) {
    Log::Error("SpriteLibrary: '" + name + "' is not a sprite name");
    return std::nullopt;
  }
  const std::string base = State().root + "/" + name;
  std::shared_ptr<Texture> texture = Texture::Load(base + ".png");
  if (!texture) return std::nullopt;
  Sprite sprite = Sprite::Of(std::move(texture));
  // Settings go into a copy because the reader may already have set the border when it rejects
  // "pixelsPerUnit"; a failure then leaves nothing half applied.
  Sprite settings = sprite;
  // Bad settings are logged and ignored: the picture still shows, unsliced.
  if (ReadSpriteSettings(base + ".sprite.json", settings)) sprite = settings;
  return sprite;
}

}  // namespace engine
