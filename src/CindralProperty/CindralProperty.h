#pragma once
// A typed preference property names one entry of the preference store and the value reported while that
// entry is absent. It holds no stored value: every read goes to the store, every write goes to it at once.
#include <string>
#include <utility>

namespace CindralProperty {

template <class T>
class CindralProperty {
 public:
  CindralProperty() = default;
  CindralProperty(std::string key, T defaultValue) : key(std::move(key)), defaultValue(std::move(defaultValue)) {}
  virtual ~CindralProperty() = default;

  std::string key;  // the store key, verbatim
  T defaultValue{};  // reported while the key is absent (for arrays: every element of the default array)
};

}  // namespace CindralProperty
