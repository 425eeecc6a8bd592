#pragma once
// Inspector marker: the field or property is edited by choosing a layer. It carries no data and changes nothing at run time.
#include "engine/reflect/Attribute.h"

namespace VelkorTools::Core::Attributes {

class LayerDropdownAttribute : public engine::Attribute {};

}  // namespace VelkorTools::Core::Attributes
