/*
 * Enters the navigation enums and component classes in the global type registry, the enums with
 * the name and number of each value.
 */
#include "engine/nav/NavTypes.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/ObstacleAvoidanceType.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterNavTypes() {
  TypeRegistry& registry = TypeRegistry::Global();
  // These names and numbers repeat the enum declarations by hand, so a value added, renamed or
  // renumbered there must be changed here as well; the compiler does not compare the two.
  registry.RegisterEnum<NavMeshSourceRole>("engine.NavMeshSourceRole", {{"Walkable", 0}, {"Obstacle", 1}});
  registry.RegisterEnum<NavMeshSourceShape>("engine.NavMeshSourceShape", {{"Box", 0}, {"Mesh", 1}});
  registry.RegisterEnum<ObstacleAvoidanceType>("engine.ObstacleAvoidanceType", {{"NoObstacleAvoidance", 0},
                                                                                {"LowQualityObstacleAvoidance", 1},
                                                                                {"MedQualityObstacleAvoidance", 2},
                                                                                {"GoodQualityObstacleAvoidance", 3},
                                                                                {"HighQualityObstacleAvoidance", 4}});
  registry.Register<NavMeshSource>();
  registry.Register<NavMeshAgent>();
}

}  // namespace engine
