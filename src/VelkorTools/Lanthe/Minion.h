#pragma once
// One panel of the inspector window: the tagged members of one component, one agent each. The panel
// keeps the record it was built from, so its title always names its own component.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GridLayoutGroup;
class RectTransform;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace VelkorTools::Lanthe {

class Agent;
class LantheGUI;

class Minion : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Minion>& type);

  engine::Ref<LantheGUI> manager;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::RectTransform> self;
  engine::Ref<engine::RectTransform> fieldHolder;  // parent of the field agents
  engine::Ref<engine::GridLayoutGroup> fieldLayout;
  std::vector<engine::Ref<Agent>> agents;

  // Names the title is written from, taken when the panel was built.
  std::string typeName;
  std::string objectName;
};

}  // namespace VelkorTools::Lanthe
