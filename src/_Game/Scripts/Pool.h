#pragma once
// Base of the overlay pools (health bars, character labels, piece numbers). Entries are handed out on
// request: during the frame's updates each owner asks for its entry by its instance id, and after all
// updates the pool hides every entry that nobody asked for this frame. Entries are created on demand,
// reused once hidden and never destroyed (they die with the pool's object), so a pool grows to the most
// owners shown in one frame and stays there.
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
template <class T>
class TypeBuilder;
}  // namespace engine

class Pool : public engine::Component {
 public:
  // One handed-out element of the overlay.
  class Entity {
   public:
    virtual ~Entity() = default;
    virtual void Activate(bool isActive) { active = isActive; }
    // Runs after a frame in which the entry was requested.
    virtual void Tick() {}

    // Instance id of the owner that requested it last (0 before the first request).
    engine::InstanceId Id() const { return id; }

    bool called = false;  // requested this frame
    bool active = false;  // shown

   private:
    friend class Pool;
    engine::InstanceId id = 0;  // changed only through Pool::Claim, which counts the change
  };

  // The answer of an owner's last search for its entry, and the state of the list it was found in.
  struct Lookup {
    engine::InstanceId pool = 0;  // the pool searched (instance ids are never reused)
    engine::InstanceId id = 0;    // the owner searched for
    uint64_t entryChanges = 0;    // the pool's count of entries added or given to another owner
    Entity* found = nullptr;      // what FindWithID answered
  };

  Pool();

  static void Describe(engine::TypeBuilder<Pool>& type);

  // All entries ever created, in creation order.
  const std::vector<std::unique_ptr<Entity>>& Entities() const { return entities; }
  bool IsPoolActive() const { return active; }
  void SetPoolActive(bool isActive) { active = isActive; }
  void SetTemplate(engine::SceneObject* entryTemplate);

 protected:
  // After all updates: hides what nobody requested this frame (everything while the pool is inactive).
  void LateUpdate() override;
  // The first entry, shown or hidden, last requested by `id`; null when none.
  virtual Entity* FindWithID(engine::InstanceId id);
  // What this class's own FindWithID answers, taken from `last` while it holds, else searched and kept
  // there. The search reads only the list and the entries' ids, which change only in Adopt and Claim,
  // each counted: while the pool, the owner and the count are those of `last`, the search answers the same.
  Entity* FindWithID(engine::InstanceId id, Lookup& last) {
    if (last.entryChanges == m_entryChanges && last.id == id && last.pool == GetInstanceId()) return last.found;
    return SearchAndKeep(id, last);
  }
  // The first hidden entry; null when none.
  virtual Entity* FindInactive();

  // An entry of kind E to reuse: the owner's own (when id is not 0), else a hidden one; null when the
  // pool must create one. Entries of another kind are never handed out. A pool whose FindWithID is the
  // base class's own may pass the owner's `lookup` of its entry.
  template <class E>
  E* Reusable(engine::InstanceId id, Lookup* lookup = nullptr) {
    if (id != 0) {
      if (E* own = As<E>(lookup ? FindWithID(id, *lookup) : FindWithID(id))) return own;
    }
    return As<E>(FindInactive());
  }
  // The entry as kind E, or null. Every owner asks every frame, and a pool's entries are nearly always of
  // its own kind exactly: that case needs no search of the class hierarchy.
  template <class E>
  static E* As(Entity* entry) {
    if (entry && typeid(*entry) == typeid(E)) return static_cast<E*>(entry);
    return dynamic_cast<E*>(entry);
  }
  // The entry template, or null after one error (per pool) naming the pool and what is missing.
  engine::SceneObject* Template();
  // One error per pool, naming it: its entries can't be made, so it hands out nothing.
  void ReportUnusableTemplate(const std::string& what);
  // Places a new entry's object under the pool's object, keeping its world placement, and keeps the entry.
  void Adopt(engine::SceneObject& entryObject, std::unique_ptr<Entity> entry);
  // Gives the entry to the owner `id`.
  void Claim(Entity& entry, engine::InstanceId id) {
    if (entry.id == id) return;
    entry.id = id;
    ++m_entryChanges;
  }

  bool active = true;                      // false: every entry is hidden after every frame
  engine::Ref<engine::SceneObject> stavel;  // the entry template the pool clones

 private:
  Entity* SearchAndKeep(engine::InstanceId id, Lookup& last);

  std::vector<std::unique_ptr<Entity>> entities;  // only ever appended to
  uint64_t m_entryChanges = 0;  // entries added or given to another owner
  bool m_reportedUnusableTemplate = false;
};
