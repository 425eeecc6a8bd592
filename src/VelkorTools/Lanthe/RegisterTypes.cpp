/*
 * Enters the inspector's classes in the one global registry that the member access code also asks
 * for a component's type. A component whose class is not registered has no fields to find there,
 * so a new agent or asset class needs its own line in this list.
 */
#include "VelkorTools/Lanthe/RegisterTypes.h"

#include "VelkorTools/Lanthe/CounterAgent.h"
#include "VelkorTools/Lanthe/DropAgent.h"
#include "VelkorTools/Lanthe/InputFieldAgent.h"
#include "VelkorTools/Lanthe/LantheGUI.h"
#include "VelkorTools/Lanthe/MethodAgent.h"
#include "VelkorTools/Lanthe/Minion.h"
#include "VelkorTools/Lanthe/NiceToggle.h"
#include "VelkorTools/Lanthe/Settings.h"
#include "VelkorTools/Lanthe/SizeAnimation.h"
#include "VelkorTools/Lanthe/SliderAgent.h"
#include "VelkorTools/Lanthe/ToggleAgent.h"
#include "VelkorTools/Lanthe/VectorAgent.h"
#include "engine/reflect/TypeRegistry.h"

namespace VelkorTools::Lanthe {

void RegisterTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  // Types come after those they build on: Agent before MethodAgent, which names it as its base,
  // and the preset before SizeAnimation.
  registry.Register<NiceToggle>();
  registry.Register<SizeAnimationPreset>();
  registry.Register<SizeAnimation>();
  registry.Register<Settings>();
  registry.Register<Agent>();
  registry.Register<SliderAgent>();
  registry.Register<CounterAgent>();
  registry.Register<InputFieldAgent>();
  registry.Register<ToggleAgent>();
  registry.Register<DropAgent>();
  registry.Register<VectorAgent>();
  registry.Register<MethodAgent>();
  registry.Register<Minion>();
  registry.Register<LantheGUI>();
}

}  // namespace VelkorTools::Lanthe
