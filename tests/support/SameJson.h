#pragma once
// Whether two JSON values are the same down to what equality hides: the kind of each number (signed,
// unsigned or float), the bits of each float (so -0.0 differs from 0.0) and the order of members.
#include <cstring>

#include "engine/data/Json.h"

namespace test_support {

inline bool SameJson(const engine::Json& a, const engine::Json& b) {
  if (a.type() != b.type()) return false;
  switch (a.type()) {
    case engine::Json::value_t::object: {
      if (a.size() != b.size()) return false;
      auto left = a.items().begin();
      auto right = b.items().begin();
      for (; left != a.items().end(); ++left, ++right) {
        if (left.key() != right.key() || !SameJson(left.value(), right.value())) return false;
      }
      return true;
    }
    case engine::Json::value_t::array: {
      if (a.size() != b.size()) return false;
      for (size_t i = 0; i < a.size(); ++i) {
        if (!SameJson(a[i], b[i])) return false;
      }
      return true;
    }
    case engine::Json::value_t::number_float: {
      const double x = a.get<double>();
      const double y = b.get<double>();
      return std::memcmp(&x, &y, sizeof x) == 0;
    }
    default:
      return a == b;
  }
}

}  // namespace test_support
