#pragma once
// One method of a registered class: name, visibility, parameters (types and defaults), result type and
// attributes, and a way to call it with generic values.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/AttributeList.h"
#include "engine/reflect/Value.h"
#include "engine/reflect/ValueType.h"
#include "engine/reflect/Visibility.h"

namespace engine {

class Object;
class TypeInfo;

struct ParameterInfo {
  std::string name;
  const ValueType* type = nullptr;
  std::optional<Value> defaultValue;
};

class MethodInfo {
 public:
  const std::string& Name() const { return m_name; }
  const TypeInfo& Owner() const { return *m_owner; }
  Visibility GetVisibility() const { return m_visibility; }
  bool IsPublic() const { return m_visibility == Visibility::Public; }
  bool IsStatic() const { return m_static; }
  // The result type, or null for a method that returns nothing.
  const ValueType* ReturnType() const { return m_returnType; }
  const std::vector<ParameterInfo>& Parameters() const { return m_parameters; }
  int ParameterCount() const { return static_cast<int>(m_parameters.size()); }
  // Parameters before the first one with a default.
  int RequiredParameterCount() const;

  const AttributeList& Attributes() const { return m_attributes; }
  template <class A>
  const A* FindAttribute() const { return m_attributes.Find<A>(); }

  // Calls the method on an instance of the declaring class (null for a static method). Missing trailing
  // arguments take their defaults; each argument must convert exactly to its parameter's type. A call
  // that can't be made logs an error and returns false. Exceptions thrown by the method reach the caller.
  bool Invoke(void* owner, const std::vector<Value>& arguments = {}, Value* result = nullptr) const;
  // The same on an engine object, which must be an instance of the declaring class.
  bool InvokeOn(Object& target, const std::vector<Value>& arguments = {}, Value* result = nullptr) const;

 private:
  template <class T> friend class TypeBuilder;
  friend class MethodBuilder;

  std::string m_name;
  const TypeInfo* m_owner = nullptr;
  Visibility m_visibility = Visibility::Public;
  bool m_static = false;
  const ValueType* m_returnType = nullptr;
  std::vector<ParameterInfo> m_parameters;
  AttributeList m_attributes;
  // Arguments already complete; nothing when one of them does not convert.
  std::function<std::optional<Value>(void* owner, const std::vector<Value>& arguments)> m_call;
};

}  // namespace engine
