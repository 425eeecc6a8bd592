#include "engine/data/ObjectCloner.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/reflect/DataAsset.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

// Originals to their copies: objects, transforms and components. A clone pairs a few dozen at most and
// looks them up only after all are made, so a list sorted once beats a hash table's node per pair.
class CopyMap {
 public:
  // Each original is added once.
  void Add(const Object* original, Object* copy) { m_pairs.emplace_back(original, copy); }
  void Clear() { m_pairs.clear(); }
  // Called once every pair is added, before the first lookup.
  void Sort() {
    std::sort(m_pairs.begin(), m_pairs.end(), [](const Pair& a, const Pair& b) { return Less(a.first, b.first); });
  }
  // The copy of `original`, or null when it was not copied.
  Object* Find(const Object* original) const {
    const auto it = std::lower_bound(m_pairs.begin(), m_pairs.end(), original,
                                     [](const Pair& pair, const Object* key) { return Less(pair.first, key); });
    return it != m_pairs.end() && it->first == original ? it->second : nullptr;
  }

 private:
  using Pair = std::pair<const Object*, Object*>;
  static bool Less(const Object* a, const Object* b) { return std::less<const Object*>()(a, b); }

  std::vector<Pair> m_pairs;
};

template <class T>
void Assign(const void* from, void* to) {
  *static_cast<T*>(to) = *static_cast<const T*>(from);
}

Object* Remap(Object* object, const CopyMap& copies) {
  if (!object) return nullptr;
  Object* copy = copies.Find(object);
  return copy ? copy : object;
}

void CopyFields(const TypeInfo& type, const void* from, void* to, const CopyMap& copies);
void CopyValue(const ValueType& type, const void* from, void* to, const CopyMap& copies);

// The kinds that need more than a plain assignment live in their own functions, so that the copy of a
// plain value (most fields) stays a short call.
[[gnu::noinline]] void CopyString(const void* from, void* to) { Assign<std::string>(from, to); }

[[gnu::noinline]] void CopyReference(const ValueType& type, const void* from, void* to, const CopyMap& copies) {
  Object* original = type.getRef(from);
  // A remapped target of another class (can't happen with exact copies) falls back to the original.
  if (!type.setRef(to, Remap(original, copies))) type.setRef(to, original);
}

[[gnu::noinline]] void CopyList(const ValueType& type, const void* from, void* to, const CopyMap& copies) {
  const size_t size = type.listSize(from);
  type.listResize(to, 0);
  type.listResize(to, size);
  for (size_t i = 0; i < size; ++i) CopyValue(*type.element, type.listAtConst(from, i), type.listAt(to, i), copies);
}

[[gnu::noinline]] void CopyCalls(const ValueType& type, const void* from, void* to, const CopyMap& copies) {
  std::vector<PersistentCall> calls = type.getCalls(from);
  for (PersistentCall& call : calls) call.target = Ref<Object>(Remap(call.target.Get(), copies));
  type.setCalls(to, calls);
}

void CopyValue(const ValueType& type, const void* from, void* to, const CopyMap& copies) {
  switch (type.kind) {
    case ValueKind::None: return;
    case ValueKind::Bool: Assign<bool>(from, to); return;
    case ValueKind::Int32: Assign<int32_t>(from, to); return;
    case ValueKind::Int64: Assign<int64_t>(from, to); return;
    case ValueKind::Float: Assign<float>(from, to); return;
    case ValueKind::Double: Assign<double>(from, to); return;
    case ValueKind::String: CopyString(from, to); return;
    case ValueKind::Enum: type.setEnum(to, type.getEnum(from)); return;
    case ValueKind::Vector2: Assign<Vector2>(from, to); return;
    case ValueKind::Vector3: Assign<Vector3>(from, to); return;
    case ValueKind::Vector4: Assign<Vector4>(from, to); return;
    case ValueKind::Quaternion: Assign<Quaternion>(from, to); return;
    case ValueKind::Color: Assign<Color>(from, to); return;
    case ValueKind::Rect: Assign<Rect>(from, to); return;
    case ValueKind::ObjectRef: CopyReference(type, from, to, copies); return;
    case ValueKind::List: CopyList(type, from, to, copies); return;
    case ValueKind::Struct: CopyFields(*type.structType, from, to, copies); return;
    case ValueKind::EventList: CopyCalls(type, from, to, copies); return;
  }
}

