/*
 * Hands out table slots to objects and takes them back, reusing the most recently freed slot first
 * and growing the table only when none is free.
 */
#include "engine/core/ObjectTable.h"

namespace engine {
namespace {
std::vector<uint32_t>& FreeSlots() {
  static std::vector<uint32_t> free;
  return free;
}
size_t g_liveCount = 0;
}  // namespace

ObjectSlotHandle ObjectTable::Register(Object* object) {
  std::vector<Entry>& entries = s_entries;
  std::vector<uint32_t>& free = FreeSlots();
  uint32_t slot;
  if (!free.empty()) {
    slot = free.back();
    free.pop_back();
  } else {
    slot = static_cast<uint32_t>(entries.size());
    entries.push_back(Entry{});
  }
  entries[slot].object = object;
  ++g_liveCount;
  return ObjectSlotHandle{slot, entries[slot].generation};
}

void ObjectTable::Unregister(ObjectSlotHandle handle) {
  std::vector<Entry>& entries = s_entries;
  if (handle.slot == 0 || handle.slot >= entries.size()) return;
  Entry& e = entries[handle.slot];
  // A second unregister with the same handle stops here, so a slot never enters the free list
  // twice.
  if (e.generation != handle.generation) return;
  e.object = nullptr;
  // Handle {5, 1} stops resolving once slot 5 moves to generation 2, even after reuse.
  ++e.generation;
  if (e.generation == 0) e.generation = 1;
  FreeSlots().push_back(handle.slot);
  --g_liveCount;
}

size_t ObjectTable::LiveCount() { return g_liveCount; }

}  // namespace engine
