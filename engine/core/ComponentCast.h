#pragma once
// A dynamic_cast for components that remembers, per concrete class, whether and where the target type sits.
// Find queries and component lookups cast every component they visit; a failed dynamic_cast walks the whole
// class hierarchy (comparing type names), which dominated lookups. A complete object's layout is fixed per
// concrete class, so the base offset found once is valid for every later object of that class.
#include <climits>
#include <cstddef>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

template <class T>
T* ComponentCast(Component* c) {
  if (c == nullptr) return nullptr;
  constexpr std::ptrdiff_t c_notAT = PTRDIFF_MIN;
  // One list per thread keeps concurrent engines in tests from racing; there are few concrete classes.
  thread_local std::vector<std::pair<const std::type_info*, std::ptrdiff_t>> offsets;
  const std::type_info* const type = &typeid(*c);
  std::ptrdiff_t offset = c_notAT;
  bool known = false;
  for (const auto& entry : offsets) {
    if (entry.first == type) {
      offset = entry.second;
      known = true;
      break;
    }
  }
  if (!known) {
    T* const t = dynamic_cast<T*>(c);
    if (t != nullptr) offset = reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c);
    offsets.emplace_back(type, offset);
    return t;
  }
  if (offset == c_notAT) return nullptr;
  return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
}

}  // namespace engine
