/*
 * Turns a JSON document into live scene objects in two stages, so that a malformed structure is
 * caught before anything is created. Planning walks the entries in file order, checks ids,
 * parents, layers and component classes, and leaves a list of plans that touch no scene. Building
 * then runs inside one wake batch: it creates objects and components from the plans, fills in the
 * component fields, and applies the inactive flags last. Fields wait until every object exists
 * because they may refer by id to something later in the file. A bad field value is found only at
 * that point, and what was built is then destroyed.
 */
#include "engine/data/ObjectGraphReader.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/JsonReader.h"
#include "engine/data/JsonText.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

// A checked component entry; once planning succeeds, `type` is a registered, non-abstract
// component class.
struct ComponentPlan {
  int64_t id = 0;
  const TypeInfo* type = nullptr;
  bool enabled = true;
  // Borrowed from the document, which must stay alive and unchanged until the fields are read;
  // null when the entry has none.
  const Json* fields = nullptr;
};

// A checked object entry. The initial values are what an object gets when its entry leaves the
// member out.
struct ObjectPlan {
  int64_t id = 0;
  std::string name = "New Object";
  int layer = 0;
  bool active = true;
  int parentIndex = -1;  // index of the parent's plan, -1 at the root
  Vector3 position{0, 0, 0};
  Quaternion rotation = Quaternion::Identity();
  Vector3 scale{1, 1, 1};
  // The transform has an id of its own, so fields can refer to it apart from its object.
  int64_t transformId = 0;
  std::vector<ComponentPlan> components;
};

// Returns false so that a caller can record the reason and leave in one statement.
bool Fail(std::string& error, const std::string& reason) {
  error = reason;
  return false;
}

// Local ids are positive integers, unique in the file; 0 means "none".
bool ReadId(const Json& entry, std::unordered_set<int64_t>& used, int64_t& id, std::string& error) {
  // A missing id leaves `id` at 0, and nothing is added to `used`, so any number of entries can go
  // without one.
  const Json* it = JsonText::Member(entry, "id");
  if (!it) return true;
  if (!it->is_number_integer() || it->get<int64_t>() <= 0) return Fail(error, "an id must be a positive integer");
  id = it->get<int64_t>();
  // Objects, transforms and components share this one set: an object with id 4 and a component
  // with id 4 clash.
  if (!used.insert(id).second) return Fail(error, "the id " + std::to_string(id) + " is used twice");
  return true;
}

// A missing member leaves `value` as it was, which is how the plans' defaults survive. The C++
// type of `value` decides what JSON is accepted, and a failure is prefixed with the member's name.
template <class T>
bool ReadOptional(const Json& entry, const char* member, T& value, std::string& error) {
  const Json* it = JsonText::Member(entry, member);
  if (!it) return true;
  std::string reason;
  if (!JsonReader::ReadValue(*it, ValueTypeOf<T>(), &value, ResourceReferences(), &reason)) {
    return Fail(error, std::string(member) + ": " + reason);
  }
  return true;
}

bool PlanComponent(const Json& entry, std::unordered_set<int64_t>& used, ComponentPlan& plan, std::string& error) {
  if (!entry.is_object()) return Fail(error, "a component must be an object");
  if (!ReadId(entry, used, plan.id, error)) return false;
  const Json* type = JsonText::Member(entry, "type");
  if (!type || !type->is_string()) return Fail(error, "a component needs its class name as \"type\"");
  const std::string name = type->get<std::string>();
  plan.type = TypeRegistry::Global().Find(name);
  if (!plan.type || plan.type->Category() != TypeCategory::Component) {
    return Fail(error, "no registered component class " + name);
  }
  // Checked here because building will have to create an instance of the class.
  if (plan.type->IsAbstract()) return Fail(error, "the component class " + name + " is abstract");
  if (!ReadOptional(entry, "enabled", plan.enabled, error)) return false;
  if (const Json* fields = JsonText::Member(entry, "fields")) {
    if (!fields->is_object()) return Fail(error, name + ": \"fields\" must be an object");
    plan.fields = fields;
  }
  return true;
}

bool PlanTransform(const Json& entry, std::unordered_set<int64_t>& used, ObjectPlan& plan, std::string& error) {
  const Json* transform = JsonText::Member(entry, "transform");
  if (!transform) return true;
  if (!transform->is_object()) return Fail(error, "\"transform\" must be an object");
  return ReadId(*transform, used, plan.transformId, error) && ReadOptional(*transform, "position", plan.position, error) &&
         ReadOptional(*transform, "rotation", plan.rotation, error) && ReadOptional(*transform, "scale", plan.scale, error);
}

