#pragma once
// The toolkit's record of the compile-time symbols its modules define, loaded before the first scene from
// "ScriptingSymbolManaged". It has no fields and no effect at run time.
#include "VelkorTools/Core/DesignPatterns/SingletonQuillon.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::Core::BuildHelpers {

class ScriptingSymbolManaged : public DesignPatterns::SingletonQuillon<ScriptingSymbolManaged> {
 public:
  static constexpr const char* c_quillonFilename = "ScriptingSymbolManaged";
  static void Describe(engine::TypeBuilder<ScriptingSymbolManaged>& type);
};

}  // namespace VelkorTools::Core::BuildHelpers
