/*
 * Looks a component's method up by name once and returns a callable that can run it later.
 */
#include "engine/reflect/InvokeByName.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

std::function<void()> ResolveInvokeByName(Component& component, const std::string& method) {
  const TypeInfo* type = TypeRegistry::Global().TypeOf(component);
  const MethodInfo* info = type ? type->FindMethod(method, 0) : nullptr;
  // An unregistered class, an unknown name and a static method all end in a logged error and an
  // empty function, which throws if called untested.
  if (!info || info->IsStatic()) {
    Log::Error("Trying to invoke " + (type ? type->QualifiedName() : DemangledTypeName(typeid(component))) + "." +
                   method + ", which is not a registered method without arguments",
               &component);
    return {};
  }
  // Held as a Ref because the component may be gone by the time of the call, which then does
  // nothing.
  const Ref<Component> target(&component);
  return [target, info] {
    if (Component* c = target.Get()) info->InvokeOn(*c);
  };
}

}  // namespace engine
