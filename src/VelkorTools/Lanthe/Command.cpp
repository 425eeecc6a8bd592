/*
 * Builds the inspector's tags, one setting per factory. Each call makes a new Command, fills a
 * single setting and leaves the others at their defaults of zero or none. The result is shared as
 * const, so holders of the tag can't change it.
 */
#include "VelkorTools/Lanthe/Command.h"

namespace VelkorTools::Lanthe {

std::shared_ptr<const Command> Command::Text(std::string description) {
  auto command = std::make_shared<Command>();
  command->description = std::move(description);
  return command;
}

std::shared_ptr<const Command> Command::StepInt(int step) {
  auto command = std::make_shared<Command>();
  command->stepInt = step;
  return command;
}

std::shared_ptr<const Command> Command::IntRange(int min, int max) {
  auto command = std::make_shared<Command>();
  // The bounds are stored as given, with min first; their order isn't checked here.
  command->rangeInt = {min, max};
  return command;
}

std::shared_ptr<const Command> Command::StepFloat(float step) {
  auto command = std::make_shared<Command>();
  command->stepFloat = step;
  return command;
}

std::shared_ptr<const Command> Command::FloatRange(float min, float max) {
  auto command = std::make_shared<Command>();
  command->rangeFloat = engine::Vector2(min, max);
  return command;
}

}  // namespace VelkorTools::Lanthe