// `earlier` maps the ids of the objects planned so far to their plans' indexes.
bool PlanObject(const Json& entry, std::unordered_set<int64_t>& used, const std::unordered_map<int64_t, int>& earlier,
                ObjectPlan& plan, std::string& error) {
  if (!entry.is_object()) return Fail(error, "an object entry must be a JSON object");
  if (!ReadId(entry, used, plan.id, error)) return false;
  if (!ReadOptional(entry, "name", plan.name, error) || !ReadOptional(entry, "active", plan.active, error)) return false;
  int32_t layer = 0;
  if (!ReadOptional(entry, "layer", layer, error)) return false;
  if (layer < 0 || layer > 31) return Fail(error, "a layer must be between 0 and 31");
  plan.layer = layer;
  // An explicit null counts the same as no parent, leaving the index at -1.
  if (const Json* parent = JsonText::Member(entry, "parent"); parent && !parent->is_null()) {
    if (!parent->is_number_integer()) return Fail(error, "\"parent\" must be an object's id");
    const int64_t parentId = parent->get<int64_t>();
    const auto found = earlier.find(parentId);
    // Accepting earlier objects only rules out cycles and self-parenting, since an object's own id
    // is added after it is planned. It also means a parent is always built before its children.
    // Ids of transforms and components are not in this map, so they are refused as parents.
    if (found == earlier.end()) return Fail(error, "the parent " + std::to_string(parentId) + " is not an earlier object");
    plan.parentIndex = found->second;
  }
  if (!PlanTransform(entry, used, plan, error)) return false;
  if (const Json* components = JsonText::Member(entry, "components")) {
    if (!components->is_array()) return Fail(error, "\"components\" must be an array");
    bool hasTransform = false;
    for (const Json& c : *components) {
      ComponentPlan component;
      if (!PlanComponent(c, used, component, error)) return false;
      if (component.type->IsTransform()) {
        if (hasTransform) return Fail(error, "an object can have one transform component only");
        hasTransform = true;
      }
      plan.components.push_back(component);
    }
  }
  return true;
}

bool Plan(const Json& document, std::vector<ObjectPlan>& plans, std::string& error) {
  if (!document.is_object()) return Fail(error, "the document must be a JSON object");
  const Json* objects = JsonText::Member(document, "objects");
  // No "objects" member means an empty graph, not an error.
  if (!objects) return true;
  if (!objects->is_array()) return Fail(error, "\"objects\" must be an array");
  std::unordered_set<int64_t> used;
  std::unordered_map<int64_t, int> objectIndexes;
  plans.reserve(objects->size());
  for (const Json& entry : *objects) {
    ObjectPlan plan;
    if (!PlanObject(entry, used, objectIndexes, plan, error)) {
      // The new text is put together from the old `error` before Fail overwrites it, so the inner
      // reason is kept at the end.
      return Fail(error, "object " + std::to_string(plans.size()) + " (" + plan.name + "): " + error);
    }
    // The size before the push is this plan's index: with two plans stored, the third gets 2.
    // Objects without an id are left out and so can't be named as parents.
    if (plan.id != 0) objectIndexes.emplace(plan.id, static_cast<int>(plans.size()));
    plans.push_back(std::move(plan));
  }
  return true;
}

// Local ids first, then resource names.
class GraphReferences : public ReferenceMapper {
 public:
  // Keeps a reference to the graph, which must outlive the mapper and already hold every id that
  // will be looked up.
  explicit GraphReferences(const ObjectGraph& graph) : m_graph(graph) {}
  bool Decode(const Json& reference, Object*& out) const override {
    // An object with a "resource" member, or a reference that isn't a JSON object, goes to the
    // base mapper.
    if (reference.is_object() && !JsonText::Member(reference, "resource")) {
      const Json* id = JsonText::Member(reference, "id");
      if (!id || !id->is_number_integer()) return false;
      const auto found = m_graph.byId.find(id->get<int64_t>());
      if (found == m_graph.byId.end()) return false;  // a dangling id is a broken file
      out = found->second.Get();
      return true;
    }
    return ReferenceMapper::Decode(reference, out);
  }

 private:
  const ObjectGraph& m_graph;
};

