#pragma once
// State<M>: one state of a StateMachineBrennet<M>, a component on the machine's own scene object. The
// machine calls its beats only while it is current. M is the concrete machine class.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace VelkorTools::Core::DesignPatterns {

template <class M>
class State : public engine::Component {
 public:
  State() { SetFrameCallbacks(0); }  // the machine forwards the beats; the state has none of its own

  M* Context() const { return context.Get(); }
  bool Activate() const { return activate; }

  virtual void InitializeState(M* _stateMachine) { context = _stateMachine; }
  virtual void StartState() { activate = true; }
  virtual void UpdateState() {}
  virtual void FixedUpdateState() {}
  virtual void LateUpdateState() {}
  virtual void EndState() { activate = false; }

  // Makes this state the machine's current one.
  void EnableState() {
    if (M* machine = context.Get()) machine->SwitchToState(this);
  }
  // Leaves the machine without a current state.
  void DisableState() {
    if (M* machine = context.Get()) machine->SwitchToState(static_cast<State*>(nullptr));
  }

 protected:
  engine::Ref<M> context;  // set by InitializeState
  bool activate = false;   // true while current
};

}  // namespace VelkorTools::Core::DesignPatterns
