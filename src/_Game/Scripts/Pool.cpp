/*
 * Holds the overlay's entries and settles, once per frame, which of them stay visible. The pass in
 * LateUpdate reads each shown entry's called flag: a raised flag earns a Tick and is lowered, a
 * lowered one hides the entry. Searches walk the list in creation order, and m_entryChanges tells
 * a kept Lookup when its answer may no longer hold.
 */
#include "_Game/Scripts/Pool.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

Pool::Pool() { SetFrameCallbacks(engine::c_callbackAfterUpdate); }

void Pool::Describe(engine::TypeBuilder<Pool>& type) {
  type.Name("Pool").Abstract();
  type.Field("active", &Pool::active).Serialized();
  type.Field("stavel", &Pool::stavel).Serialized();
}

void Pool::SetTemplate(engine::SceneObject* entryTemplate) { stavel = entryTemplate; }

void Pool::LateUpdate() {
  for (const std::unique_ptr<Entity>& entry : entities) {
    if (!active) {
      entry->Activate(false);
    } else if (entry->active) {
      if (entry->called) {
        entry->Tick();
        // Lowered after use, so the entry must be requested again before the next pass to stay
        // shown.
        entry->called = false;
      } else {
        entry->Activate(false);
      }
    }
  }
}

Pool::Entity* Pool::FindWithID(engine::InstanceId id) {
  for (const std::unique_ptr<Entity>& entry : entities) {
    if (entry->id == id) return entry.get();
  }
  return nullptr;
}

Pool::Entity* Pool::SearchAndKeep(engine::InstanceId id, Lookup& last) {
  // The qualified call bypasses any override in a derived pool, because the count only vouches for
  // this class's own search. A null answer is kept too.
  last = {GetInstanceId(), id, m_entryChanges, Pool::FindWithID(id)};
  return last.found;
}

Pool::Entity* Pool::FindInactive() {
  for (const std::unique_ptr<Entity>& entry : entities) {
    if (!entry->active) return entry.get();
  }
  return nullptr;
}

engine::SceneObject* Pool::Template() {
  if (!stavel) ReportUnusableTemplate("entry template");
  return stavel.Get();
}

void Pool::ReportUnusableTemplate(const std::string& what) {
  if (m_reportedUnusableTemplate) return;
  m_reportedUnusableTemplate = true;
  engine::Log::Error("The overlay pool " + GetSceneObject().Name() + " has no " + what + ": it shows nothing", this);
}

void Pool::Adopt(engine::SceneObject& entryObject, std::unique_ptr<Entity> entry) {
  entryObject.GetTransform().SetParent(&GetTransform(), true);
  entities.push_back(std::move(entry));
  // Makes kept lookups stale, including those that found nothing before this entry existed.
  ++m_entryChanges;
}
