/*
 * Registers the updater's type name only; its events hold runtime listeners, so no field is
 * described.
 */
#include "VelkorTools/Core/DesignPatterns/Helpers/StateMachineUpdater.h"

namespace VelkorTools::Core::DesignPatterns::Helpers {

void StateMachineUpdater::Describe(engine::TypeBuilder<StateMachineUpdater>& type) {
  type.Name("VelkorTools.Core.DesignPatterns.Helpers.StateMachineUpdater");
}

}  // namespace VelkorTools::Core::DesignPatterns::Helpers
