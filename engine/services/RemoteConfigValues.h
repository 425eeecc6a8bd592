#pragma once
// One delivery of remote configuration: values by key, as texts, and the A/B test assignment.
#include <map>
#include <string>

namespace engine {

struct RemoteConfigValues {
  std::map<std::string, std::string> values;
  std::string abTestId;
  std::string abVariantId;
};

}  // namespace engine
