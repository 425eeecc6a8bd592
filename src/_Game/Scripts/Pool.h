#pragma once
// Base of the overlay pools (health bars, character labels, piece numbers). Entries are handed out on
// request: during the frame's updates each owner asks for its entry by its instance id, and after all
// updates the pool hides every entry that nobody asked for this frame. Entries are created on demand,
// reused once hidden and never destroyed (they die with the pool's object), so a pool grows to the most
// owners shown in one frame and stays there.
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

    bool called = false;  // requested this frame
    bool active = false;  // shown
    engine::InstanceId id = 0;  // instance id of the owner that requested it last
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
  // The first hidden entry; null when none.
  virtual Entity* FindInactive();

  // An entry of kind E to reuse: the owner's own (when id is not 0), else a hidden one; null when the
  // pool must create one. Entries of another kind are never handed out.
  template <class E>
  E* Reusable(engine::InstanceId id) {
    if (id != 0) {
      if (E* own = As<E>(FindWithID(id))) return own;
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

  bool active = true;                      // false: every entry is hidden after every frame
  engine::Ref<engine::SceneObject> stavel;  // the entry template the pool clones
  std::vector<std::unique_ptr<Entity>> entities;

 private:
  bool m_reportedUnusableTemplate = false;
};
