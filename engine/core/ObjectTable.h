#pragma once
// The process-wide slot table behind weak handles. A handle is (slot, generation); destroying an object
// bumps its slot's generation, so a stale handle fails the check instead of aliasing a newer object.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Object;

struct ObjectSlotHandle {
  uint32_t slot = 0;        // 0 is never used, so a default handle is absent
  uint32_t generation = 0;
};

class ObjectTable {
 public:
  static ObjectSlotHandle Register(Object* object);
  static void Unregister(ObjectSlotHandle handle);
  // The object behind a handle, or null when it was destroyed.
  static Object* Resolve(ObjectSlotHandle handle) {
    const std::vector<Entry>& entries = s_entries;
    if (handle.slot == 0 || handle.slot >= entries.size()) return nullptr;
    const Entry& e = entries[handle.slot];
    return e.generation == handle.generation ? e.object : nullptr;
  }
  static size_t LiveCount();

 private:
  struct Entry {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  // Resolving is the hottest call of the engine: the table is a plain inline variable, not a
  // function-local static behind a call and a guard. Objects are only made once main() runs.
  static std::vector<Entry> s_entries;
};

inline std::vector<ObjectTable::Entry> ObjectTable::s_entries(1);  // slot 0 stays empty

}  // namespace engine
