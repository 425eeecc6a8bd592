#pragma once
// Ref<T>: a weak handle to an engine object. It reads as absent (null, false) once the object is
// destroyed, which is how "none or already destroyed" is tested everywhere.
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : m_handle(object ? static_cast<const Object*>(object)->SlotHandle() : ObjectSlotHandle{}) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : m_handle(other.Handle()) {}

  // The object, or null when absent or destroyed.
  T* Get() const { return static_cast<T*>(ObjectTable::Resolve(m_handle)); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }

  // Identity comparison: two handles to the same object are equal even after it died.
  bool SameAs(const Ref& other) const {
    return m_handle.slot == other.m_handle.slot && m_handle.generation == other.m_handle.generation;
  }
  friend bool operator==(const Ref& a, const Ref& b) { return a.SameAs(b); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

  ObjectSlotHandle Handle() const { return m_handle; }
  void Reset() { m_handle = {}; }

 private:
  ObjectSlotHandle m_handle;
};

// A handle of a derived type, or an empty one when the object is absent or of another type.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref) {
  return Ref<T>(dynamic_cast<T*>(ref.Get()));
}

}  // namespace engine
