// One frame of agents walking a level-sized mesh: through the engine (components, the navigation service,
// transforms) and with bare Detour doing the same crowd work. The engine's layer should add at most 25 %.
#include <benchmark/benchmark.h>

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FileSystem.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBakeFile.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavigationService.h"

using namespace engine;

namespace {

// A battlefield of 30 x 160 m: a board end, seven chunks of obstacles, a castle end.
struct LevelBox {
  Vector3 center;
  // Full extents, not half: the floor's 30 x 160 covers x from -15 to 15 and z from 0 to 160.
  Vector3 size;
  NavMeshSourceRole role;
};

std::vector<LevelBox> LevelLayout() {
  // Centred 0.1 m down with a height of 0.2 m, so its top lies at y = 0, the height used for
  // starts and targets.
  std::vector<LevelBox> boxes{{{0, -0.1f, 80}, {30, 0.2f, 160}, NavMeshSourceRole::Walkable}};
  for (int chunk = 1; chunk <= 7; ++chunk) {
    // Chunks sit at z = 20 to 140. Their boxes leave gaps between them, so agents have to steer
    // around obstacles but can always get through.
    const float z = 20.0f * static_cast<float>(chunk);
    boxes.push_back({{-8, 1, z}, {3, 2, 3}, NavMeshSourceRole::Obstacle});
    boxes.push_back({{0, 1, z + 6}, {6, 2, 2}, NavMeshSourceRole::Obstacle});
    boxes.push_back({{9, 1, z + 2}, {2, 2, 5}, NavMeshSourceRole::Obstacle});
  }
  // Covers z from 155 to 159, which leaves the far targets at z = 150 clear of it.
  boxes.push_back({{0, 2, 157}, {14, 4, 4}, NavMeshSourceRole::Obstacle});  // the castle
  return boxes;
}

// Agents start in rows of 25 between the board and the first chunk, and walk to the far end and back.
float LaneOf(int i) { return -13.2f + static_cast<float>(i % 25) * 1.1f; }
// Integer division picks the row: agent 30 is in lane 5 of row 1, at x = -7.7 and z = 3. With 300
// agents the twelfth row stands at z = 18, just short of the first obstacle's edge at 18.5.
Vector3 StartOf(int i) { return {LaneOf(i), 0.0f, 1.5f + static_cast<float>(i / 25) * 1.5f}; }
// The row plays no part here, so agents 5, 30 and 55 share one target.
Vector3 FarEndOf(int i) { return {LaneOf(i), 0.0f, 150.0f}; }
Vector3 NearEndOf(int i) { return {LaneOf(i), 0.0f, 2.0f}; }

constexpr int c_warmUpFrames = 30;
constexpr float c_frame = 1.0f / 60.0f;

int CrowdCapacityFor(int agents) {
  // For 300 agents this gives 512. A Detour crowd gets its size at init, so the bare case needs
  // the final capacity up front.
  int capacity = 128;  // the service's first crowd, doubled as needed
  while (capacity < agents) capacity *= 2;
  return capacity;
}

// One measured frame of each kind, kept out of line so that an instruction count can be taken of the frames
// alone (valgrind --tool=callgrind --toggle-collect='*EngineFrame*' or '*BareDetourFrame*').
[[gnu::noinline]] void EngineFrame(Engine& engine, const std::vector<NavMeshAgent*>& agents, std::vector<bool>& outbound) {
  engine.Step();
  for (size_t i = 0; i < agents.size(); ++i) {
    NavMeshAgent& agent = *agents[i];
    // Squared distance, so the limit is 1 m from the destination.
    if ((agent.GetTransform().Position() - agent.Destination()).SqrMagnitude() > 1.0f) continue;
    outbound[i] = !outbound[i];
    // The position in the list also selects the lane, so agents must stay in the order they were
    // created.
    const int index = static_cast<int>(i);
    agent.SetDestination(outbound[i] ? FarEndOf(index) : NearEndOf(index));
  }
}

// A template parameter lets the caller's lambda be called directly, without the cost of a
// std::function in the measured frame.
template <class Request>
[[gnu::noinline]] void BareDetourFrame(dtCrowd& crowd, const std::vector<int>& indices, std::vector<bool>& outbound,
                                       const Request& request) {
  crowd.update(c_frame, nullptr);
  for (size_t i = 0; i < indices.size(); ++i) {
    const dtCrowdAgent* agent = crowd.getAgent(indices[i]);
    // targetPos is the point on the mesh that request handed over, not the raw lane end.
    if (dtVdistSqr(agent->npos, agent->targetPos) > 1.0f) continue;
    outbound[i] = !outbound[i];
    const int index = static_cast<int>(i);
    // Two different numbers: indices[i] is the agent's slot in the crowd, i its place in the
    // lanes.
    request(indices[i], outbound[i] ? FarEndOf(index) : NearEndOf(index));
  }
}

void BM_CrowdFrameEngine(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Engine engine;
  for (const LevelBox& box : LevelLayout()) {
    SceneObject* o = SceneObject::Create("Level");
    o->GetTransform().SetPosition(box.center);
    NavMeshSource* source = o->AddComponent<NavMeshSource>();
    source->SetRole(box.role);
    // No offset, because the object's position already is the box's centre.
    source->SetBox(Vector3::Zero(), box.size);
  }
  std::vector<NavMeshAgent*> agents;
  // Starts as true because the first destination is the far end; the first arrival then flips it
  // to the near one.
  std::vector<bool> outbound(static_cast<size_t>(count), true);
  for (int i = 0; i < count; ++i) {
    SceneObject* o = SceneObject::Create("Unit");
    o->GetTransform().SetPosition(StartOf(i));
    agents.push_back(o->AddComponent<NavMeshAgent>());
    agents.back()->SetDestination(FarEndOf(i));
  }
  // Untimed, and the same number of frames as the bare crowd gets.
  engine.RunFrames(c_warmUpFrames);
  for (auto _ : state) EngineFrame(engine, agents, outbound);
  state.counters["agents"] = count;
}

void BM_CrowdFrameBareDetour(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  NavMeshGeometry geometry;
  for (const LevelBox& box : LevelLayout()) geometry.AddBox(box.center, box.size, box.role);
  // Same boxes and same builder as the engine's layer uses, so the comparison is about the frame
  // work and not the mesh.
  const std::unique_ptr<NavMeshData> mesh = NavMeshBuilder::Build(geometry, NavMeshBuildSettings{});
  dtCrowd* crowd = dtAllocCrowd();
  // The crowd keeps using this mesh without owning it, so mesh has to outlive crowd.
  crowd->init(CrowdCapacityFor(count), 0.5f, mesh->Mesh());
  NavCrowd::ConfigureAvoidance(*crowd);
  // The engine case leaves its agents at their default settings. These values have to match those
  // defaults, or the two figures no longer compare the same work.
  dtCrowdAgentParams params{};
  params.radius = 0.5f;
  params.height = 2.0f;
  params.maxAcceleration = 8.0f;
  params.maxSpeed = 3.5f;
  // 0.5 m x 12 = 6 m; the next line gives 15 m.
  params.collisionQueryRange = params.radius * 12.0f;
  params.pathOptimizationRange = params.radius * 30.0f;
  params.separationWeight = 2.0f;
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                       DT_CROWD_SEPARATION | DT_CROWD_OBSTACLE_AVOIDANCE;
  // Selects one of the crowd's avoidance presets, which ConfigureAvoidance has to set up first.
  params.obstacleAvoidanceType = 3;
  // Half extents: the search for the nearest polygon covers 2 m to each side and 4 m up and down.
  const float extents[3] = {2, 4, 2};
  // Detour wants a polygon reference along with the position, so each target is first snapped to
  // the mesh. That lookup is part of the measured frame whenever an agent turns round.
  const auto request = [&](int index, const Vector3& target) {
    const float pos[3] = {target.x, target.y, target.z};
    dtPolyRef ref = 0;
    float nearest[3];
    mesh->Query()->findNearestPoly(pos, extents, &mesh->Filter(), &ref, nearest);
    crowd->requestMoveTarget(index, ref, nearest);
  };
  std::vector<int> indices;
  std::vector<bool> outbound(static_cast<size_t>(count), true);
  for (int i = 0; i < count; ++i) {
    const Vector3 start = StartOf(i);
    const float pos[3] = {start.x, start.y, start.z};
    dtPolyRef ref = 0;
    float nearest[3];
    mesh->Query()->findNearestPoly(pos, extents, &mesh->Filter(), &ref, nearest);
    indices.push_back(crowd->addAgent(nearest, &params));
    request(indices.back(), FarEndOf(i));
  }
  // No arrival check is needed: at 3.5 m/s half a second covers under 2 m, and the nearest agent
  // starts 132 m from its target.
  for (int f = 0; f < c_warmUpFrames; ++f) crowd->update(c_frame, nullptr);
  for (auto _ : state) BareDetourFrame(*crowd, indices, outbound, request);
  state.counters["agents"] = count;
  // Pairs with dtAllocCrowd and runs before mesh is released at the end of the function.
  dtFreeCrowd(crowd);
}

void BM_NavMeshBuildLevel(benchmark::State& state) {
  NavMeshGeometry geometry;
  for (const LevelBox& box : LevelLayout()) geometry.AddBox(box.center, box.size, box.role);
  for (auto _ : state) {
    // Each pass also frees the mesh it built, so that cost is in the figure.
    const std::unique_ptr<NavMeshData> mesh = NavMeshBuilder::Build(geometry, NavMeshBuildSettings{});
    benchmark::DoNotOptimize(mesh.get());
  }
}

// What loading a level does instead of BM_NavMeshBuildLevel when the level has a bake: the input's
// fingerprint, then the baked file read, checked and handed to Detour.
void BM_NavMeshLoadBakedLevel(benchmark::State& state) {
  NavMeshGeometry geometry;
  for (const LevelBox& box : LevelLayout()) geometry.AddBox(box.center, box.size, box.role);
  // The process id keeps benchmark processes running side by side out of each other's folder.
  const std::filesystem::path content =
      std::filesystem::temp_directory_path() / ("qel-bench-navbake-" + std::to_string(::getpid()));
  FileSystem::SetContentFolder(content.string());
  FileSystem::CreateFolders(NavMeshBakeFile::Folder());
  const NavMeshBuildSettings settings;
  const std::unique_ptr<NavMeshData> built = NavMeshBuilder::Build(geometry, settings);
  // The fingerprint is the key the loop loads by, so both calls need the same geometry and
  // settings.
  if (!built || !NavMeshBakeFile::Write(NavMeshBakeFile::Folder(), NavMeshBuilder::Fingerprint(geometry, settings),
                                        *built)) {
    // No return here: the skipped state keeps the loop from running, and the cleanup below still
    // happens.
    state.SkipWithError("the level's mesh could not be baked");
  }
  for (auto _ : state) {
    const std::unique_ptr<NavMeshData> mesh = NavMeshBakeFile::Load(NavMeshBuilder::Fingerprint(geometry, settings));
    benchmark::DoNotOptimize(mesh.get());
  }
  // built may be null after a failed bake.
  state.counters["bytes"] = static_cast<double>(built ? built->Bytes().size() : 0);
  FileSystem::SetContentFolder("");
  // With an error code, a failed removal does not throw out of the benchmark.
  std::error_code ignored;
  std::filesystem::remove_all(content, ignored);
}

}  // namespace

// The same 20 s of walking in both, so that both average over the same crowd states.
constexpr int c_framesMeasured = 1200;
BENCHMARK(BM_CrowdFrameEngine)
    ->Arg(20)
    ->Arg(100)
    ->Arg(300)
    ->Iterations(c_framesMeasured)
    ->Unit(benchmark::kMicrosecond);
// Agent counts and iterations have to match the engine case above for the pairs to be comparable.
BENCHMARK(BM_CrowdFrameBareDetour)
    ->Arg(20)
    ->Arg(100)
    ->Arg(300)
    ->Iterations(c_framesMeasured)
    ->Unit(benchmark::kMicrosecond);
// No fixed count here or below: each pass does the same work, so the library may choose how many
// to run.
BENCHMARK(BM_NavMeshBuildLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NavMeshLoadBakedLevel)->Unit(benchmark::kMillisecond);
