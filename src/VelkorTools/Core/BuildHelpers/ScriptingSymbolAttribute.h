#pragma once
// Names the scripting symbol a module defines, for build tooling; it changes nothing at run time. The
// attribute's own module, the core toolkit, defines c_ownSymbol.
#include <string>
#include <utility>

#include "engine/reflect/Attribute.h"

namespace VelkorTools::Core::BuildHelpers {

class ScriptingSymbolAttribute : public engine::Attribute {
 public:
  static constexpr const char* c_ownSymbol = "VELKORCORE";

  explicit ScriptingSymbolAttribute(std::string _value) : value(std::move(_value)) {}
  const std::string& Value() const { return value; }

 private:
  std::string value;
};

}  // namespace VelkorTools::Core::BuildHelpers
