#pragma once
// A dynamic_cast for components that remembers, per concrete class, whether and where the target type sits.
// Find queries and component lookups cast every component they visit; a failed dynamic_cast walks the whole
// class hierarchy (comparing type names), which dominated lookups. A complete object's layout is fixed per
// concrete class, so the base offset found once is valid for every later object of that class. A small
// table indexed by the class's type-info address answers most casts before the list is searched.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

template <class T>
T* ComponentCast(Component* c) {
  if (c == nullptr) return nullptr;
  constexpr std::ptrdiff_t c_notAT = PTRDIFF_MIN;
  struct Entry {
    const std::type_info* type;
    std::ptrdiff_t offset;
  };
  // Per thread, so concurrent engines in tests do not race. The table is plain data (no guard on each
  // use); a slot holds the last class that landed in it, and the list keeps every class seen.
  constexpr size_t c_slots = 64;
  thread_local Entry recent[c_slots];
  thread_local std::vector<Entry> offsets;
  const std::type_info* const type = &typeid(*c);
  Entry& slot = recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) % c_slots];
  std::ptrdiff_t offset = c_notAT;
  if (slot.type == type) {
    offset = slot.offset;
  } else {
    bool known = false;
    for (const Entry& entry : offsets) {
      if (entry.type == type) {
        offset = entry.offset;
        known = true;
        break;
      }
    }
    if (!known) {
      T* const t = dynamic_cast<T*>(c);
      if (t != nullptr) offset = reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c);
      offsets.push_back({type, offset});
    }
    slot = {type, offset};
  }
  if (offset == c_notAT) return nullptr;
  return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
}

}  // namespace engine
