#pragma once
// One field of a registered class, as its class declared it: name, value type, visibility, flags and
// attributes, and access to its storage.
#include <functional>
#include <string>

#include "engine/reflect/AttributeList.h"
#include "engine/reflect/Value.h"
#include "engine/reflect/ValueType.h"
#include "engine/reflect/Visibility.h"

namespace engine {

class TypeInfo;

class FieldInfo {
 public:
  const std::string& Name() const { return m_name; }
  const ValueType& Type() const { return *m_type; }
  ValueKind Kind() const { return m_type->kind; }
  // The class that declares this field.
  const TypeInfo& Owner() const { return *m_owner; }

  Visibility GetVisibility() const { return m_visibility; }
  bool IsPublic() const { return m_visibility == Visibility::Public; }
  bool IsStatic() const { return m_static; }
  // Marked to be serialized although not public.
  bool IsMarkedSerialized() const { return m_markedSerialized; }
  // Marked never to be serialized although public.
  bool IsNonSerialized() const { return m_nonSerialized; }
  // Written to JSON and copied by cloning: an instance field that is public or marked serialized, and
  // not marked non-serialized.
  bool IsSerialized() const { return !m_static && !m_nonSerialized && (IsPublic() || m_markedSerialized); }

  const AttributeList& Attributes() const { return m_attributes; }
  template <class A>
  const A* FindAttribute() const { return m_attributes.Find<A>(); }

  // The field's storage inside an instance of the declaring class (the instance is ignored for statics).
  void* Address(void* owner) const { return m_address(owner); }
  const void* Address(const void* owner) const { return m_address(const_cast<void*>(owner)); }

  // Generic access; Set converts exactly (Value::ConvertTo) and fails, changing nothing, otherwise.
  Value Get(const void* owner) const;
  bool Set(void* owner, const Value& value) const;

 private:
  template <class T> friend class TypeBuilder;
  friend class FieldBuilder;

  std::string m_name;
  const ValueType* m_type = nullptr;
  const TypeInfo* m_owner = nullptr;
  std::function<void*(void*)> m_address;
  Visibility m_visibility = Visibility::Public;
  bool m_static = false;
  bool m_markedSerialized = false;
  bool m_nonSerialized = false;
  AttributeList m_attributes;
};

}  // namespace engine
