#pragma once
// A level of the SDK's own analytics objects: progression, score, money and design reports named after it.
#include <string>

namespace Velkor::OrvoSDK::Analytics {

class ILevel {
 public:
  virtual ~ILevel() = default;
  virtual void ProgressionStart() = 0;
  virtual void ProgressionComplete() = 0;
  virtual void ProgressionFailed() = 0;
  virtual void PostTime() = 0;
  virtual void Score(int score) = 0;
  virtual void Progression(int percentage) = 0;
  virtual void EarnMoney(int earnedValue, int totalValue) = 0;
  virtual void Reset() = 0;
  virtual void Skip() = 0;
  virtual void CustomEvent(const std::string& eventName) = 0;
  virtual void CustomEvent(const std::string& eventName, float eventValue) = 0;
};

}  // namespace Velkor::OrvoSDK::Analytics
