#pragma once
// Culture-invariant text for the math types' ToString ("(1.00, 2.50)"), independent of the C locale.
#include <initializer_list>
#include <string>

namespace engine {

std::string VectorText(std::initializer_list<float> components);

}  // namespace engine