// The serialized fields of `level` and of its bases, the root class first; `from` and `to` are the
// addresses of this level's part of the instances.
void CopyLineageFields(const TypeInfo& level, const void* from, void* to, const CopyMap& copies) {
  if (const TypeInfo* base = level.Base()) {
    CopyLineageFields(*base, level.UpcastTo(from, *base), level.UpcastTo(to, *base), copies);
  }
  for (const FieldInfo& field : level.OwnFields()) {
    if (field.IsSerialized()) CopyValue(field.Type(), field.Address(from), field.Address(to), copies);
  }
}

void CopyFields(const TypeInfo& type, const void* from, void* to, const CopyMap& copies) {
  CopyLineageFields(type, from, to, copies);
  type.RunAfterRead(to);
}

// How many bytes a value of a kind that is copied byte for byte takes; 0 for the other kinds.
size_t PlainSize(ValueKind kind) {
  static_assert(std::is_trivially_copyable_v<Vector2> && std::is_trivially_copyable_v<Vector3> &&
                std::is_trivially_copyable_v<Vector4> && std::is_trivially_copyable_v<Quaternion> &&
                std::is_trivially_copyable_v<Color> && std::is_trivially_copyable_v<Rect>);
  switch (kind) {
    case ValueKind::Bool: return sizeof(bool);
    case ValueKind::Int32: return sizeof(int32_t);
    case ValueKind::Int64: return sizeof(int64_t);
    case ValueKind::Float: return sizeof(float);
    case ValueKind::Double: return sizeof(double);
    case ValueKind::Vector2: return sizeof(Vector2);
    case ValueKind::Vector3: return sizeof(Vector3);
    case ValueKind::Vector4: return sizeof(Vector4);
    case ValueKind::Quaternion: return sizeof(Quaternion);
    case ValueKind::Color: return sizeof(Color);
    case ValueKind::Rect: return sizeof(Rect);
    default: return 0;
  }
}

// One serialized field of a component class: its type, and how far it lies from the class's part of an
// instance.
struct FieldCopy {
  const ValueType* type = nullptr;
  std::ptrdiff_t offset = 0;
  size_t plainSize = 0;  // non-zero for a value copied byte for byte
};

// A component's exact C++ class as the clone copies it: its registered class, how far that class's part
// of an instance lies from the instance's Object part, and where each serialized field lies in that part,
// in the order CopyFields copies them (the root class's first).
class ComponentClass {
 public:
  // Learns the layout from `instance`, an instance of the class.
  ComponentClass(const TypeInfo& type, const Component& instance) : m_type(&type) {
    const char* part = static_cast<const char*>(type.AddressOf(instance));
    m_partOffset = part - Bytes(instance);
    AddLineageFields(type, part, part);
  }

  const TypeInfo& Type() const { return *m_type; }

  // What CopyFields does for a whole instance, with the fields found where the layout says.
  void CopyFields(const Component& original, Component& copy, const CopyMap& copies) const {
    const char* from = Bytes(original) + m_partOffset;
    char* to = const_cast<char*>(Bytes(copy)) + m_partOffset;
    for (const FieldCopy& field : m_fields) {
      if (field.plainSize != 0) {
        std::memcpy(to + field.offset, from + field.offset, field.plainSize);
      } else {
        CopyValue(*field.type, from + field.offset, to + field.offset, copies);
      }
    }
    m_type->RunAfterRead(to);
  }

 private:
  static const char* Bytes(const Component& component) {
    return reinterpret_cast<const char*>(static_cast<const Object*>(&component));
  }

