#include "VelkorTools/Core/DesignPatterns/ClassName.h"

#include "engine/core/Object.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace VelkorTools::Core::DesignPatterns {

std::string ClassNameOf(const std::type_info& type) {
  if (const engine::TypeInfo* registered = engine::TypeRegistry::Global().Find(std::type_index(type))) {
    return registered->QualifiedName();
  }
  // A class the registry doesn't know: its C++ name with "::" read as "." between namespaces and as "+"
  // once the name so far is a registered class (a class nested in it, such as an event class).
  const std::string name = engine::DemangledTypeName(type);
  std::string out;
  bool nested = false;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      nested = nested || engine::TypeRegistry::Global().Find(out) != nullptr;
      out += nested ? '+' : '.';
      ++i;
    } else {
      out += name[i];
    }
  }
  return out;
}

}  // namespace VelkorTools::Core::DesignPatterns
