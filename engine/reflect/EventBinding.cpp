/*
 * Turns an event entry's target and method name into a callable, looking the method up once and
 * reusing it for each call.
 */
#include "engine/reflect/EventBinding.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

std::function<void(const std::vector<Value>&)> ResolvePersistentCall(const PersistentCall& call, int argumentCount) {
  Object* target = call.target.Get();
  if (!target) return {};
  const TypeInfo* type = TypeRegistry::Global().TypeOf(*target);
  if (!type) {
    Log::Warning("Event entry " + call.method + ": the class of " + target->Name() + " is not registered", target);
    return {};
  }
  // A method taking the event's arguments, else one taking none.
  const MethodInfo* method = type->FindMethod(call.method, argumentCount);
  // For an event with one argument, a method accepting one is preferred; if only a method callable
  // with none is found, the event's argument is dropped at the call.
  const bool passArguments = method != nullptr;
  if (!method) method = type->FindMethod(call.method, 0);
  if (!method || method->IsStatic()) {
    Log::Warning("Event entry: " + type->QualifiedName() + " has no method " + call.method + " it can call", target);
    return {};
  }
  // The callable asks the Ref again at each call and does nothing once it gives null. The
  // MethodInfo is held by plain pointer, so it must outlive the callable.
  const Ref<Object> ref = call.target;
  return [ref, method, passArguments](const std::vector<Value>& arguments) {
    if (Object* object = ref.Get()) method->InvokeOn(*object, passArguments ? arguments : std::vector<Value>{});
  };
}

}  // namespace engine
