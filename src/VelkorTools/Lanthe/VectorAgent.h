#pragma once
// Two or three number inputs for a 2D or 3D vector; they start on the member's value and do not follow
// later changes.
#include <vector>

#include "VelkorTools/Lanthe/Agent.h"

namespace VelkorTools::Lanthe {

class InputFieldAgent;

class VectorAgent : public Agent {
 public:
  static void Describe(engine::TypeBuilder<VectorAgent>& type);

  void Load() override;
  // Deactivates the inputs and zeroes the components.
  void Clear();
  // Edits with the vector the inputs hold.
  void Compile();

  std::vector<engine::Ref<InputFieldAgent>> inputs;  // three in the template
  float x = 0.0f, y = 0.0f, z = 0.0f;
  int count = 2;

 private:
  InputFieldAgent* Input(int index) const;
  void UseInput(int index, float component);
};

}  // namespace VelkorTools::Lanthe
