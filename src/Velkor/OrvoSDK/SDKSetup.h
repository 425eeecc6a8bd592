#pragma once
// The SDK's start-up hook, run once before the first scene loads: unless an object named "VelkorSDK"
// exists, it makes the kept objects "Tamsel" (attribution backend), "VelkorSDK" (the root, which starts
// advertising and analytics as it wakes) and "Morwick" (the analytics service's object), in that order.
namespace Velkor::OrvoSDK {

class SDKSetup {
 public:
  static constexpr const char* MainObjectName = "VelkorSDK";
  static void SetupSDK();
};

}  // namespace Velkor::OrvoSDK
