/*
 * Loads resource files by name on first request and remembers them in two maps: m_entries leads
 * from a name to its root and local ids, m_names from an instance id back to the name. Find
 * answers from m_entries or parses the file and hands it to LoadAsset or LoadTemplate by its
 * "kind". Both loaders register the name before reading the contents, so a circular reference ends
 * at the map instead of loading again, and both call Forget when that reading fails.
 */
#include "engine/data/ResourceStore.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FileSystem.h"
#include "engine/data/JsonReader.h"
#include "engine/data/JsonText.h"
#include "engine/data/ObjectGraphReader.h"
#include "engine/data/Path.h"
#include "engine/reflect/DataAsset.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

// Names stay inside the content folder.
bool IsSafeName(const std::string& name) {
  if (name.empty() || Path::IsRooted(name)) return false;
  size_t start = 0;
  // Checks the parts between slashes. The <= lets the loop see an empty last part: for "a/" start
  // becomes 2, equal to the size, and the empty part is refused.
  while (start <= name.size()) {
    const size_t end = std::min(name.find('/', start), name.size());
    const std::string part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

Object* ResourceStore::Load(const std::string& name) { return Find(name, 0); }

Object* ResourceStore::Find(const std::string& name, int64_t localId) {
  if (const auto it = m_entries.find(name); it != m_entries.end()) {
    // A template still being built has no root yet: references back into it read as none.
    if (localId == 0 || !it->second.root) return it->second.root.Get();
    // byId is filled only for templates, so a non-zero id on an asset gives null.
    const auto found = it->second.byId.find(localId);
    return found == it->second.byId.end() ? nullptr : found->second.Get();
  }
  // A refused name is treated like an absent file: null, with nothing logged.
  if (!IsSafeName(name)) return nullptr;
  const std::string path = Path::Combine(FileSystem::ContentFolder(), name + ".json");
  std::string text;
  if (!FileSystem::ReadText(path, text)) return nullptr;  // absent: none, silently
  Json document;
  std::string error;
  if (!JsonText::Parse(text, document, &error) || !document.is_object()) {
    Log::Error("The resource " + name + " (" + path + ") is not a JSON object: " + error);
    return nullptr;
  }
  const Json* kind = JsonText::Member(document, "kind");
  Object* loaded = nullptr;
  if (kind && *kind == "asset") {
    loaded = LoadAsset(name, path, document);
  } else if (kind && *kind == "template") {
    loaded = LoadTemplate(name, path, document);
  } else {
    Log::Error("The resource " + name + " (" + path + ") is neither an asset nor a template");
  }
  JsonText::Release(document);
  if (!loaded || localId == 0) return loaded;
  // The name is in m_entries by now, so this second call ends in the lookup at the top.
  return Find(name, localId);
}

Object* ResourceStore::LoadAsset(const std::string& name, const std::string& path, const Json& document) {
  const Json* typeName = JsonText::Member(document, "type");
  const TypeInfo* type =
      typeName && typeName->is_string() ? TypeRegistry::Global().Find(typeName->get<std::string>()) : nullptr;
  // The static_cast below relies on this check, and an abstract class could not be created.
  if (!type || type->Category() != TypeCategory::DataAsset || type->IsAbstract()) {
    Log::Error("The asset " + name + " (" + path + ") has no registered data asset class as \"type\"");
    return nullptr;
  }
  std::unique_ptr<Object> made = type->CreateObject();
  DataAsset* asset = DataAsset::Adopt(std::unique_ptr<DataAsset>(static_cast<DataAsset*>(made.release())));
  // Only the last part becomes the object's name: "Debug/DebugInterstitial" gives
  // "DebugInterstitial".
  asset->SetName(Path::FileName(name));
  // Known before its fields are read, so assets that refer to each other load.
  m_entries[name].root = Ref<Object>(asset);
  m_names[asset->GetInstanceId()] = {name, 0};
  const Json* fields = JsonText::Member(document, "fields");
  std::string error;
  // A document without "fields" is accepted and leaves the asset as its class created it.
  if (fields && !JsonReader::Overwrite(*fields, *type, type->AddressOf(*asset), ResourceReferences(), &error)) {
    Log::Error("The asset " + name + " (" + path + ") can't be read: " + error);
    // Before the destroy, because Forget needs the root's instance id to find the row in m_names.
    Forget(name);
    Object::DestroyImmediate(asset);
    return nullptr;
  }
  // Left until the fields are in, so the asset wakes with its data.
  asset->Wake();
  return asset;
}

Object* ResourceStore::LoadTemplate(const std::string& name, const std::string& path, const Json& document) {
  const Json* objects = JsonText::Member(document, "objects");
  // Roots are counted in the JSON first, so a wrong document is refused before any object is made.
  // A missing or non-array "objects" leaves the count at 0 and fails the same way.
  int roots = 0;
  if (objects && objects->is_array()) {
    for (const Json& o : *objects) {
      const Json* parent = JsonText::Member(o, "parent");
      if (!o.is_object() || !parent || parent->is_null()) ++roots;
    }
  }
  if (roots != 1) {
    Log::Error("The template " + name + " (" + path + ") must have exactly one root object");
    return nullptr;
  }
  ObjectGraph graph;
  std::string error;
  // Claimed before its fields are read, so references into the template being loaded resolve to
  // nothing rather than loading it again.
  m_entries[name] = Entry{};
  if (!ObjectGraphReader::Build(document, nullptr, &Holder().GetTransform(), graph, error) || graph.roots.size() != 1) {
    Log::Error("The template " + name + " (" + path + ") can't be read: " + error);
    // The entry has no root at this point and m_names has no rows for the template yet, so this
    // only withdraws the claim.
    Forget(name);
    for (SceneObject* root : graph.roots) Object::DestroyImmediate(root);
    return nullptr;
  }
  Entry& entry = m_entries[name];
  entry.root = Ref<Object>(graph.roots.front());
  entry.byId = graph.byId;
  m_names[graph.roots.front()->GetInstanceId()] = {name, 0};
  // The root is skipped because it already has the row with id 0. A reference to it is then
  // written by resource name alone, while other objects and components add their local id.
  for (const auto& [id, object] : graph.byId) {
    if (object && object.Get() != graph.roots.front()) m_names[object->GetInstanceId()] = {name, id};
  }
  return graph.roots.front();
}

// On false, `name` and `localId` are left untouched.
bool ResourceStore::NameOf(const Object& object, std::string& name, int64_t& localId) const {
  const auto it = m_names.find(object.GetInstanceId());
  if (it == m_names.end()) return false;
  name = it->second.first;
  localId = it->second.second;
  return true;
}

SceneObject& ResourceStore::Holder() {
  if (!m_holder) {
    // Inactive and kept across loads: templates live under it without waking and outside the scenes.
    Engine& engine = GetEngine();
    SceneObject* holder = engine.CreateObject("Templates", &engine.KeptScene());
    // Must happen before a template is built under the holder, since the inactive parent is what
    // keeps the template's objects from waking.
    holder->SetActive(false);
    m_holder = Ref<SceneObject>(holder);
  }
  return *m_holder;
}

// Undoes the registration made at the start of a load. The m_names row is reached through the
// entry's root, so the entry itself goes last; an unknown name does nothing.
void ResourceStore::Forget(const std::string& name) {
  const auto it = m_entries.find(name);
  if (it == m_entries.end()) return;
  if (it->second.root) m_names.erase(it->second.root->GetInstanceId());
  m_entries.erase(it);
}

}  // namespace engine
