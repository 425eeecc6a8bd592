#pragma once
// A character class with no behaviour of its own; it does not count as an enemy.
#include "_Game/Scripts/Characters/Character.h"

namespace Qel {

class Enemy : public Character {
 public:
  static void Describe(engine::TypeBuilder<Enemy>& type);
};

}  // namespace Qel
