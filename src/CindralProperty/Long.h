#pragma once
// A 64-bit integer preference, stored as two 32-bit halves.
#include <cstdint>
#include <string>

#include "CindralProperty/CindralPropertySingle.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace CindralProperty {

class Long : public CindralPropertySingle<int64_t> {
 public:
  Long() = default;
  Long(std::string key, int64_t defaultValue) : CindralPropertySingle(std::move(key), defaultValue) {}

  static void Describe(engine::TypeBuilder<Long>& type);

 protected:
  int64_t PPGet() const override;
  void PPSet(const int64_t& value) override;
};

}  // namespace CindralProperty
