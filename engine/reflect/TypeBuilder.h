/*
 * Turns the calls made in a class's Describe function into a filled TypeInfo. Field and method
 * calls append an entry, store a lambda that gets from an untyped owner address to the real
 * member, and return a small builder that refines that entry. The registry creates the TypeInfo,
 * runs Describe on this builder and then calls Complete, which picks the category and factories
 * from compile-time traits of T. Name should come before Base and Enum, since the text they build
 * reads the qualified name.
 */
#pragma once
// TypeBuilder<T>: what a class's static Describe function fills in (see TypeRegistry.h for an example).
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/DataAsset.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/ValueTypeOf.h"

namespace engine {

class TypeRegistry;

// Refines the field just added.
class FieldBuilder {
 public:
  explicit FieldBuilder(FieldInfo& field) : m_field(field) {}
  FieldBuilder& Private() { m_field.m_visibility = Visibility::Private; return *this; }
  FieldBuilder& Protected() { m_field.m_visibility = Visibility::Protected; return *this; }
  // Serialized although not public.
  FieldBuilder& Serialized() { m_field.m_markedSerialized = true; return *this; }
  // Never serialized although public.
  FieldBuilder& NonSerialized() { m_field.m_nonSerialized = true; return *this; }
  FieldBuilder& With(std::shared_ptr<const Attribute> attribute) {
    m_field.m_attributes.Add(std::move(attribute));
    return *this;
  }

 private:
  // Refers to an element of the type's field vector. Adding another field can reallocate that
  // vector and leave this reference dangling, so chain the refinements directly after Field
  // instead of keeping the builder.
  FieldInfo& m_field;
};

// Refines the method just added.
class MethodBuilder {
 public:
  explicit MethodBuilder(MethodInfo& method) : m_method(method) {}
  // Method entries start out Public, so only the other visibilities need a call.
  MethodBuilder& Private() { m_method.m_visibility = Visibility::Private; return *this; }
  MethodBuilder& Protected() { m_method.m_visibility = Visibility::Protected; return *this; }
  // Parameter names, in order (unnamed ones read "arg0", "arg1"…).
  MethodBuilder& Params(std::initializer_list<const char*> names) {
    // Names pair with parameters by position. Surplus names are ignored and parameters without one
    // keep their generated name: Params({"width"}) on a two-parameter method gives "width" and
    // "arg1".
    size_t i = 0;
    for (const char* name : names) {
      if (i < m_method.m_parameters.size()) m_method.m_parameters[i].name = name;
      ++i;
    }
    return *this;
  }
  // A default for the named parameter; it must convert to the parameter's type.
  MethodBuilder& Default(const std::string& parameter, const Value& value) {
    // The lookup goes by current name, so Params has to run before Default when the new names are
    // used. With duplicate names the first parameter gets the default.
    for (ParameterInfo& p : m_method.m_parameters) {
      if (p.name != parameter) continue;
      // Checked at registration, so a default of the wrong type is logged here and not stored, and
      // the parameter stays required unless it already had a default.
      if (!CanWriteValue(*p.type, value)) {
        Log::Error("Default of " + m_method.m_name + "(" + parameter + ") doesn't fit its type " + p.type->name);
        return *this;
      }
      p.defaultValue = value;
      return *this;
    }
    Log::Error("No parameter " + parameter + " on " + m_method.m_name);
    return *this;
  }
  MethodBuilder& With(std::shared_ptr<const Attribute> attribute) {
    m_method.m_attributes.Add(std::move(attribute));
    return *this;
  }

 private:
  // An element of the type's method vector, valid only until the next method is added.
  MethodInfo& m_method;
};

template <class T>
class TypeBuilder {
 public:
  TypeBuilder(TypeInfo& type, TypeRegistry& registry) : m_type(type), m_registry(registry) {}

  TypeBuilder& Name(const std::string& qualifiedName) {
    m_type.m_qualifiedName = qualifiedName;
    return *this;
  }

