#pragma once
// Base of typed attributes placed on registered classes, fields and methods (settings of a singleton, an
// inspector command, a remote-configuration key…). An attribute is a plain class deriving from this one;
// lookups find it by its C++ type.
namespace engine {

class Attribute {
 public:
  virtual ~Attribute() = default;
};

}  // namespace engine
