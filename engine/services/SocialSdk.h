#pragma once
// The social network's SDK as the system calls it: initialised flag, initialisation with an outcome
// callback, activating the app.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class SocialSdk {
 public:
  virtual ~SocialSdk() = default;

  virtual bool IsInitialized() const = 0;
  // onDone runs once, on the main thread, when initialisation has finished, whether or not it succeeded
  // (IsInitialized tells).
  virtual void Initialize(std::function<void()> onDone) = 0;
  virtual void ActivateApp() = 0;
  // The app ids of the SDK's settings.
  virtual std::vector<std::string> AppIds() const = 0;
};

}  // namespace engine