// Starts from the graph's roots, so a parent passed in by the caller is left alone. Both
// containers end up empty, leaving no pointers to destroyed objects.
void DestroyAll(ObjectGraph& graph) {
  for (SceneObject* root : graph.roots) {
    if (Ref<SceneObject>(root)) Object::DestroyImmediate(root);
  }
  graph.roots.clear();
  graph.byId.clear();
}

}  // namespace

bool ObjectGraphReader::CheckKind(const Json& document, const std::string& kind, std::string& error) {
  if (!document.is_object()) return Fail(error, "the document must be a JSON object");
  const Json* it = JsonText::Member(document, "kind");
  // A document that doesn't state its kind is accepted as any kind.
  if (!it) return true;
  if (!it->is_string() || it->get<std::string>() != kind) return Fail(error, "expected a document of kind " + kind);
  return true;
}

// On failure `out` is empty and `error` says why. `parent`, when given, takes the file's root
// objects and decides the scene, so `scene` is then ignored.
bool ObjectGraphReader::Build(const Json& document, Scene* scene, Transform* parent, ObjectGraph& out,
                              std::string& error) {
  out = ObjectGraph();
  std::vector<ObjectPlan> plans;
  if (!Plan(document, plans, error)) return false;

  Engine& engine = Engine::Current();
  Scene* target = parent ? parent->GetSceneObject().GetScene() : scene;
  // Holds back wakes until the hierarchy, fields and flags are in place; each way out after this
  // must end the batch.
  engine.BeginWakeBatch();
  std::vector<SceneObject*> made;
  std::vector<std::vector<Component*>> madeComponents;  // per object, in file order
  made.reserve(plans.size());
  madeComponents.reserve(plans.size());
  for (const ObjectPlan& plan : plans) {
    SceneObject* object = engine.CreateObject(plan.name, target);
    made.push_back(object);
    // Parents come first in the plans, so `made` already holds this one: parentIndex 0 picks the
    // first object made. Its transform is asked for now, not remembered from its creation, because
    // its components may have replaced it.
    Transform* parentTransform = plan.parentIndex >= 0 ? &made[static_cast<size_t>(plan.parentIndex)]->GetTransform() : parent;
    if (parentTransform) {
      object->GetTransform().SetParent(parentTransform, false);
    }
    if (plan.parentIndex < 0) out.roots.push_back(object);
    object->SetLayer(plan.layer);
    if (plan.id != 0) out.byId.emplace(plan.id, Ref<Object>(object));
    std::vector<Component*>& components = madeComponents.emplace_back();
    for (const ComponentPlan& c : plan.components) {
      Component* component = c.type->AddComponentTo(*object);
      // Stored for each planned component, so that madeComponents[i][k] matches
      // plans[i].components[k] when the fields are read.
      components.push_back(component);
      if (!c.enabled) component->SetEnabled(false);
      if (c.id != 0) out.byId.emplace(c.id, Ref<Object>(component));
    }
    // After the components: a rect transform among them has taken the transform's place.
    Transform& transform = object->GetTransform();
    transform.SetLocalPosition(plan.position);
    transform.SetLocalRotation(plan.rotation);
    transform.SetLocalScale(plan.scale);
    // Registered only now, so the id leads to the transform the object ended up with. If that is a
    // rect transform with a component id of its own, both ids lead to it.
    if (plan.transformId != 0) out.byId.emplace(plan.transformId, Ref<Object>(&transform));
  }

  const GraphReferences references(out);
  for (size_t i = 0; i < plans.size(); ++i) {
    const ObjectPlan& plan = plans[i];
    for (size_t k = 0; k < plan.components.size(); ++k) {
      const ComponentPlan& c = plan.components[k];
      Component* component = madeComponents[i][k];
      if (!component || !c.fields) continue;
      std::string reason;
      if (!JsonReader::Overwrite(*c.fields, *c.type, c.type->AddressOf(*component), references, &reason)) {
        error = "object " + std::to_string(i) + " (" + plan.name + "), " + c.type->QualifiedName() + ": " + reason;
        // Destroyed while the batch is still open, before ending it could wake half-filled
        // components.
        DestroyAll(out);
        engine.EndWakeBatch();
        return false;
      }
    }
  }
  // Done after all fields are read but before the batch ends, so the flags are already set when
  // wakes run.
  for (size_t i = 0; i < plans.size(); ++i) {
    if (!plans[i].active) made[i]->SetActive(false);
  }
  engine.EndWakeBatch();
  return true;
}

}  // namespace engine
