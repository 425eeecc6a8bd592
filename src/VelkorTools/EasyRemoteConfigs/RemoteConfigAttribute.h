#pragma once
// Binds a static field to a remote configuration key: the binder writes each fetched value into it.
#include <string>
#include <utility>

#include "engine/reflect/Attribute.h"

namespace VelkorTools::EasyRemoteConfigs {

class RemoteConfigAttribute : public engine::Attribute {
 public:
  RemoteConfigAttribute(std::string _key, std::string _description)
      : key(std::move(_key)), description(std::move(_description)) {}
  const std::string& Key() const { return key; }
  const std::string& Description() const { return description; }

 private:
  std::string key;
  std::string description;
};

}  // namespace VelkorTools::EasyRemoteConfigs
