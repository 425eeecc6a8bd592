#pragma once
// The process-wide registry of classes and enums. Registration is explicit: the application calls one
// function that registers every class in a fixed order (lists that start-up scans, such as
// auto-created singletons and settings assets, follow that order); tests register what they use.
// Registering a class twice returns the first registration.
//
// How a class describes itself (a static member function, so private members can be named):
//
//   namespace VelkorTools::Core::Helpers {
//   class Device : public SingletonAutoInitialize<Device> {
//    public:
//     static constexpr int c_executionOrder = -1100;
//     static void Describe(engine::TypeBuilder<Device>& type) {
//       type.Name("VelkorTools.Core.Helpers.Device")
//           .Base<SingletonAutoInitialize<Device>>()          // registered first, if it is not yet
//           .With(std::make_shared<SomeClassAttribute>(...));
//       type.Field("deviceName", &Device::deviceName);         // public: serialized
//       type.Field("m_width", &Device::m_width).Private().Serialized()
//           .With(std::make_shared<Lanthe::Command>(0, 200));
//       type.Field("m_cache", &Device::m_cache).Private();      // not serialized
//       type.StaticField("checkEvery", &Device::checkEvery);   // static fields: never serialized
//       type.Method("Refresh", &Device::Refresh).Private();
//       type.Method("SetSize", &Device::SetSize).Params({"width", "height"}).Default("height", 0);
//       type.Enum<Device::Kind>("Kind", {{"Phone", 0}, {"Tablet", 1}});  // "VelkorTools...Device+Kind"
//     }
//     ...
//   };
//   }
//   engine::TypeRegistry::Global().Register<VelkorTools::Core::Helpers::Device>();
//
// Components get a factory that adds them with their class's c_executionOrder; data assets and plain
// classes get theirs from their default constructor. Fields are listed in declaration order; a plain
// class used as a field type, or a base class, is registered on first use through its own Describe.
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/reflect/EnumInfo.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

template <class T> class TypeBuilder;

class TypeRegistry {
 public:
  static TypeRegistry& Global();

  template <class T>
  const TypeInfo& Register();
  // For classes that can't carry a static Describe (the engine's own): the describe function is given.
  template <class T>
  const TypeInfo& Register(void (*describe)(TypeBuilder<T>&));

  template <class E>
  const EnumInfo& RegisterEnum(const std::string& qualifiedName, std::vector<EnumEntry> entries) {
    return AddEnum(qualifiedName, std::type_index(typeid(E)), std::move(entries));
  }

  const TypeInfo* Find(const std::string& qualifiedName) const;
  const TypeInfo* Find(std::type_index cppType) const;
  template <class T>
  const TypeInfo* Find() const { return Find(std::type_index(typeid(T))); }
  // The registered class of an object: its exact class, else the most derived registered class it is
  // an instance of; null when none.
  const TypeInfo* TypeOf(const Object& object) const;

  const EnumInfo* FindEnum(const std::string& qualifiedName) const;
  const EnumInfo* FindEnum(std::type_index cppType) const;

  // Every class in registration order.
  const std::vector<const TypeInfo*>& Types() const { return m_order; }
  // Registered strict subclasses of `base`, in registration order; abstract ones only when asked.
  std::vector<const TypeInfo*> SubclassesOf(const TypeInfo& base, bool includeAbstract = false) const;

 private:
  TypeRegistry();
  TypeInfo& Begin(std::type_index cppType);
  void Finish(TypeInfo& type);
  const EnumInfo& AddEnum(const std::string& qualifiedName, std::type_index cppType, std::vector<EnumEntry> entries);

  std::vector<std::unique_ptr<TypeInfo>> m_types;
  std::vector<const TypeInfo*> m_order;
  std::unordered_map<std::type_index, TypeInfo*> m_byType;
  std::unordered_map<std::string, TypeInfo*> m_byName;
  std::vector<std::unique_ptr<EnumInfo>> m_enums;
  std::unordered_map<std::type_index, EnumInfo*> m_enumsByType;
  std::unordered_map<std::string, EnumInfo*> m_enumsByName;
};

}  // namespace engine

#include "engine/reflect/TypeBuilder.h"

namespace engine {

template <class T>
const TypeInfo& TypeRegistry::Register() {
  return Register<T>(&T::Describe);
}

template <class T>
const TypeInfo& TypeRegistry::Register(void (*describe)(TypeBuilder<T>&)) {
  const std::type_index key(typeid(T));
  if (auto it = m_byType.find(key); it != m_byType.end()) return *it->second;
  TypeInfo& type = Begin(key);
  TypeBuilder<T> builder(type, *this);
  describe(builder);
  builder.Complete();
  Finish(type);
  return type;
}

}  // namespace engine
