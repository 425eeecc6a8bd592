#pragma once
// Tolerant comparisons for the math tests, printing both values on failure.
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::test {

inline testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  if (Vector3::Approximately(actual, expected, tolerance)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "got " << actual.ToString() << ", expected " << expected.ToString();
}

// Same rotation, whichever of q and -q each side holds.
inline testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected) {
  if (Mathf::Abs(Quaternion::Dot(actual, expected)) > 1.0f - 1e-5f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "got " << actual.ToString() << ", expected " << expected.ToString();
}

}  // namespace engine::test
