/*
 * Computes the level as plain functions of index and frame, with no stored state, so scenes that
 * ask with the same numbers get the same geometry and the same motion.
 */
#include "BattleLayout.h"

#include <cmath>

namespace bench {

using engine::Vector3;

void LevelFloor(std::vector<Vector3>& vertices, std::vector<int>& triangles) {
  const int columns = 15;
  const int rows = 60;
  for (int z = 0; z <= rows; ++z) {
    for (int x = 0; x <= columns; ++x) vertices.emplace_back(-15.0f + 2.0f * x, 0.0f, -60.0f + 2.0f * z);
  }
  for (int z = 0; z < rows; ++z) {
    for (int x = 0; x < columns; ++x) {
      // a and b are the cell's corners on this row and the next: the first cell gives 0, 16, 17
      // and 0, 17, 1. This winding makes the normals point to +y.
      const int a = z * (columns + 1) + x;
      const int b = a + columns + 1;
      triangles.insert(triangles.end(), {a, b, b + 1, a, b + 1, a + 1});
    }
  }
}

Vector3 CharacterPosition(int index, int frame) {
  const float angle = 0.05f * static_cast<float>(frame) + static_cast<float>(index);
  // Twenty to a row: index 21 has its centre at x = -12.75, z = -8.5.
  const Vector3 base(-14.25f + 1.5f * static_cast<float>(index % 20), 0.0f, -10.0f + 1.5f * static_cast<float>(index / 20));
  return base + Vector3(std::cos(angle), 0.0f, std::sin(angle)) * 0.3f;
}

Vector3 PiecePosition(int index) {
  return Vector3(-3.0f + 2.0f * static_cast<float>(index % 4), 0.5f, -40.0f + 2.0f * static_cast<float>(index / 4));
}

Vector3 CratePosition(int index) { return Vector3(10.0f, 0.5f, -50.0f + 3.0f * static_cast<float>(index)); }

}  // namespace bench
