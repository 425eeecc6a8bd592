#pragma once
// Marks a static method without parameters or result that the binder calls after every fetch, once the
// bound fields hold the new values.
#include "engine/reflect/Attribute.h"

namespace VelkorTools::EasyRemoteConfigs {

class OnRemoteConfigsUpdatedAttribute : public engine::Attribute {};

}  // namespace VelkorTools::EasyRemoteConfigs
