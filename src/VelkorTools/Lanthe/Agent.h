#pragma once
// The control that shows and edits one tagged member in a panel of the inspector. Field agents read the
// member through their target every frame and write it back on every edit; without a target ("linked")
// the same classes serve as the parameter controls of a method agent and the inputs of a vector agent.
// An agent can be watched: lifted out of its panel and shown alone while the game runs.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Value.h"

class SizeAnimation;

namespace engine {
class Button;
class FieldInfo;
class Image;
class RectTransform;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace VelkorTools::Lanthe {

class LantheGUI;
class Minion;

class Agent : public engine::Component {
 public:
  Agent();
  static void Describe(engine::TypeBuilder<Agent>& type);

  virtual void Load();
  virtual void Watch();
  virtual void UnWatch();
  // Writes the value into the target's field (an integer field takes a real rounded, halves to even).
  virtual void Write(const engine::Value& newValue);
  // Stores the value, writes it and raises onEdit.
  virtual void Edit(const engine::Value& newValue);
  // The field's current value, or the stored one without a target.
  virtual engine::Value Value() const;
  virtual void Tick();

  // The target still exists.
  bool Valid() const { return target.IsAlive(); }
  // The field of the target's class named `field`, or null.
  const engine::FieldInfo* Field() const;
  // The window that holds the agent's panel, or null.
  LantheGUI* Window() const;

  engine::Ref<engine::RectTransform> self;
  engine::Ref<SizeAnimation> sizeAnim;
  engine::Ref<engine::Button> watchButton;
  engine::Ref<engine::Image> watchButtonBack;
  engine::Ref<engine::Image> watchButtonIcon;
  engine::Ref<engine::Text> noon;  // the label
  engine::Ref<Minion> manager;
  engine::Ref<engine::Component> target;
  bool linked = false;
  std::string field;
  engine::Value value;
  engine::Event<> onEdit;
  engine::Vector2 pOffsetMin, pOffsetMax, pAnchorMin, pAnchorMax, pPivot, pSize;

 protected:
  void Update() override { Tick(); }
  void SetLabel(const std::string& text) const;

 private:
  // The value as the field takes it, or none (with a warning) when it doesn't fit.
  std::optional<engine::Value> Converted(const engine::FieldInfo& info, const engine::Value& newValue) const;
  void SetWatchLook(bool watching);
};

}  // namespace VelkorTools::Lanthe
