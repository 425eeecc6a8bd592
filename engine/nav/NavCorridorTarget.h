#pragma once
// Moving the end of a path corridor to a new target. An agent chasing another moves its corridor's end
// every frame, and the new end nearly always lies in the polygon the old one lay in.
class dtNavMeshQuery;
class dtPathCorridor;
class dtQueryFilter;

namespace engine {

// Does what corridor.moveTargetPosition(target, &query, &filter) does, leaving the corridor bit for bit as
// it would, and answers as it would. target is a point (x, y, z). outlineHolder is a polygon that Detour's
// point-in-polygon test has already found to hold target's x and z within its outline (as the nearest
// search reports it), or 0 when none is known.
bool MoveCorridorTarget(dtPathCorridor& corridor, const float* target, dtNavMeshQuery& query,
                        const dtQueryFilter& filter, unsigned int outlineHolder = 0);

}  // namespace engine
