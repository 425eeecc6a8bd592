#pragma once
// The tuning inspector's tag on a registered field or method: a description shown under a method's name,
// and the step or range that choose and configure a number's control. Placed with `.With(...)`:
//   type.Field("size", &UAHand::size).With(Command::FloatRange(0, 20));
// The named factories keep a float range from being read as an integer one.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/math/Vector2.h"
#include "engine/reflect/Attribute.h"

namespace VelkorTools::Lanthe {

class Command : public engine::Attribute {
 public:
  static std::shared_ptr<const Command> Text(std::string description);
  static std::shared_ptr<const Command> StepInt(int step);
  static std::shared_ptr<const Command> IntRange(int min, int max);
  static std::shared_ptr<const Command> StepFloat(float step);
  static std::shared_ptr<const Command> FloatRange(float min, float max);

  std::optional<std::string> description;  // none unless given
  int stepInt = 0;
  std::pair<int, int> rangeInt{0, 0};  // (min, max)
  float stepFloat = 0.0f;
  engine::Vector2 rangeFloat;  // (min, max)
};

}  // namespace VelkorTools::Lanthe
