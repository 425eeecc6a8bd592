#pragma once
// A button that calls a tagged method, with one control per parameter holding its argument.
#include <string>
#include <vector>

#include "VelkorTools/Lanthe/Agent.h"

namespace engine {
class MethodInfo;
struct ParameterInfo;
class SceneObject;
}  // namespace engine

namespace VelkorTools::Lanthe {

class Command;

class MethodAgent : public Agent {
 public:
  static void Describe(engine::TypeBuilder<MethodAgent>& type);

  void Load(const engine::MethodInfo* method, engine::Component* component, const Command* attribute);
  void Tick() override;
  // Calls the method with the arguments; when its component is gone, warns and calls nothing.
  void Execute();

  engine::Ref<engine::Button> executeButton;
  std::vector<engine::Value> parametorObjects;  // the arguments, in order
  std::string description;

 private:
  // The control of one parameter (or null for a type without one), placed under this agent.
  Agent* MakeControl(const engine::ParameterInfo& parameter, size_t index);
  const engine::MethodInfo* m_method = nullptr;
};

}  // namespace VelkorTools::Lanthe
