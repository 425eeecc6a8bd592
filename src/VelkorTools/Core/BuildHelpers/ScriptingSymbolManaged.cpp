/*
 * Gives the class its reflected name and registers no fields, since it has none.
 */
#include "VelkorTools/Core/BuildHelpers/ScriptingSymbolManaged.h"

namespace VelkorTools::Core::BuildHelpers {

void ScriptingSymbolManaged::Describe(engine::TypeBuilder<ScriptingSymbolManaged>& type) {
  type.Name("VelkorTools.Core.BuildHelpers.ScriptingSymbolManaged");
}

}  // namespace VelkorTools::Core::BuildHelpers