  // The serialized fields of `level` and of its bases, the root class first, as CopyLineageFields walks
  // them; `levelPart` is this level's part of the instance whose class part is at `part`.
  void AddLineageFields(const TypeInfo& level, const char* levelPart, const char* part) {
    if (const TypeInfo* base = level.Base()) {
      AddLineageFields(*base, static_cast<const char*>(level.UpcastTo(levelPart, *base)), part);
    }
    for (const FieldInfo& field : level.OwnFields()) {
      if (!field.IsSerialized()) continue;
      const std::ptrdiff_t offset = static_cast<const char*>(field.Address(levelPart)) - part;
      m_fields.push_back(FieldCopy{&field.Type(), offset, PlainSize(field.Kind())});
    }
  }

  const TypeInfo* m_type;
  std::ptrdiff_t m_partOffset = 0;
  std::vector<FieldCopy> m_fields;
};

// Remembering what the registry answered can't change a result: a class keeps its first registration,
// with its fields, for the life of the process and is never unregistered. Nor can remembering where its
// parts and fields lie: every instance of one exact C++ class has the same layout, so the registered
// class's part (what its AddressOf finds through a dynamic cast), each base level's part (a static cast
// away) and each instance field (a data member of its level; static fields are never serialized) lie
// at the same distances in each. A class not registered yet is asked for again each time, as it may be
// registered later.
const ComponentClass* RegisteredClassOf(const Component& component) {
  static std::unordered_map<const std::type_info*, ComponentClass> known;
  const std::type_info& cppType = typeid(component);
  if (const auto it = known.find(&cppType); it != known.end()) return &it->second;
  const TypeInfo* type = TypeRegistry::Global().Find(std::type_index(cppType));
  if (!type) return nullptr;
  return &known.emplace(&cppType, ComponentClass(*type, component)).first->second;
}

struct ComponentPair {
  const Component* original;
  Component* copy;
  const ComponentClass* componentClass;
};

// Copies objects and components (no fields yet), depth-first, recording every pair.
SceneObject* CopyObjects(const SceneObject& original, Scene* scene, Transform* parent, CopyMap& copies,
                         std::vector<ComponentPair>& components, std::vector<std::pair<const SceneObject*, SceneObject*>>& objects) {
  SceneObject* copy = Engine::Current().CreateObject(original.Name(), scene);
  if (parent) copy->GetTransform().SetParent(parent, false);
  copy->SetLayer(original.Layer());
  copies.Add(&original, copy);
  objects.emplace_back(&original, copy);
  const Transform& from = original.GetTransform();
  bool transformPaired = false;
  for (Component* c : original.Components()) {
    if (typeid(*c) == typeid(Transform)) continue;
    const ComponentClass* componentClass = RegisteredClassOf(*c);
    Component* made = componentClass ? componentClass->Type().AddComponentTo(*copy) : nullptr;
    if (!made) {
      Log::Warning("The component " + DemangledTypeName(typeid(*c)) + " of " + original.Name() +
                       " is not a registered class with a factory; the clone lacks it",
                   &original);
      continue;
    }
    copies.Add(c, made);
    if (c == &from) transformPaired = true;
    components.push_back(ComponentPair{c, made, componentClass});
  }
  // After the components, since a rect transform among them replaces the transform (and is paired
  // with its copy already).
  Transform& to = copy->GetTransform();
  if (!transformPaired) copies.Add(&from, &to);
  to.SetLocalPosition(from.LocalPosition());
  to.SetLocalRotation(from.LocalRotation());
  to.SetLocalScale(from.LocalScale());
  for (Transform* child : from.Children()) {
    CopyObjects(child->GetSceneObject(), scene, &to, copies, components, objects);
  }
  return copy;
}

// What a clone gathers: the originals paired with their copies, and the components and objects to finish.
struct CloneLists {
  CopyMap copies;
  std::vector<ComponentPair> components;
  std::vector<std::pair<const SceneObject*, SceneObject*>> objects;

  void Clear() {
    copies.Clear();
    components.clear();
    objects.clear();
  }
};

