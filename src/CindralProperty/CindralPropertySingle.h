#pragma once
// A preference property of one value, with change events raised after a write with events:
// OnValueUpdated(value), then OnValueUpdated2(previousValue, value). The events hand out the value as read
// back from the store, not the argument of the write.
#include <functional>
#include <string>
#include <utility>

#include "CindralProperty/CindralProperty.h"
#include "engine/core/Event.h"

namespace CindralProperty {

template <class T>
class CindralPropertySingle : public CindralProperty<T> {
 public:
  using ValueUpdated = std::function<void(T value)>;
  using ValueUpdated2 = std::function<void(T previousValue, T value)>;

  CindralPropertySingle() = default;
  CindralPropertySingle(std::string key, T defaultValue) : CindralProperty<T>(std::move(key), std::move(defaultValue)) {}

  // A fresh store read on every access.
  T Value() const { return Get(); }
  void SetValue(const T& value) { Set(value, true); }
  operator T() const { return Value(); }
  T Get() const { return PPGet(); }

  // With events, the stored value is read first as the previous value; without, nothing is read or raised.
  virtual void Set(const T& value, bool triggerEvents) {
    if (triggerEvents) previousValue = Value();
    PPSet(value);
    if (triggerEvents) TriggerEvents();
  }

  // Each event with listeners gets the value as the store now holds it.
  void TriggerEvents() {
    if (OnValueUpdated.HasListeners()) OnValueUpdated.Invoke(Value());
    if (OnValueUpdated2.HasListeners()) OnValueUpdated2.Invoke(previousValue, Value());
  }

  engine::Event<T> OnValueUpdated;
  engine::Event<T, T> OnValueUpdated2;
  T previousValue{};  // the stored value read just before the last write with events

 protected:
  virtual T PPGet() const = 0;
  virtual void PPSet(const T& value) = 0;
};

}  // namespace CindralProperty
