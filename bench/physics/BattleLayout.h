#pragma once
// The level of the physics benchmarks, shared by the engine-layer and the bare-Bullet versions: a 30 x 120
// floor mesh of 2 m cells, the board's kinematic pieces, a few resting crates, and characters on a grid 1.5 m
// apart that walk small circles, so each fight check finds neighbours.
#include <vector>

#include "engine/math/Vector3.h"

namespace bench {

constexpr int c_characterLayer = 10;
constexpr int c_pieceLayer = 8;
constexpr float c_step = 0.02f;
constexpr float c_fightRadius = 1.35f;  // attack distance 0.85 + width 0.5
constexpr int c_pieces = 12;
constexpr int c_crates = 4;

// The floor, facing +y: vertices and three indices per triangle.
void LevelFloor(std::vector<engine::Vector3>& vertices, std::vector<int>& triangles);
// Where character `index` stands at `frame` (its feet; the capsule's centre is 1 m above).
engine::Vector3 CharacterPosition(int index, int frame);
engine::Vector3 PiecePosition(int index);
engine::Vector3 CratePosition(int index);

}  // namespace bench
