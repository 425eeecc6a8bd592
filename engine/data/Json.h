#pragma once
// The JSON value type of the data layer: members keep the order they were written in.
#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

}  // namespace engine
