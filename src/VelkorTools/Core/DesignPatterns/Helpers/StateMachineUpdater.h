#pragma once
// StateMachineUpdater: the three beats of the frame (update, physics step, after-update) as events, for
// code that is not a component. Created before the first scene on a kept object of its own.
#include "VelkorTools/Core/DesignPatterns/SingletonAutoInitialize.h"
#include "engine/core/Event.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::Core::DesignPatterns::Helpers {

class StateMachineUpdater : public SingletonAutoInitialize<StateMachineUpdater> {
 public:
  static void Describe(engine::TypeBuilder<StateMachineUpdater>& type);

  engine::Event<>& OnUpdate() { return onUpdate; }
  engine::Event<>& OnFixedUpdate() { return onFixedUpdate; }
  engine::Event<>& OnLateUpdate() { return onLateUpdate; }

 protected:
  void Update() override { onUpdate.Invoke(); }
  void FixedUpdate() override { onFixedUpdate.Invoke(); }
  void LateUpdate() override { onLateUpdate.Invoke(); }

 private:
  engine::Event<> onUpdate;
  engine::Event<> onFixedUpdate;
  engine::Event<> onLateUpdate;
};

}  // namespace VelkorTools::Core::DesignPatterns::Helpers
