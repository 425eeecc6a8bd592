#pragma once
// StateMachineBrennet<M>: a machine made of components. The states are State<M> components of the same
// scene object, registered when the machine wakes; the per-frame, physics-step and after-frame calls go to
// the current state only. M is the concrete machine class.
#include <deque>
#include <typeinfo>
#include <vector>

#include "VelkorTools/Core/DesignPatterns/State.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace VelkorTools::Core::DesignPatterns {

template <class M>
class StateMachineBrennet : public engine::Component {
 public:
  using StateType = State<M>;

  const std::vector<engine::Ref<StateType>>& States() const { return states; }
  // The current state, or none.
  StateType* CurrentState() const { return state.Get(); }

  // Registers a state and hands it this machine.
  void AddState(StateType* _state) {
    if (!_state) return;
    states.emplace_back(_state);
    _state->InitializeState(static_cast<M*>(this));
  }

  // Forgets the first registration of the state; the current state stays as it is, even this one.
  void RemoveState(StateType* _state) {
    for (auto it = states.begin(); it != states.end(); ++it) {
      if (it->Get() == _state) {
        states.erase(it);
        return;
      }
    }
  }

  // The first registered state whose class is exactly S (a subclass does not match), or none.
  template <class S>
  StateType* GetState() const {
    for (const engine::Ref<StateType>& registered : states) {
      StateType* candidate = registered.Get();
      if (candidate && typeid(*candidate) == typeid(S)) return candidate;
    }
    return nullptr;
  }

  // Switches to the state of exactly class S; nothing when there is none.
  template <class S>
  void SwitchToState() {
    if (StateType* found = GetState<S>()) SwitchToState(found);
  }

  // Ends the current state and starts `next` (none leaves no current state); nothing when `next` is
  // already current. A switch asked for while one runs (from EndState or StartState) runs after it.
  void SwitchToState(StateType* next) {
    pendingSwitches.emplace_back(next);
    if (switching) return;
    switching = true;
    while (!pendingSwitches.empty()) {
      const engine::Ref<StateType> target = pendingSwitches.front();
      pendingSwitches.pop_front();
      SwitchNow(target.Get());
    }
    switching = false;
  }

 protected:
  void Awake() override {
    for (StateType* found : GetSceneObject().template GetComponents<StateType>()) AddState(found);
  }
  void Update() override {
    if (StateType* current = state.Get()) current->UpdateState();
  }
  void FixedUpdate() override {
    if (StateType* current = state.Get()) current->FixedUpdateState();
  }
  void LateUpdate() override {
    if (StateType* current = state.Get()) current->LateUpdateState();
  }

 private:
  void SwitchNow(StateType* next) {
    if (state.Get() == next) return;
    if (StateType* current = state.Get()) current->EndState();
    state = next;
    if (next) next->StartState();
  }

  std::vector<engine::Ref<StateType>> states;  // in order of registration
  engine::Ref<StateType> state;                // the current state
  std::deque<engine::Ref<StateType>> pendingSwitches;
  bool switching = false;
};

}  // namespace VelkorTools::Core::DesignPatterns
