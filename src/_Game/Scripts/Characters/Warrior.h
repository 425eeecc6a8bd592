#pragma once
// The player's unit: a character sent into battle from the board.
#include "_Game/Scripts/Characters/Character.h"

namespace Qel {

class Warrior : public Character {
 public:
  static void Describe(engine::TypeBuilder<Warrior>& type);
};

}  // namespace Qel
