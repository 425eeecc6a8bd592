#pragma once
// Quality of the velocity sampling that steers an agent round its neighbours: finer costs more.
namespace engine {

enum class ObstacleAvoidanceType {
  NoObstacleAvoidance = 0,
  LowQualityObstacleAvoidance = 1,
  MedQualityObstacleAvoidance = 2,
  GoodQualityObstacleAvoidance = 3,
  HighQualityObstacleAvoidance = 4,
};

}  // namespace engine