  // The registered base class: registered now through its own Describe when it has one and isn't yet;
  // a base without one (an engine class) must have been registered before.
  template <class B>
  TypeBuilder& Base() {
    // The second condition matters because is_base_of counts a class as its own base, and a type
    // whose base is itself would make every walk up the chain endless.
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B>() needs a base class of T");
    if constexpr (Describable<B>) {
      // Runs the base's whole registration inside this Describe call, so the base is finished, and
      // listed, before T. If the base is already registered, the existing entry comes back.
      m_type.m_base = &m_registry.template Register<B>();
    } else {
      m_type.m_base = m_registry.template Find<B>();
      if (!m_type.m_base) {
        Log::Error("The base " + DemangledTypeName(typeid(B)) + " of " + m_type.m_qualifiedName + " is not registered");
        // Leaves both m_base and m_toBase null, so the class is registered as a root and walks up
        // the chain stop at it.
        return *this;
      }
    }
    // The void* must first become a T*, because only the cast from T* to B* can adjust the address
    // when B does not sit at the start of T. Reading the void* directly as a B* would miss that
    // offset.
    m_type.m_toBase = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
    return *this;
  }

  // Registers the class without a factory (it stands for an abstract class of the design).
  TypeBuilder& Abstract() {
    // Kept in the builder until Complete combines it with what the compiler knows about T.
    m_abstract = true;
    return *this;
  }

  TypeBuilder& With(std::shared_ptr<const Attribute> attribute) {
    m_type.m_attributes.Add(std::move(attribute));
    return *this;
  }

  // A method run after the JSON reader or a clone has written this class's fields into an instance.
  TypeBuilder& AfterRead(void (T::*method)()) {
    // The instance must be the address of the T part itself; a cast from void* makes no adjustment
    // for a derived class.
    m_type.m_afterRead = [method](void* instance) { (static_cast<T*>(instance)->*method)(); };
    return *this;
  }

  template <class F>
  FieldBuilder Field(const std::string& name, F T::*member) {
    FieldInfo& field = AddField(name, ValueTypeOf<F>());
    // Captures the pointer to member by value, since the lambda outlives this call. The owner must
    // be the address of the declaring class's part, so a caller holding a derived instance has to
    // upcast first.
    field.m_address = [member](void* owner) -> void* { return &(static_cast<T*>(owner)->*member); };
    return FieldBuilder(field);
  }

  template <class F>
  FieldBuilder StaticField(const std::string& name, F* variable) {
    FieldInfo& field = AddField(name, ValueTypeOf<F>());
    field.m_static = true;
    // The owner is ignored, so null will do. The variable must outlive the registry entry that
    // points to it.
    field.m_address = [variable](void*) -> void* { return variable; };
    return FieldBuilder(field);
  }

  template <class R, class... A>
  MethodBuilder Method(const std::string& name, R (T::*method)(A...)) {
    MethodInfo& info = AddMethod<R, A...>(name);
    info.m_call = [method](void* owner, const std::vector<Value>& args) {
      // The explicit R keeps a reference result a reference until ToValue reads it; a deduced
      // return type would drop it. Capturing by reference works because CallWith runs the inner
      // lambda before returning.
      return CallWith<R, A...>(args, [&](auto&&... values) -> R {
        return (static_cast<T*>(owner)->*method)(std::forward<decltype(values)>(values)...);
      });
    };
    return MethodBuilder(info);
  }

  // Const methods have a different pointer type, so they need their own overload; the call then
  // goes through a const T.
  template <class R, class... A>
  MethodBuilder Method(const std::string& name, R (T::*method)(A...) const) {
    MethodInfo& info = AddMethod<R, A...>(name);
    info.m_call = [method](void* owner, const std::vector<Value>& args) {
      return CallWith<R, A...>(args, [&](auto&&... values) -> R {
        return (static_cast<const T*>(owner)->*method)(std::forward<decltype(values)>(values)...);
      });
    };
    return MethodBuilder(info);
  }

  template <class R, class... A>
  MethodBuilder StaticMethod(const std::string& name, R (*function)(A...)) {
    MethodInfo& info = AddMethod<R, A...>(name);
    info.m_static = true;
    // Shares the calling convention of instance methods but drops the owner.
    info.m_call = [function](void*, const std::vector<Value>& args) {
      return CallWith<R, A...>(args, [&](auto&&... values) -> R { return function(std::forward<decltype(values)>(values)...); });
    };
    return MethodBuilder(info);
  }

  // An enum nested in this class: its qualified name is this class's name, "+", and `simpleName`.
  template <class E>
  TypeBuilder& Enum(const std::string& simpleName, std::vector<EnumEntry> entries) {
    // The name is built right away, so calling Enum before Name would produce a name starting with
    // "+".
    m_registry.template RegisterEnum<E>(m_type.m_qualifiedName + "+" + simpleName, std::move(entries));
    return *this;
  }

