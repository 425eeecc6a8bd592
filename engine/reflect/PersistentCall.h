#pragma once
// One entry of a designer-bound event list: a target object and the name of one of its registered methods.
// The pair is kept as written, even when the method can't be resolved, so the list writes back unchanged.
#include <string>

#include "engine/core/Ref.h"

namespace engine {

struct PersistentCall {
  Ref<Object> target;
  std::string method;
};

}  // namespace engine
