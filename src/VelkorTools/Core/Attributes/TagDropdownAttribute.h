#pragma once
// Inspector marker: the field or property is edited by choosing a tag. It carries no data and changes nothing at run time.
#include "engine/reflect/Attribute.h"

namespace VelkorTools::Core::Attributes {

class TagDropdownAttribute : public engine::Attribute {};

}  // namespace VelkorTools::Core::Attributes
