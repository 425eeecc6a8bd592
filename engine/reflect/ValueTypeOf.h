/*
 * Turns a compile-time type into a run-time descriptor. ValueTypeOf picks a ValueTypeMaker by
 * template matching, runs it on first use and keeps the result in a static. The maker's lambdas
 * capture nothing, so they fit plain function pointers, and each casts the untyped storage back to
 * the type it was made for. ToValue and FromValue join this descriptor to a variable's address and
 * pass both to ReadValue and WriteValue. Unsupported types fail to compile.
 */
#pragma once
// ValueTypeOf<T>(): the value-type descriptor of a C++ type that a registered field, parameter or list
// element may have: bool, int32_t, int64_t, float, double, std::string, a 32-bit enum, Vector2/3/4,
// Quaternion, Color, Rect, Ref<T> or T* to an engine object, std::vector of these, Event<...> (a
// designer-bound event list) and registered plain classes (with a static Describe).
#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/reflect/EventBinding.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/ValueAccess.h"
#include "engine/reflect/ValueType.h"

namespace engine {

// Asks only that T::Describe can be called with a TypeBuilder<T>; the return type doesn't matter.
template <class T>
concept Describable = requires(TypeBuilder<T>& builder) { T::Describe(builder); };

// The general case, covering simple types, enums, raw pointers and described classes. Ref,
// std::vector and Event have their own specialisations below, which the compiler prefers.
template <class T>
struct ValueTypeMaker {
  static ValueType Make() {
    ValueType type;
    type.cppType = &typeid(T);
    // The chain must stay `if constexpr`: branches not taken are discarded, so code such as the
    // enum casts is never compiled for a type it doesn't fit.
    if constexpr (std::is_same_v<T, bool>) {
      type.kind = ValueKind::Bool; type.name = "Bool";
    } else if constexpr (std::is_same_v<T, int32_t>) {
      type.kind = ValueKind::Int32; type.name = "Int";
    } else if constexpr (std::is_same_v<T, int64_t>) {
      type.kind = ValueKind::Int64; type.name = "Int64";
    } else if constexpr (std::is_same_v<T, float>) {
      type.kind = ValueKind::Float; type.name = "Float";
    } else if constexpr (std::is_same_v<T, double>) {
      type.kind = ValueKind::Double; type.name = "Double";
    } else if constexpr (std::is_same_v<T, std::string>) {
      type.kind = ValueKind::String; type.name = "String";
    } else if constexpr (std::is_same_v<T, Vector2>) {
      type.kind = ValueKind::Vector2; type.name = "Vector2";
    } else if constexpr (std::is_same_v<T, Vector3>) {
      type.kind = ValueKind::Vector3; type.name = "Vector3";
    } else if constexpr (std::is_same_v<T, Vector4>) {
      type.kind = ValueKind::Vector4; type.name = "Vector4";
    } else if constexpr (std::is_same_v<T, Quaternion>) {
      type.kind = ValueKind::Quaternion; type.name = "Quaternion";
    } else if constexpr (std::is_same_v<T, Color>) {
      type.kind = ValueKind::Color; type.name = "Color";
    } else if constexpr (std::is_same_v<T, Rect>) {
      type.kind = ValueKind::Rect; type.name = "Rect";
    } else if constexpr (std::is_enum_v<T>) {
      // Only the size is checked, so an unsigned enum is accepted too. Its value 0xFFFFFFFF reads
      // as -1, and writing -1 stores 0xFFFFFFFF again.
      static_assert(sizeof(T) == sizeof(int32_t), "enums are stored as 32-bit integers");
      type.kind = ValueKind::Enum;
      type.name = DemangledTypeName(typeid(T));
      type.getEnum = [](const void* s) { return static_cast<int32_t>(*static_cast<const T*>(s)); };
      type.setEnum = [](void* s, int32_t v) { *static_cast<T*>(s) = static_cast<T>(v); };
    } else if constexpr (std::is_pointer_v<T>) {
      using Target = std::remove_cv_t<std::remove_pointer_t<T>>;
      // The check needs the full definition of Target; a forward declaration isn't enough.
      static_assert(std::is_base_of_v<Object, Target>, "pointer fields must point to engine objects");
      type.kind = ValueKind::ObjectRef;
      type.name = DemangledTypeName(typeid(Target));
      type.refTarget = &typeid(Target);
      // The field may be a pointer to const, while the descriptor's signature returns a plain
      // Object*, hence the const_cast.
      type.getRef = [](const void* s) -> Object* { return const_cast<Target*>(*static_cast<const T*>(s)); };
      // Null is accepted so that a reference can be cleared. Objects of derived classes pass as
      // well.
      type.acceptsRef = [](const Object* o) { return o == nullptr || dynamic_cast<const Target*>(o) != nullptr; };
      type.setRef = [](void* s, Object* o) {
        Target* t = o ? dynamic_cast<Target*>(o) : nullptr;
        // A non-null object with a null cast result is of the wrong class, so the function leaves
        // before the storage is touched.
        if (o && !t) return false;
        *static_cast<T*>(s) = t;
        return true;
      };
    } else if constexpr (Describable<T>) {
      static_assert(!std::is_base_of_v<Object, T>, "engine objects are held by reference, never by value");
      type.kind = ValueKind::Struct;
      // Describing the type also registers it. The descriptor keeps the address of the registry's
      // entry, so that entry must stay in place.
      type.structType = &TypeRegistry::Global().Register<T>();
      type.name = type.structType->QualifiedName();
    } else {
      // The condition depends on T so that it fails only when this branch is really compiled; a
      // plain `false` could be rejected for supported types too.
      static_assert(sizeof(T) == 0, "this type can't be a registered field, parameter or list element");
    }
    return type;
  }
};

// Works like the raw pointer case, but reads through Get() and stores a new Ref instead of a bare
// pointer.
template <class T>
struct ValueTypeMaker<Ref<T>> {
  static ValueType Make() {
    static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs an engine object class");
    ValueType type;
    type.cppType = &typeid(Ref<T>);
    type.kind = ValueKind::ObjectRef;
    type.name = DemangledTypeName(typeid(T));
    type.refTarget = &typeid(T);
    type.getRef = [](const void* s) -> Object* { return static_cast<const Ref<T>*>(s)->Get(); };
    type.acceptsRef = [](const Object* o) { return o == nullptr || dynamic_cast<const T*>(o) != nullptr; };
    type.setRef = [](void* s, Object* o) {
      T* t = o ? dynamic_cast<T*>(o) : nullptr;
      if (o && !t) return false;
      *static_cast<Ref<T>*>(s) = Ref<T>(t);
      return true;
    };
    return type;
  }
};

template <class E>
struct ValueTypeMaker<std::vector<E>> {
  static ValueType Make() {
    static_assert(!std::is_same_v<E, bool>, "std::vector<bool> has no element addresses; use another list type");
    using List = std::vector<E>;
    ValueType type;
    type.cppType = &typeid(List);
    type.kind = ValueKind::List;
    // Asks for the element's descriptor first, which lets lists nest: a vector of vectors of
    // int32_t is named "List<List<Int>>". The pointer stays usable because the element descriptor
    // is itself a static.
    type.element = &ValueTypeOf<E>();
    type.name = "List<" + type.element->name + ">";
    type.listSize = [](const void* s) { return static_cast<const List*>(s)->size(); };
    // Growing needs a default-constructible element and may move the existing ones, so addresses
    // from listAt must be fetched again after a resize.
    type.listResize = [](void* s, size_t n) { static_cast<List*>(s)->resize(n); };
    // There is no bounds check; the index must be below listSize.
    type.listAt = [](void* s, size_t i) -> void* { return &(*static_cast<List*>(s))[i]; };
    type.listAtConst = [](const void* s, size_t i) -> const void* { return &(*static_cast<const List*>(s))[i]; };
    return type;
  }
};

template <class... Args>
struct ValueTypeMaker<Event<Args...>> {
  static ValueType Make() {
    using E = Event<Args...>;
    ValueType type;
    type.cppType = &typeid(E);
    type.kind = ValueKind::EventList;
    type.name = "Event";
    // Event<int32_t, float> gives 2, and Event<> gives 0.
    type.eventArgumentCount = static_cast<int>(sizeof...(Args));
    type.getCalls = [](const void* s) { return PersistentCallsOf(*static_cast<const E*>(s)); };
    type.setCalls = [](void* s, const std::vector<PersistentCall>& calls) { SetPersistentCalls(*static_cast<E*>(s), calls); };
    return type;
  }
};

template <class T>
const ValueType& ValueTypeOf() {
  // Initialised once, on the first call, even when several threads arrive together. Dropping const
  // and volatile lets `const int32_t` match the int32_t branch.
  static const ValueType type = ValueTypeMaker<std::remove_cv_t<T>>::Make();
  return type;
}

// The storage is only read during the call; the result doesn't point back into a list or struct
// passed in.
template <class T>
Value ToValue(const T& value) {
  using D = std::remove_cvref_t<T>;
  return ReadValue(ValueTypeOf<D>(), &value);
}

// Writes a generic value into a C++ variable; false (and no change) when it doesn't convert exactly.
template <class T>
bool FromValue(const Value& value, T& out) {
  return WriteValue(ValueTypeOf<T>(), &out, value);
}

}  // namespace engine
