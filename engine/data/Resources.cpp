/*
 * Passes static resource calls to the store of the running engine. Files of other kinds are only
 * located in the content folder, not loaded or recorded.
 */
#include "engine/data/Resources.h"

#include "engine/core/Engine.h"
#include "engine/data/FileSystem.h"
#include "engine/data/Path.h"
#include "engine/data/ResourceStore.h"

namespace engine {

Object* Resources::Load(const std::string& name) { return Engine::Current().GetService<ResourceStore>().Load(name); }

Object* Resources::Find(const std::string& name, int64_t localId) {
  return Engine::Current().GetService<ResourceStore>().Find(name, localId);
}

bool Resources::NameOf(const Object& object, std::string& name, int64_t& localId) {
  // Copes with having no engine or no store: nothing has been loaded then, so no object has a
  // name.
  Engine* engine = Engine::CurrentOrNull();
  const ResourceStore* store = engine ? engine->FindService<ResourceStore>() : nullptr;
  return store && store->NameOf(object, name, localId);
}

std::string Resources::FilePath(const std::string& name, const std::string& extension) {
  // Stricter than a check by parts: ".." is refused anywhere, so even "a..b" gives "".
  if (name.empty() || name.find("..") != std::string::npos) return "";
  const std::string path = Path::Combine(FileSystem::ContentFolder(), name + extension);
  return FileSystem::FileExists(path) ? path : "";
}

}  // namespace engine
