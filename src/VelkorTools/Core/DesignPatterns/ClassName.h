#pragma once
// The fully qualified class name of a system class, as the system writes it in object names and logs:
// namespaces joined by ".", a nested class joined to its outer class by "+". A class the registry doesn't
// know is named from its C++ name; it counts as nested once its outer class is registered.
#include <string>
#include <typeinfo>

namespace VelkorTools::Core::DesignPatterns {

std::string ClassNameOf(const std::type_info& type);

template <class T>
std::string ClassNameOf() {
  return ClassNameOf(typeid(T));
}

}  // namespace VelkorTools::Core::DesignPatterns
