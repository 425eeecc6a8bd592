#pragma once
// A registered class: its C#-style qualified name ("VelkorTools.Core.Helpers.Device", nested classes
// joined with "+"), its base, a factory, and the fields and methods it declares itself, in declaration
// order. Walks go base-first (JSON, cloning) or own-class-first (the inspector).
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/reflect/AttributeList.h"
#include "engine/reflect/FieldInfo.h"
#include "engine/reflect/MethodInfo.h"

namespace engine {

class Component;
class Object;
class SceneObject;

enum class TypeCategory : uint8_t {
  Plain,      // a serializable class held by value inside other classes
  Component,  // a scene component
  DataAsset,  // a data asset (an object outside any scene)
  Object,     // another engine object
};

class TypeInfo {
 public:
  const std::string& QualifiedName() const { return m_qualifiedName; }
  // The part after the last "." or "+": "Device" for "VelkorTools.Core.Helpers.Device".
  std::string SimpleName() const;
  std::type_index CppType() const { return m_cppType; }
  TypeCategory Category() const { return m_category; }
  const TypeInfo* Base() const { return m_base; }
  // Abstract classes (and classes registered as such) have no factory.
  bool IsAbstract() const { return m_abstract; }
  // A transform class (its component takes the place of the object's transform).
  bool IsTransform() const { return m_isTransform; }
  // The component class's execution order (0 for other categories).
  int ExecutionOrder() const { return m_executionOrder; }

  // Declared by this class only, in declaration order.
  const std::vector<FieldInfo>& OwnFields() const { return m_fields; }
  const std::vector<MethodInfo>& OwnMethods() const { return m_methods; }
  const AttributeList& Attributes() const { return m_attributes; }

  // This class and its registered bases, the root first.
  std::vector<const TypeInfo*> LineageBaseFirst() const;
  // Every field, the root class's first (JSON order), or this class's first (inspector order).
  std::vector<const FieldInfo*> FieldsBaseFirst() const;
  std::vector<const FieldInfo*> FieldsOwnFirst() const;
  std::vector<const MethodInfo*> MethodsOwnFirst() const;
  // The first match searching this class, then its bases.
  const FieldInfo* FindField(const std::string& name) const;
  const MethodInfo* FindMethod(const std::string& name) const;
  // The first method of that name taking `parameterCount` arguments (counting defaults as optional).
  const MethodInfo* FindMethod(const std::string& name, int argumentCount) const;

  // An attribute on this class, or (when `inherited`) on the nearest base that has one.
  template <class A>
  const A* FindAttribute(bool inherited = true) const {
    for (const TypeInfo* t = this; t; t = inherited ? t->m_base : nullptr) {
      if (const A* a = t->m_attributes.Find<A>()) return a;
    }
    return nullptr;
  }
  // An attribute on the named method or on a base-class declaration it overrides.
  template <class A>
  const A* FindMethodAttribute(const std::string& methodName) const {
    for (const TypeInfo* t = this; t; t = t->m_base) {
      for (const MethodInfo& m : t->m_methods) {
        if (m.Name() != methodName) continue;
        if (const A* a = m.FindAttribute<A>()) return a;
      }
    }
    return nullptr;
  }

  // Same class or a registered subclass of it.
  bool IsA(const TypeInfo& other) const;
  bool IsSubclassOf(const TypeInfo& other) const { return this != &other && IsA(other); }
  // The object is of this class or of a C++ subclass (registered or not).
  bool IsInstance(const Object& object) const;
  // The object's dynamic class is exactly this one.
  bool IsExactType(const Object& object) const;

  // The address of an instance of this class inside an object, or null when it is not one.
  void* AddressOf(Object& object) const;
  const void* AddressOf(const Object& object) const;
  // The address of the base part `ancestor` inside an instance of this class at `address`.
  void* UpcastTo(void* address, const TypeInfo& ancestor) const;
  const void* UpcastTo(const void* address, const TypeInfo& ancestor) const;

  // Factories: a component added to a scene object (with the class's execution order), or a new
  // non-scene object (data assets: not yet woken). Null for abstract classes and the wrong category.
  Component* AddComponentTo(SceneObject& object) const;
  std::unique_ptr<Object> CreateObject() const;
  // Runs the after-read hooks of this class and its bases (root first) on an instance whose fields were
  // just read or copied, so it can restore what its fields imply (sorted keys, caches).
  void RunAfterRead(void* instance) const;

  // Plain classes: a default-constructed value (with `DestroyPlain` to free it).
  void* CreatePlain() const;
  void DestroyPlain(void* address) const;

 private:
  template <class T> friend class TypeBuilder;
  friend class TypeRegistry;

  explicit TypeInfo(std::type_index cppType) : m_cppType(cppType) {}

  std::string m_qualifiedName;
  std::type_index m_cppType;
  TypeCategory m_category = TypeCategory::Plain;
  const TypeInfo* m_base = nullptr;
  bool m_abstract = false;
  bool m_isTransform = false;
  int m_executionOrder = 0;
  std::vector<FieldInfo> m_fields;
  std::vector<MethodInfo> m_methods;
  AttributeList m_attributes;

  void* (*m_fromObject)(Object*) = nullptr;
  void* (*m_toBase)(void*) = nullptr;
  bool (*m_isExact)(const Object&) = nullptr;
  std::unique_ptr<Component> (*m_makeComponent)() = nullptr;
  std::unique_ptr<Object> (*m_makeObject)() = nullptr;
  std::function<void(void*)> m_afterRead;
  void* (*m_makePlain)() = nullptr;
  void (*m_freePlain)(void*) = nullptr;
};

}  // namespace engine
