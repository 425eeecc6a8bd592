/*
 * Checks and completes a call made through the registry before handing it to m_call. InvokeOn
 * first turns an Object into the address that the declaring class's methods expect, then goes on
 * to Invoke, which checks the argument count and fills in defaults. Failures found on the way are
 * logged and returned as false.
 */
#include "engine/reflect/MethodInfo.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

// Counts the parameters before the first default: for (a, b = 1, c = 2) the answer is 1.
int MethodInfo::RequiredParameterCount() const {
  int count = 0;
  for (const ParameterInfo& p : m_parameters) {
    if (p.defaultValue) break;
    ++count;
  }
  return count;
}

bool MethodInfo::Invoke(void* owner, const std::vector<Value>& arguments, Value* result) const {
  const std::string where = m_owner->QualifiedName() + "." + m_name;
  if (!m_static && !owner) {
    Log::Error("Can't call " + where + " without an instance");
    return false;
  }
  if (arguments.size() > m_parameters.size() || static_cast<int>(arguments.size()) < RequiredParameterCount()) {
    Log::Error("Can't call " + where + " with " + std::to_string(arguments.size()) + " arguments");
    return false;
  }
  std::vector<Value> complete = arguments;
  // Relies on defaults being trailing, as in C++: with (a, b = 1, c = 2) and one argument, the
  // defaults of b and c are appended.
  for (size_t i = arguments.size(); i < m_parameters.size(); ++i) complete.push_back(*m_parameters[i].defaultValue);
  std::optional<Value> returned = m_call(owner, complete);
  if (!returned) {
    Log::Error("Can't call " + where + ": an argument doesn't fit its parameter's type");
    return false;
  }
  if (result) *result = std::move(*returned);
  return true;
}

bool MethodInfo::InvokeOn(Object& target, const std::vector<Value>& arguments, Value* result) const {
  void* owner = m_owner->AddressOf(target);
  // A null address is an error only for instance methods; a static one goes on to Invoke, which
  // needs no owner for it.
  if (!owner && !m_static) {
    Log::Error("Can't call " + m_owner->QualifiedName() + "." + m_name + " on " + target.Name() +
                   ": it is not a " + m_owner->QualifiedName(),
               &target);
    return false;
  }
  return Invoke(owner, arguments, result);
}

}  // namespace engine
