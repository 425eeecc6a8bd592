#include "VelkorTools/Core/Extensions/RandomX.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "VelkorTools/Core/Extensions/QuaternionX.h"
#include "engine/core/Random.h"

namespace VelkorTools::Core::Extensions {
namespace {

// The integers of [min, max) not yet taken, without holding them: only the taken offsets are kept, so a
// range of billions costs nothing. The draws are those of a list of the remaining values, in order.
class UntakenRange {
 public:
  UntakenRange(int min, int max) : m_min(min), m_size(max > min ? static_cast<int64_t>(max) - min : 0) {}

  int64_t Count() const { return m_size - static_cast<int64_t>(m_taken.size()); }

  // Takes the remaining value at a random index in [0, Count()).
  int TakeAtRandomIndex() {
    // Range(min, min + Count()) - min is the engine's draw of an index below Count(), even past int's range.
    const int64_t top = static_cast<int64_t>(m_min) + Count();
    const int64_t index = static_cast<int64_t>(engine::Random::Range(m_min, static_cast<int>(top))) - m_min;
    // The index-th untaken offset is index + j, j being the number of taken offsets t_i (ascending) that
    // have at most `index` untaken offsets below them (t_i - i <= index; t_i - i never decreases).
    size_t low = 0, high = m_taken.size();
    while (low < high) {
      const size_t mid = (low + high) / 2;
      if (m_taken[mid] - static_cast<int64_t>(mid) <= index) {
        low = mid + 1;
      } else {
        high = mid;
      }
    }
    const int64_t offset = index + static_cast<int64_t>(low);
    m_taken.insert(m_taken.begin() + static_cast<std::ptrdiff_t>(low), offset);
    return static_cast<int>(m_min + offset);
  }

 private:
  int m_min;
  int64_t m_size;
  std::vector<int64_t> m_taken;  // ascending
};

}  // namespace

std::vector<int> RandomX::GetRandomNumbers(int min, int max, int count, bool noDuplicate) {
  if (count < 0) {
    engine::Log::Error("GetRandomNumbers: the count " + std::to_string(count) + " is negative");
    return {};
  }
  std::vector<int> numbers(static_cast<size_t>(count), 0);
  if (!noDuplicate) {
    for (int& number : numbers) number = engine::Random::Range(min, max);
    return numbers;
  }
  UntakenRange untaken(min, max);
  for (int& number : numbers) {
    if (untaken.Count() == 0) break;
    number = untaken.TakeAtRandomIndex();
  }
  return numbers;
}

int RandomX::PickRandomFromWeightedProbabilityArray(const std::vector<float>& prob) {
  if (prob.empty()) {
    LogEmptyPick();
    return -1;
  }
  std::vector<float> cumulative(prob.size());
  float sum = 0.0f;
  for (size_t i = 0; i < prob.size(); ++i) {
    sum += prob[i];
    cumulative[i] = sum;
  }
  const float draw = engine::Random::Range(0.0f, sum);
  for (size_t i = 0; i < cumulative.size(); ++i) {
    if (draw <= cumulative[i]) return static_cast<int>(i);
  }
  return static_cast<int>(prob.size()) - 1;
}

engine::Vector2 RandomX::RandomVector2(const engine::Vector2& min, const engine::Vector2& max) {
  const float x = engine::Random::Range(-min.x, max.x);
  const float y = engine::Random::Range(-min.y, max.y);
  return {x, y};
}

engine::Vector3 RandomX::RandomVector3(const engine::Vector3& min, const engine::Vector3& max) {
  const float x = engine::Random::Range(-min.x, max.x);
  const float y = engine::Random::Range(-min.y, max.y);
  const float z = engine::Random::Range(-min.z, max.z);
  return {x, y, z};
}

engine::Vector3 RandomX::RandomVector3(float min, float max) {
  return RandomVector3(engine::Vector3(min, min, min), engine::Vector3(max, max, max));
}

engine::Vector3 RandomX::RandomVector3(const engine::Vector3& dir, float angleRange, bool allowInferiorValues) {
  const float angle = allowInferiorValues ? engine::Random::Range(0.0f, angleRange) : angleRange;
  const engine::Quaternion spin =
      engine::Quaternion::AngleAxis(static_cast<float>(engine::Random::Range(0, 360)), dir);
  const engine::Vector3 side = spin * engine::Vector3::Cross(dir, engine::Vector3(1.1f, 1.12f, 1.8f));
  return dir + side * std::sin(angle * c_degreesToRadians);
}

engine::Ray RandomX::RandomRay(const engine::Vector3& origin, const engine::Vector3& direction,
                               const engine::Vector2& angleRange, float length) {
  const float a1 = engine::Random::Range(angleRange.x, angleRange.y);
  const float a2 = engine::Random::Range(angleRange.x, angleRange.y);
  const engine::Vector3 c1 = engine::Vector3::Cross(direction, engine::Vector3(1.0f, 2.0f, 3.0f));
  const engine::Vector3 c2 = engine::Vector3::Cross(direction, c1);
  const engine::Vector3 d = direction + c1 * std::sin(a1 * c_degreesToRadians) + c2 * std::sin(a2 * c_degreesToRadians);
  return engine::Ray(origin, d * length);
}

engine::Quaternion RandomX::RandomQuaternion() { return QuaternionX::RandomQuaternion(); }

void RandomX::LogEmptyPick() { engine::Log::Error("Can't pick a weighted random item from an empty list"); }

}  // namespace VelkorTools::Core::Extensions
