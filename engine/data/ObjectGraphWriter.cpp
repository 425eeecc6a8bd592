/*
 * Turns live object hierarchies into one JSON document in two passes over a flat list. The first
 * pass hands out local ids to objects and to the components that will be written; the second
 * writes the entries. While component fields are serialized, a reference mapper looks up the ids
 * from the first pass. Both passes choose components through the same filter, so the second finds
 * an id for whatever it writes.
 */
#include "engine/data/ObjectGraphWriter.h"

#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/JsonText.h"
#include "engine/data/JsonWriter.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

// Objects of the written hierarchies by their local ids; a transform is named by its object.
class GraphReferences : public ReferenceMapper {
 public:
  explicit GraphReferences(const std::unordered_map<const Object*, int64_t>& ids) : m_ids(ids) {}
  Json Encode(const Object& object) const override {
    const Object* key = &object;
    if (const auto* transform = dynamic_cast<const Transform*>(&object)) key = &transform->GetSceneObject();
    if (const auto it = m_ids.find(key); it != m_ids.end()) return Json{{"id", it->second}};
    // Not part of the written hierarchies: the base class names it as a loaded resource, or gives
    // null.
    return ReferenceMapper::Encode(object);
  }

 private:
  // Held by reference, so the map must outlive the mapper; in Write both are locals and the map is
  // declared first.
  const std::unordered_map<const Object*, int64_t>& m_ids;
};

Json Floats3(const Vector3& v) {
  return Json{{"x", JsonText::Float(v.x, "position")}, {"y", JsonText::Float(v.y, "position")},
              {"z", JsonText::Float(v.z, "position")}};
}

Json Rotation(const Quaternion& q) {
  return Json{{"x", JsonText::Float(q.x, "rotation")}, {"y", JsonText::Float(q.y, "rotation")},
              {"z", JsonText::Float(q.z, "rotation")}, {"w", JsonText::Float(q.w, "rotation")}};
}

// The components a file holds: registered ones, except the plain transform (written as "transform").
std::vector<std::pair<Component*, const TypeInfo*>> WrittenComponents(const SceneObject& object) {
  std::vector<std::pair<Component*, const TypeInfo*>> out;
  for (Component* c : object.Components()) {
    // typeid compares the exact class, so a class derived from Transform still passes and is
    // written as a component.
    if (typeid(*c) == typeid(Transform)) continue;
    const TypeInfo* type = TypeRegistry::Global().Find(std::type_index(typeid(*c)));
    if (!type) {
      Log::Warning("The component " + DemangledTypeName(typeid(*c)) + " of " + object.Name() +
                       " is not registered; it is not written",
                   &object);
      // Skipped here, the component also gets no local id, so a reference to it falls through to
      // the base mapper.
      continue;
    }
    out.emplace_back(c, type);
  }
  return out;
}

// Parent before children: with A holding B and C, and B holding D, the order is A, B, D, C.
void Collect(SceneObject* object, std::vector<SceneObject*>& out) {
  out.push_back(object);
  for (Transform* child : object->GetTransform().Children()) Collect(&child->GetSceneObject(), out);
}

}  // namespace

Json ObjectGraphWriter::Write(const std::vector<SceneObject*>& roots, const std::string& kind) {
  std::vector<SceneObject*> objects;
  for (SceneObject* root : roots) {
    if (root) Collect(root, objects);
  }
  // Ids first, so references may point forward.
  std::unordered_map<const Object*, int64_t> ids;
  int64_t next = 1;
  for (SceneObject* object : objects) {
    // Objects and components share one counter: an object with two written components takes 1,
    // they take 2 and 3, and the next object takes 4.
    ids.emplace(object, next++);
    for (const auto& [component, type] : WrittenComponents(*object)) ids.emplace(component, next++);
  }
  const GraphReferences references(ids);

  Json list = Json::array();
  for (SceneObject* object : objects) {
    Json entry = Json::object();
    entry["id"] = ids.at(object);
    entry["name"] = object->Name();
    entry["layer"] = object->Layer();
    entry["active"] = object->ActiveSelf();
    const SceneObject* parent = object->ParentObject();
    // The parent of a given root is usually outside the written set; leaving it out makes that
    // object a root of the document.
    if (parent && ids.count(parent)) entry["parent"] = ids.at(parent);
    const Transform& transform = object->GetTransform();
    entry["transform"] = Json{{"position", Floats3(transform.LocalPosition())},
                              {"rotation", Rotation(transform.LocalRotation())},
                              {"scale", Floats3(transform.LocalScale())}};
    Json components = Json::array();
    for (const auto& [component, type] : WrittenComponents(*object)) {
      Json c = Json::object();
      // at() throws for an unknown component, so this loop must keep using the same filter as the
      // id pass.
      c["id"] = ids.at(component);
      c["type"] = type->QualifiedName();
      c["enabled"] = component->Enabled();
      c["fields"] = JsonWriter::ToJsonValue(*type, type->AddressOf(*component), references);
      components.push_back(std::move(c));
    }
    entry["components"] = std::move(components);
    list.push_back(std::move(entry));
  }
  Json document = Json::object();
  document["kind"] = kind;
  document["objects"] = std::move(list);
  return document;
}

}  // namespace engine
