#include "VelkorTools/OrvoManager/RegisterTypes.h"

#include "VelkorTools/OrvoManager/Analyticss/AnalyticsTime.h"
#include "engine/reflect/TypeRegistry.h"

namespace VelkorTools::OrvoManager {

void RegisterTypes() { engine::TypeRegistry::Global().Register<Analyticss::AnalyticsTime>(); }

}  // namespace VelkorTools::OrvoManager
