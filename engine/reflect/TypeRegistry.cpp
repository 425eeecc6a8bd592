/*
 * Stores the registered classes and enums and looks them up by C++ type or qualified name.
 * Registration is split in two: Begin makes the entry findable by type before the class is
 * described, and Finish adds it to the ordered list and the name map once its name is known.
 * Entries are held by unique_ptr, so the pointers in the maps and in other types' m_base stay
 * valid as the vectors grow.
 */
#include "engine/reflect/TypeRegistry.h"

#include "engine/core/InvokeTimers.h"
#include "engine/core/Log.h"
#include "engine/reflect/InvokeByName.h"

namespace engine {

TypeRegistry& TypeRegistry::Global() {
  // Built on the first call, which also makes the constructor install the timer resolver at that
  // point.
  static TypeRegistry registry;
  return registry;
}

TypeRegistry::TypeRegistry() {
  // Invoke-by-name timers live in core, which can't see the registry; they call methods through this.
  InvokeTimers::SetMethodResolver(&ResolveInvokeByName);
}

TypeInfo& TypeRegistry::Begin(std::type_index cppType) {
  // Uses new directly because the constructor is private and make_unique has no access to it.
  m_types.push_back(std::unique_ptr<TypeInfo>(new TypeInfo(cppType)));
  TypeInfo& type = *m_types.back();
  // Done before Describe runs, so a nested registration that leads back to this class finds this
  // entry instead of starting a second one. Until Finish, that entry may still be incomplete.
  m_byType.emplace(cppType, &type);
  return type;
}

void TypeRegistry::Finish(TypeInfo& type) {
  // Bases registered from within Describe finish first. If Device pulls in its base, m_types holds
  // Device then the base, while m_order holds the base then Device.
  m_order.push_back(&type);
  auto [it, added] = m_byName.emplace(type.m_qualifiedName, &type);
  // The second class stays reachable by C++ type and in the ordered list; only the lookup by name
  // misses it.
  if (!added) Log::Error("Two classes are registered as " + type.m_qualifiedName + "; the first one keeps the name");
}

const EnumInfo& TypeRegistry::AddEnum(const std::string& qualifiedName, std::type_index cppType,
                                      std::vector<EnumEntry> entries) {
  // A repeated registration returns the first entry and ignores the new name and entries.
  if (auto it = m_enumsByType.find(cppType); it != m_enumsByType.end()) return *it->second;
  m_enums.push_back(std::make_unique<EnumInfo>(qualifiedName, cppType, std::move(entries)));
  EnumInfo& info = *m_enums.back();
  m_enumsByType.emplace(cppType, &info);
  if (!m_enumsByName.emplace(qualifiedName, &info).second) {
    Log::Error("Two enums are registered as " + qualifiedName + "; the first one keeps the name");
  }
  return info;
}

const TypeInfo* TypeRegistry::Find(const std::string& qualifiedName) const {
  auto it = m_byName.find(qualifiedName);
  return it == m_byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index cppType) const {
  auto it = m_byType.find(cppType);
  return it == m_byType.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::TypeOf(const Object& object) const {
  // typeid gives the object's dynamic class here, so the common case is a single map lookup.
  if (const TypeInfo* exact = Find(std::type_index(typeid(object)))) return exact;
  // An unregistered subclass: the deepest registered class it is an instance of.
  const TypeInfo* best = nullptr;
  for (const TypeInfo* t : m_order) {
    // A candidate replaces the current best only when it derives from it, so the result doesn't
    // depend on bases being listed first. Between unrelated matches the earlier one stays.
    if (t->IsInstance(object) && (!best || t->IsA(*best))) best = t;
  }
  return best;
}

const EnumInfo* TypeRegistry::FindEnum(const std::string& qualifiedName) const {
  auto it = m_enumsByName.find(qualifiedName);
  return it == m_enumsByName.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index cppType) const {
  auto it = m_enumsByType.find(cppType);
  return it == m_enumsByType.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::SubclassesOf(const TypeInfo& base, bool includeAbstract) const {
  std::vector<const TypeInfo*> out;
  for (const TypeInfo* t : m_order) {
    // Includes indirect subclasses but not the base itself.
    if (t->IsSubclassOf(base) && (includeAbstract || !t->IsAbstract())) out.push_back(t);
  }
  return out;
}

}  // namespace engine
