#pragma once
// Class attribute carrying the execution order of the component class it tags (lower runs earlier). The
// engine takes the order from the class's c_executionOrder; this records the same number for the registry.
#include <cstdint>

#include "engine/reflect/Attribute.h"

namespace VelkorTools::TouchInput {

class ScriptOrder : public engine::Attribute {
 public:
  explicit ScriptOrder(int32_t order_) : order(order_) {}

  int32_t order;
};

}  // namespace VelkorTools::TouchInput
