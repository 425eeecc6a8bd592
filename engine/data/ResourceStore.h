#pragma once
// The running engine's loaded resources (see Resources.h), by name, and the reverse map from objects to
// the names they came from, which JSON writers use to name references.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/EngineService.h"
#include "engine/core/Ref.h"
#include "engine/data/Json.h"

namespace engine {

class Object;
class SceneObject;

class ResourceStore : public EngineService {
 public:
  explicit ResourceStore(Engine& engine) : EngineService(engine) {}

  Object* Load(const std::string& name);
  Object* Find(const std::string& name, int64_t localId);
  bool NameOf(const Object& object, std::string& name, int64_t& localId) const;

 private:
  struct Entry {
    Ref<Object> root;
    std::unordered_map<int64_t, Ref<Object>> byId;  // a template's objects and components
  };

  Object* LoadAsset(const std::string& name, const std::string& path, const Json& document);
  Object* LoadTemplate(const std::string& name, const std::string& path, const Json& document);
  SceneObject& Holder();
  void Forget(const std::string& name);

  std::unordered_map<std::string, Entry> m_entries;
  std::unordered_map<InstanceId, std::pair<std::string, int64_t>> m_names;
  Ref<SceneObject> m_holder;
};

}  // namespace engine
