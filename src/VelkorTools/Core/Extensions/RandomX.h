#pragma once
// Random draws from the engine's shared generator: number sets, weighted picks, vectors, rays, rotations.
// Float draws include both ends of their range, integer draws exclude the top. Angles are in degrees.
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace VelkorTools::Core::Extensions {

class RandomX {
 public:
  // One value and its weight in a weighted pick.
  template <class T>
  struct WeightedValue {
    T Value{};
    float weight = 0.0f;

    static std::vector<float> GetWeights(const std::vector<WeightedValue<T>>& list) {
      std::vector<float> weights;
      weights.reserve(list.size());
      for (const WeightedValue<T>& item : list) weights.push_back(item.weight);
      return weights;
    }
  };

  // `count` integers in [min, max). Without duplicates each is taken from the integers not yet taken, at
  // a random index of that ordered set; once the set is empty the remaining entries stay 0. A negative
  // count is an error and gives none.
  static std::vector<int> GetRandomNumbers(int min, int max, int count, bool noDuplicate);

  // The first index whose running sum of weights reaches a draw in [0, sum]; the last index when none
  // does. An empty list is an error and gives -1.
  static int PickRandomFromWeightedProbabilityArray(const std::vector<float>& prob);
  // The value at the index picked from the weights; an empty list is an error and gives T's default.
  template <class T>
  static T PickRandomFromWeightedProbabilityArray(const std::vector<WeightedValue<T>>& nums) {
    if (nums.empty()) {
      LogEmptyPick();
      return T{};
    }
    return nums[static_cast<size_t>(PickRandomFromWeightedProbabilityArray(WeightedValue<T>::GetWeights(nums)))].Value;
  }

  // Each component uniform in [-min, max] of that component (min holds the negative extent), x first.
  static engine::Vector2 RandomVector2(const engine::Vector2& min, const engine::Vector2& max);
  static engine::Vector3 RandomVector3(const engine::Vector3& min, const engine::Vector3& max);
  static engine::Vector3 RandomVector3(float min, float max);
  // dir tilted sideways by sin(angle), angle = angleRange or, with allowInferiorValues, uniform in
  // [0, angleRange]; the side is spun by a whole number of degrees in [0, 360) about dir. Not normalized.
  static engine::Vector3 RandomVector3(const engine::Vector3& dir, float angleRange, bool allowInferiorValues);
  // A ray from origin along direction tilted by two angles drawn in [angleRange.x, angleRange.y].
  static engine::Ray RandomRay(const engine::Vector3& origin, const engine::Vector3& direction,
                               const engine::Vector2& angleRange, float length);
  static engine::Quaternion RandomQuaternion();

  // Degrees to radians, as these draws have always converted them.
  static constexpr float c_degreesToRadians = 0.017453292f;

 private:
  static void LogEmptyPick();
};

}  // namespace VelkorTools::Core::Extensions
