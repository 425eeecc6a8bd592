#include "VelkorTools/Core/DesignPatterns/ClassName.h"

#include "engine/core/Object.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace VelkorTools::Core::DesignPatterns {

std::string ClassNameOf(const std::type_info& type) {
  if (const engine::TypeInfo* registered = engine::TypeRegistry::Global().Find(std::type_index(type))) {
    return registered->QualifiedName();
  }
  // A class the registry doesn't know: its C++ name with "::" read as ".".
  std::string name = engine::DemangledTypeName(type);
  std::string out;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      out += '.';
      ++i;
    } else {
      out += name[i];
    }
  }
  return out;
}

}  // namespace VelkorTools::Core::DesignPatterns
