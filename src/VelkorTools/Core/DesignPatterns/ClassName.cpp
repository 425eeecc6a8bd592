#include "VelkorTools/Core/DesignPatterns/ClassName.h"

#include "engine/core/Object.h"

namespace VelkorTools::Core::DesignPatterns {

std::string ClassNameOf(const std::type_info& type) {
  // Until the class is found in the type registry, its C++ name with "::" read as ".".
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
