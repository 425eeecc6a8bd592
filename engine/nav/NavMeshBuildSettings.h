#pragma once
// How a navigation mesh is built: the agent it is built for and the voxel grid that samples the geometry.
namespace engine {

struct NavMeshBuildSettings {
  // The agent the mesh is built for.
  float agentRadius = 0.5f;  // metres; walkable space keeps this far from walls and obstacles
  float agentHeight = 2.0f;  // metres; lower overhangs are not walkable
  float maxSlope = 45.0f;    // degrees; steeper ground is not walkable
  float stepHeight = 0.4f;   // metres; ledges up to this high can be climbed
  // The voxel grid. Smaller cells follow the geometry closer and cost more to build.
  float cellSize = 0.2f;       // metres, horizontal; usually agentRadius / 2 to / 3
  float cellHeight = 0.1f;     // metres, vertical; mesh heights sit up to this far above the ground
  float minRegionArea = 2.0f;  // square metres; smaller walkable islands are dropped
};

}  // namespace engine
