#include "VelkorTools/Lanthe/RegisterTypes.h"

#include "VelkorTools/Lanthe/NiceToggle.h"
#include "VelkorTools/Lanthe/SizeAnimation.h"
#include "engine/reflect/TypeRegistry.h"

namespace VelkorTools::Lanthe {

void RegisterTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  registry.Register<NiceToggle>();
  registry.Register<SizeAnimationPreset>();
  registry.Register<SizeAnimation>();
}

}  // namespace VelkorTools::Lanthe
