/*
 * Answers questions about one registered class by walking its chain of m_base pointers, and
 * reaches real instances through function pointers the builder stored. Lookups start at the class
 * itself, so a derived declaration hides a base one of the same name, while the base-first lists
 * reverse that chain. Addresses are untyped, so each step to a base goes through m_toBase to stay
 * correct. A function pointer left null means the operation does not apply to this class, and the
 * result is then null or false.
 */
#include "engine/reflect/TypeInfo.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {

std::string TypeInfo::SimpleName() const {
  // Matches either character, whichever comes last: "Core.Device+Kind" gives "Kind". A name with
  // neither is returned whole.
  const size_t cut = m_qualifiedName.find_last_of(".+");
  return cut == std::string::npos ? m_qualifiedName : m_qualifiedName.substr(cut + 1);
}

std::vector<const TypeInfo*> TypeInfo::LineageBaseFirst() const {
  std::vector<const TypeInfo*> out;
  for (const TypeInfo* t = this; t; t = t->m_base) out.push_back(t);
  std::reverse(out.begin(), out.end());
  return out;
}

std::vector<const FieldInfo*> TypeInfo::FieldsBaseFirst() const {
  std::vector<const FieldInfo*> out;
  for (const TypeInfo* t : LineageBaseFirst()) {
    // Points into the class's own vector, so the list holds only while no further fields are added
    // to that class.
    for (const FieldInfo& f : t->m_fields) out.push_back(&f);
  }
  return out;
}

std::vector<const FieldInfo*> TypeInfo::FieldsOwnFirst() const {
  std::vector<const FieldInfo*> out;
  for (const TypeInfo* t = this; t; t = t->m_base) {
    // A base field stays in the list even when a derived class declares one of the same name.
    for (const FieldInfo& f : t->m_fields) out.push_back(&f);
  }
  return out;
}

std::vector<const MethodInfo*> TypeInfo::MethodsOwnFirst() const {
  std::vector<const MethodInfo*> out;
  for (const TypeInfo* t = this; t; t = t->m_base) {
    for (const MethodInfo& m : t->m_methods) out.push_back(&m);
  }
  return out;
}

const FieldInfo* TypeInfo::FindField(const std::string& name) const {
  for (const TypeInfo* t = this; t; t = t->m_base) {
    for (const FieldInfo& f : t->m_fields) {
      if (f.Name() == name) return &f;
    }
  }
  return nullptr;
}

// Ignores parameters, so among overloads the first one declared wins.
const MethodInfo* TypeInfo::FindMethod(const std::string& name) const {
  for (const TypeInfo* t = this; t; t = t->m_base) {
    for (const MethodInfo& m : t->m_methods) {
      if (m.Name() == name) return &m;
    }
  }
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& name, int argumentCount) const {
  for (const TypeInfo* t = this; t; t = t->m_base) {
    for (const MethodInfo& m : t->m_methods) {
      // With one required and one defaulted parameter, 1 or 2 arguments match while 0 or 3 do not.
      // An overload that doesn't fit is passed over, so a base class's method can still be found.
      if (m.Name() == name && argumentCount >= m.RequiredParameterCount() && argumentCount <= m.ParameterCount()) {
        return &m;
      }
    }
  }
  return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->m_base) {
    // Comparing addresses is enough, as the registry keeps a single TypeInfo per C++ type.
    if (t == &other) return true;
  }
  return false;
}

// Asks C++ through the stored dynamic_cast, so unlike IsA it also recognises subclasses that were
// never registered.
bool TypeInfo::IsInstance(const Object& object) const { return AddressOf(object) != nullptr; }

bool TypeInfo::IsExactType(const Object& object) const { return m_isExact && m_isExact(object); }

void* TypeInfo::AddressOf(Object& object) const { return m_fromObject ? m_fromObject(&object) : nullptr; }

// The cast only lets both versions share one lookup; the result is const again.
const void* TypeInfo::AddressOf(const Object& object) const { return AddressOf(const_cast<Object&>(object)); }

void* TypeInfo::UpcastTo(void* address, const TypeInfo& ancestor) const {
  const TypeInfo* t = this;
  // Moves one base at a time, because each step may shift the address. Passing this class itself
  // as the ancestor returns the address unchanged.
  while (address && t && t != &ancestor) {
    address = t->m_toBase ? t->m_toBase(address) : nullptr;
    t = t->m_base;
  }
  // When the ancestor is not in the chain, t has run off the end as null and the result is null.
  return t == &ancestor ? address : nullptr;
}

const void* TypeInfo::UpcastTo(const void* address, const TypeInfo& ancestor) const {
  return UpcastTo(const_cast<void*>(address), ancestor);
}

Component* TypeInfo::AddComponentTo(SceneObject& object) const {
  if (!m_makeComponent) return nullptr;
  // Hands over ownership of the new component and returns what the scene object gives back.
  return object.AddComponent(m_makeComponent(), m_executionOrder, m_isTransform);
}

// Components have no m_makeObject, so they yield null here and are made through AddComponentTo.
std::unique_ptr<Object> TypeInfo::CreateObject() const { return m_makeObject ? m_makeObject() : nullptr; }

void TypeInfo::RunAfterRead(void* instance) const {
  if (!instance) return;
  // Root first; recursion avoids building the lineage for the common case of no hooks at all.
  if (m_base && m_toBase) m_base->RunAfterRead(m_toBase(instance));
  // By now the base hooks have run, so this one can rely on the state they restored.
  if (m_afterRead) m_afterRead(instance);
}

void* TypeInfo::CreatePlain() const { return m_makePlain ? m_makePlain() : nullptr; }

void TypeInfo::DestroyPlain(void* address) const {
  // The address must come from CreatePlain of this same class, since it is deleted as that type.
  if (address && m_freePlain) m_freePlain(address);
}

}  // namespace engine
