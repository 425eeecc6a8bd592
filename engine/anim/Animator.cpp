/*
 * Keeps a list of named, typed parameters and reports the writes to them. A write looks its
 * parameter up with FindForWrite, changes the value field that fits the type and ends in Changed,
 * which counts it and raises the event. Reads go through FindForRead, which logs a missing name or
 * a wrong type and returns null, and the getters turn that null into a zero value. Bools and
 * triggers share one value field, so the type check is what keeps them apart.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

namespace {

// "a float", "an int"... for warnings.
const char* TypeWithArticle(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float: return "a float";
    case AnimatorParameterType::Int: return "an int";
    case AnimatorParameterType::Bool: return "a bool";
    case AnimatorParameterType::Trigger: return "a trigger";
  }
  // An enum can hold a number outside its enumerators, so the switch may match nothing.
  return "of an unknown type";
}

}  // namespace

Animator::Animator() { SetFrameCallbacks(0); }

bool Animator::AddParameter(const std::string& name, AnimatorParameterType type) {
  // Find compares the name alone, so names are unique across types: once a float "speed" exists,
  // an int "speed" is refused.
  if (Find(name)) {
    Log::Warning("Animator: parameter '" + name + "' is already declared.", this);
    return false;
  }
  AnimatorParameter parameter;
  parameter.name = name;
  parameter.type = type;
  m_parameters.push_back(parameter);
  return true;
}

void Animator::SetFloat(const std::string& name, float value) {
  if (AnimatorParameter* p = FindForWrite(name, AnimatorParameterType::Float)) {
    p->floatValue = value;
    // The value is stored first, so a listener that reads it back sees the new one. Changed must
    // stay the last use of p, which points into the list and dangles if a listener's new parameter
    // makes the list reallocate.
    Changed(*p);
  }
}

void Animator::SetInteger(const std::string& name, int value) {
  if (AnimatorParameter* p = FindForWrite(name, AnimatorParameterType::Int)) {
    p->intValue = value;
    Changed(*p);
  }
}

void Animator::SetBool(const std::string& name, bool value) {
  if (AnimatorParameter* p = FindForWrite(name, AnimatorParameterType::Bool)) {
    p->boolValue = value;
    Changed(*p);
  }
}

void Animator::SetTrigger(const std::string& name) {
  if (AnimatorParameter* p = FindForWrite(name, AnimatorParameterType::Trigger)) {
    // Stays true until ResetTrigger or ConsumeTrigger clears it; SetBool can't, because its type
    // check refuses a trigger.
    p->boolValue = true;
    Changed(*p);
  }
}

void Animator::ResetTrigger(const std::string& name) {
  if (AnimatorParameter* p = FindForWrite(name, AnimatorParameterType::Trigger)) {
    p->boolValue = false;
    Changed(*p);
  }
}

float Animator::GetFloat(const std::string& name) const {
  const AnimatorParameter* p = FindForRead(name, AnimatorParameterType::Float);
  return p ? p->floatValue : 0.0f;
}

int Animator::GetInteger(const std::string& name) const {
  const AnimatorParameter* p = FindForRead(name, AnimatorParameterType::Int);
  return p ? p->intValue : 0;
}

bool Animator::GetBool(const std::string& name) const {
  // Find logs nothing, so a trigger can be answered here without the wrong-type warning that
  // FindForRead would give. Every other case is looked up again below, where a failure is logged.
  const AnimatorParameter* p = Find(name);
  if (p && p->type == AnimatorParameterType::Trigger) return p->boolValue;
  p = FindForRead(name, AnimatorParameterType::Bool);
  return p ? p->boolValue : false;
}

bool Animator::IsTriggerSet(const std::string& name) const {
  const AnimatorParameter* p = FindForRead(name, AnimatorParameterType::Trigger);
  return p ? p->boolValue : false;
}

bool Animator::ConsumeTrigger(const std::string& name) {
  AnimatorParameter* p = FindForWrite(name, AnimatorParameterType::Trigger);
  // An unset trigger returns before Changed, so polling it raises no event and leaves the change
  // count alone.
  if (!p || !p->boolValue) return false;
  // Cleared before the event, so a listener that tries to consume the same trigger gets false.
  p->boolValue = false;
  Changed(*p);
  return true;
}

const AnimatorParameter* Animator::Find(const std::string& name) const {
  for (const AnimatorParameter& p : m_parameters) {
    // The pointer goes into the vector's storage and holds only until a parameter is added.
    if (p.name == name) return &p;
  }
  return nullptr;
}

AnimatorParameter* Animator::FindForWrite(const std::string& name, AnimatorParameterType type) {
  // The cast only undoes the const that FindForRead adds: this method isn't const, so the list may
  // be modified.
  return const_cast<AnimatorParameter*>(FindForRead(name, type));
}

const AnimatorParameter* Animator::FindForRead(const std::string& name, AnimatorParameterType type) const {
  const AnimatorParameter* p = Find(name);
  if (!p) {
    Log::Warning("Animator on '" + Name() + "': parameter '" + name + "' does not exist.", this);
    return nullptr;
  }
  if (p->type != type) {
    Log::Warning("Animator on '" + Name() + "': parameter '" + name + "' is " + TypeWithArticle(p->type) +
                     ", not " + TypeWithArticle(type) + ".",
                 this);
    return nullptr;
  }
  return p;
}

void Animator::Changed(const AnimatorParameter& parameter) {
  // Counted before the event, so a listener that reads ChangeCount finds this change included.
  ++m_changeCount;
  // A copy: a listener may declare parameters and move the list.
  const AnimatorParameter snapshot = parameter;
  m_parameterChanged.Invoke(snapshot);
}

void AnimatorParameter::Describe(TypeBuilder<AnimatorParameter>& type) {
  type.Name("engine.AnimatorParameter");
  type.Field("name", &AnimatorParameter::name);
  type.Field("type", &AnimatorParameter::type);
  type.Field("floatValue", &AnimatorParameter::floatValue);
  type.Field("intValue", &AnimatorParameter::intValue);
  type.Field("boolValue", &AnimatorParameter::boolValue);
}

// The change count and the event are not among the described fields; a trigger's set state is,
// through the boolValue of its parameter.
void Animator::Describe(TypeBuilder<Animator>& type) {
  type.Name("engine.Animator");
  type.Field("m_controllerName", &Animator::m_controllerName).Private().Serialized();
  type.Field("m_parameters", &Animator::m_parameters).Private().Serialized();
  type.Field("m_speed", &Animator::m_speed).Private().Serialized();
  // Designer-bound event lists may call these.
  type.Method("SetFloat", &Animator::SetFloat).Params({"name", "value"});
  type.Method("SetInteger", &Animator::SetInteger).Params({"name", "value"});
  type.Method("SetBool", &Animator::SetBool).Params({"name", "value"});
  type.Method("SetTrigger", &Animator::SetTrigger).Params({"name"});
  type.Method("ResetTrigger", &Animator::ResetTrigger).Params({"name"});
}

}  // namespace engine
