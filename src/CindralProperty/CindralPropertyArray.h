#pragma once
// A preference property of an array. While the key is absent it reads as defaultSize copies of
// defaultValue. Every write, with events or not, first reads the stored array as the previous value.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CindralProperty/CindralProperty.h"
#include "engine/core/Event.h"

namespace CindralProperty {

template <class T>
class CindralPropertyArray : public CindralProperty<T> {
 public:
  using ValueUpdated = std::function<void(const std::vector<T>& value)>;
  using ValueUpdated2 = std::function<void(const std::vector<T>& previousValue, const std::vector<T>& value)>;

  CindralPropertyArray() = default;
  CindralPropertyArray(std::string key, T defaultValue, int defaultSize)
      : CindralProperty<T>(std::move(key), std::move(defaultValue)), defaultSize(defaultSize) {}

  // A fresh store read and decode on every access.
  std::vector<T> Value() const { return Get(); }
  void SetValue(const std::vector<T>& value) { Set(value, true); }
  operator std::vector<T>() const { return Value(); }
  std::vector<T> Get() const { return PPGet(); }

  virtual void Set(const std::vector<T>& value, bool triggerEvents) {
    previousValue = Value();
    PPSet(value);
    if (triggerEvents) TriggerEvents();
  }

  void TriggerEvents() {
    if (OnValueUpdated.HasListeners()) OnValueUpdated.Invoke(Value());
    if (OnValueUpdated2.HasListeners()) OnValueUpdated2.Invoke(previousValue, Value());
  }

  engine::Event<const std::vector<T>&> OnValueUpdated;
  engine::Event<const std::vector<T>&, const std::vector<T>&> OnValueUpdated2;
  int defaultSize = 0;             // length of the array reported while the key is absent
  std::vector<T> previousValue;    // the stored array read just before the last write

 protected:
  virtual std::vector<T> PPGet() const = 0;
  virtual void PPSet(const std::vector<T>& value) = 0;
};

}  // namespace CindralProperty
