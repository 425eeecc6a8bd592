#pragma once
// The animation controller of an object: named parameters (float, int, bool, trigger) that game code sets
// and the renderer's animation playback reads. Parameters are declared first (scene files hold the list);
// setting or reading an undeclared name, or a declared one as the wrong type, logs a warning naming it and
// changes nothing.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

template <class T>
class TypeBuilder;

enum class AnimatorParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float floatValue = 0.0f;
  int intValue = 0;
  bool boolValue = false;  // also a trigger's "set" state

  static void Describe(TypeBuilder<AnimatorParameter>& type);
};

class Animator : public Component {
 public:
  Animator();

  // Declaration.
  // Declares a parameter with its type's zero value; a name already declared is refused with a warning.
  bool AddParameter(const std::string& name, AnimatorParameterType type);
  bool HasParameter(const std::string& name) const { return Find(name) != nullptr; }
  const std::vector<AnimatorParameter>& Parameters() const { return m_parameters; }
  // Name of the controller asset the renderer plays; not used by the parameters themselves.
  const std::string& ControllerName() const { return m_controllerName; }
  void SetControllerName(const std::string& name) { m_controllerName = name; }
  // Playback speed factor, 1 by default.
  float Speed() const { return m_speed; }
  void SetSpeed(float speed) { m_speed = speed; }

  // Setting.
  void SetFloat(const std::string& name, float value);
  void SetInteger(const std::string& name, int value);
  void SetBool(const std::string& name, bool value);
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);

  // Reading back; the type's zero value for an unknown name. GetBool also reads a trigger's state.
  float GetFloat(const std::string& name) const;
  int GetInteger(const std::string& name) const;
  bool GetBool(const std::string& name) const;
  bool IsTriggerSet(const std::string& name) const;
  // For the playback: true when the trigger was set, and clears it.
  bool ConsumeTrigger(const std::string& name);

  // Raised after every accepted set or reset (also one that keeps the value, so repeated triggers can be
  // counted), with the parameter as it is now.
  Event<const AnimatorParameter&>& ParameterChanged() { return m_parameterChanged; }
  // Counts accepted sets and resets.
  uint64_t ChangeCount() const { return m_changeCount; }

  static void Describe(TypeBuilder<Animator>& type);

 private:
  const AnimatorParameter* Find(const std::string& name) const;
  // The declared parameter of that type, or null after logging why not.
  AnimatorParameter* FindForWrite(const std::string& name, AnimatorParameterType type);
  const AnimatorParameter* FindForRead(const std::string& name, AnimatorParameterType type) const;
  void Changed(const AnimatorParameter& parameter);

  std::string m_controllerName;              // controller asset for the renderer
  std::vector<AnimatorParameter> m_parameters;  // in declaration order
  float m_speed = 1.0f;                      // playback speed factor
  Event<const AnimatorParameter&> m_parameterChanged;
  uint64_t m_changeCount = 0;
};

}  // namespace engine
