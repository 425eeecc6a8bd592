#pragma once
// Inspector marker: the field or property is hidden in the normal inspector. It carries no data and changes nothing at run time.
#include "engine/reflect/Attribute.h"

namespace VelkorTools::Core::Attributes {

class HideInNormalInspectorAttribute : public engine::Attribute {};

}  // namespace VelkorTools::Core::Attributes