  // Called by the registry after Describe: the category and factories.
  void Complete() {
    if (m_type.m_qualifiedName.empty()) {
      m_type.m_qualifiedName = DemangledTypeName(typeid(T));
      Log::Warning("Class " + m_type.m_qualifiedName + " registered without a name");
    }
    // A class without a default constructor counts as abstract too, because the factories have no
    // arguments to give it.
    m_type.m_abstract = m_abstract || std::is_abstract_v<T> || !std::is_default_constructible_v<T>;
    if constexpr (std::is_base_of_v<Object, T>) {
      // The dynamic_cast yields null for an object that is not a T and the adjusted address for
      // one that is, subclasses included. Classes outside the Object hierarchy keep null pointers
      // here.
      m_type.m_fromObject = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
      m_type.m_isExact = [](const Object& o) { return typeid(o) == typeid(T); };
    }
    if constexpr (std::is_base_of_v<Component, T>) {
      m_type.m_category = TypeCategory::Component;
      // Ordinary member lookup applies, so a component that declares no order of its own uses the
      // one it inherits.
      m_type.m_executionOrder = T::c_executionOrder;
      m_type.m_isTransform = std::is_base_of_v<Transform, T>;
      // The compile-time test is needed because new T() would not compile for such classes; the
      // runtime test inside also honours Abstract().
      if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        if (!m_type.m_abstract) m_type.m_makeComponent = [] { return std::unique_ptr<Component>(new T()); };
      }
    } else if constexpr (std::is_base_of_v<Object, T>) {
      m_type.m_category = std::is_base_of_v<DataAsset, T> ? TypeCategory::DataAsset : TypeCategory::Object;
      if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        if (!m_type.m_abstract) m_type.m_makeObject = [] { return std::unique_ptr<Object>(new T()); };
      }
    } else {
      m_type.m_category = TypeCategory::Plain;
      if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        m_type.m_makePlain = []() -> void* { return new T(); };
        // Deletes through T*, so the matching destructor runs; a void* could not be deleted.
        m_type.m_freePlain = [](void* p) { delete static_cast<T*>(p); };
      }
    }
  }

 private:
  FieldInfo& AddField(const std::string& name, const ValueType& valueType) {
    FieldInfo& field = m_type.m_fields.emplace_back();
    field.m_name = name;
    field.m_type = &valueType;
    field.m_owner = &m_type;
    return field;
  }

  template <class R, class... A>
  MethodInfo& AddMethod(const std::string& name) {
    MethodInfo& info = m_type.m_methods.emplace_back();
    info.m_name = name;
    info.m_owner = &m_type;
    // A void result leaves the type null, which is how a method that returns nothing is
    // recognised. Stripping const and references lets const std::string& share the entry of
    // std::string.
    if constexpr (!std::is_void_v<R>) info.m_returnType = &ValueTypeOf<std::remove_cvref_t<R>>();
    // The comma fold below runs left to right, so the increments follow the parameter order:
    // "arg0", "arg1" and so on.
    int index = 0;
    (info.m_parameters.push_back(ParameterInfo{"arg" + std::to_string(index++), &ValueTypeOf<std::remove_cvref_t<A>>(), {}}),
     ...);
    return info;
  }

  // Converts each argument to its parameter type, then calls; nothing when one doesn't convert.
  template <class R, class... A, class Call>
  static std::optional<Value> CallWith(const std::vector<Value>& args, Call&& call) {
    return CallWithIndices<R, A...>(args, std::forward<Call>(call), std::index_sequence_for<A...>{});
  }

  template <class R, class... A, class Call, size_t... I>
  static std::optional<Value> CallWithIndices(const std::vector<Value>& args, Call&& call, std::index_sequence<I...>) {
    // Holds plain values even for reference parameters, so a method that writes to one changes
    // this copy and not the caller's Value. Parameter types must be default-constructible.
    std::tuple<std::remove_cvref_t<A>...> converted;
    // Reads args[I] without a bounds check, so the caller must have filled in defaults already.
    // Conversion stops at the first failure, before the method has run; with no parameters the
    // fold is true.
    if (!(FromValue(args[I], std::get<I>(converted)) && ...)) return std::nullopt;
    if constexpr (std::is_void_v<R>) {
      call(std::get<I>(converted)...);
      // An empty Value inside the optional means the call succeeded without a result, as opposed
      // to nullopt for a failed conversion.
      return Value();
    } else {
      return ToValue(call(std::get<I>(converted)...));
    }
  }

  TypeInfo& m_type;
  TypeRegistry& m_registry;
  bool m_abstract = false;
};

}  // namespace engine