// The lists of the last clone, kept so that the next one reuses their storage instead of growing new
// ones. A clone takes them out while it fills them, so a clone started meanwhile (by a component's code)
// makes lists of its own.
CloneLists& KeptLists() {
  static CloneLists kept;
  return kept;
}

// Copies the hierarchy inside one wake batch; `place` positions the root before anything wakes.
template <class Place>
SceneObject* Clone(const SceneObject& original, Transform* parent, Place&& place) {
  Engine& engine = Engine::Current();
  Scene* scene = parent ? parent->GetSceneObject().GetScene() : engine.ActiveScene();
  engine.BeginWakeBatch();
  CloneLists lists = std::move(KeptLists());
  lists.Clear();
  SceneObject* root = CopyObjects(original, scene, nullptr, lists.copies, lists.components, lists.objects);
  lists.copies.Sort();
  for (const ComponentPair& pair : lists.components) {
    // The copy was made by the class's factory, which makes exactly that class: its layout is the
    // original's.
    pair.componentClass->CopyFields(*pair.original, *pair.copy, lists.copies);
    if (!pair.original->Enabled()) pair.copy->SetEnabled(false);
  }
  root->SetName(original.Name() + "(Clone)");
  place(*root);
  for (const auto& [from, to] : lists.objects) {
    if (!from->ActiveSelf()) to->SetActive(false);
  }
  KeptLists() = std::move(lists);
  engine.EndWakeBatch();
  return root;
}

}  // namespace

SceneObject* ObjectCloner::Instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays) {
  const Vector3 position = original.GetTransform().Position();
  const Quaternion rotation = original.GetTransform().Rotation();
  return Clone(original, parent, [&](SceneObject& root) {
    Transform& transform = root.GetTransform();
    if (!parent) {
      transform.SetPositionAndRotation(position, rotation);
      return;
    }
    transform.SetParent(parent, false);
    if (worldPositionStays) transform.SetPositionAndRotation(position, rotation);
  });
}

SceneObject* ObjectCloner::Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                                       Transform* parent) {
  return Clone(original, parent, [&](SceneObject& root) {
    if (parent) root.GetTransform().SetParent(parent, false);
    root.GetTransform().SetPositionAndRotation(position, rotation);
  });
}

DataAsset* ObjectCloner::Duplicate(const DataAsset& asset) {
  const TypeInfo* type = TypeRegistry::Global().Find(std::type_index(typeid(asset)));
  if (!type || type->IsAbstract()) {
    Log::Error("Can't duplicate " + asset.Name() + ": its class " + DemangledTypeName(typeid(asset)) +
                   " is not registered with a factory",
               &asset);
    return nullptr;
  }
  std::unique_ptr<Object> made = type->CreateObject();
  DataAsset* copy = DataAsset::Adopt(std::unique_ptr<DataAsset>(static_cast<DataAsset*>(made.release())));
  CopyFields(*type, type->AddressOf(asset), type->AddressOf(*copy), CopyMap{});
  copy->SetName(asset.Name() + "(Clone)");
  copy->Wake();
  return copy;
}

Component* CounterpartIn(const SceneObject& originalRoot, const SceneObject& cloneRoot, const Component& component) {
  // The path of child indices from the root, then the rank among components of the same class.
  std::vector<int> path;
  for (const SceneObject* o = &component.GetSceneObject(); o && o != &originalRoot; o = o->ParentObject()) {
    path.push_back(o->GetTransform().GetSiblingIndex());
  }
  const SceneObject* target = &cloneRoot;
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    Transform* child = target->GetTransform().GetChild(*it);
    if (!child) return nullptr;
    target = &child->GetSceneObject();
  }
  int rank = 0;
  for (const Component* c : component.GetSceneObject().Components()) {
    if (c == &component) break;
    if (typeid(*c) == typeid(component)) ++rank;
  }
  for (Component* c : target->Components()) {
    if (typeid(*c) == typeid(component) && rank-- == 0) return c;
  }
  return nullptr;
}

}  // namespace engine
