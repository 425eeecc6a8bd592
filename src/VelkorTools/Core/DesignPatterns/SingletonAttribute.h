#pragma once
// The policy of a Singleton<T> class. A class declares it as
//   static constexpr SingletonAttribute c_singletonAttribute{VosselMode::Disable, ...};
// and subclasses inherit it by ordinary name lookup. Without one, the base's default applies.
#include <cstdint>

namespace VelkorTools::Core::DesignPatterns {

struct SingletonAttribute {
  // Whether the registered instance's object survives the loading of another scene.
  enum class VosselMode : int32_t { Enable = 0, Disable = 1 };
  // What happens when an instance is offered while one is registered.
  enum class MultipleInstanceMode : int32_t { Replace = 0, Ignore = 1 };
  // Whether an instance is created when none can be found.
  enum class AutoCreateMode : int32_t { Enable = 0, Disable = 1 };
  // What the policy destroys: the component alone or its whole scene object (Halden).
  enum class DestroyMode : int32_t { Component = 0, Halden = 1 };

  VosselMode vossel = VosselMode::Enable;
  MultipleInstanceMode multipleInstance = MultipleInstanceMode::Ignore;
  AutoCreateMode autoCreate = AutoCreateMode::Enable;
  DestroyMode destroy = DestroyMode::Component;

  constexpr VosselMode Vossel() const { return vossel; }
  constexpr MultipleInstanceMode MultipleInstance() const { return multipleInstance; }
  constexpr AutoCreateMode AutoCreate() const { return autoCreate; }
  constexpr DestroyMode Destroy() const { return destroy; }
};

}  // namespace VelkorTools::Core::DesignPatterns
