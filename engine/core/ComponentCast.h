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
namespace component_cast {

constexpr std::ptrdiff_t c_notAT = PTRDIFF_MIN;
constexpr size_t c_slots = 64;

struct Entry {
  const std::type_info* type;
  std::ptrdiff_t offset;
};

// Per thread, so concurrent engines in tests do not race. The table is plain data (no guard on each use);
// a slot holds the last class that landed in it.
template <class T>
inline thread_local Entry t_recent[c_slots];

inline Entry& SlotFor(Entry* recent, const std::type_info* type) {
  return recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) % c_slots];
}

// The offset of T in objects of the class of `c`, for a class not in its slot: looked up in the list of
// every class seen (or found by a dynamic_cast the first time), and put in the slot. Out of line, so the
// common case above stays small enough to be inlined into every caller.
template <class T>
[[gnu::noinline]] std::ptrdiff_t OffsetNotInSlot(Component* c, const std::type_info* type) {
  thread_local std::vector<Entry> offsets;
  std::ptrdiff_t offset = c_notAT;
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
  SlotFor(t_recent<T>, type) = {type, offset};
  return offset;
}

}  // namespace component_cast

template <class T>
T* ComponentCast(Component* c) {
  if (c == nullptr) return nullptr;
  const std::type_info* const type = &typeid(*c);
  const component_cast::Entry& slot = component_cast::SlotFor(component_cast::t_recent<T>, type);
  const std::ptrdiff_t offset = slot.type == type ? slot.offset : component_cast::OffsetNotInSlot<T>(c, type);
  if (offset == component_cast::c_notAT) return nullptr;
  return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
}

}  // namespace engine
