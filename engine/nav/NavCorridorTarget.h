#pragma once
// Moving the end of a path corridor to a new target. An agent chasing another moves its corridor's end
// every frame, and the new end nearly always lies in the polygon the old one lay in.
class dtNavMeshQuery;
class dtPathCorridor;
class dtQueryFilter;

namespace engine {

// Does what corridor.moveTargetPosition(target, &query, &filter) does, leaving the corridor bit for bit as
// it would, and answers as it would. target is a point (x, y, z).
bool MoveCorridorTarget(dtPathCorridor& corridor, const float* target, dtNavMeshQuery& query,
                        const dtQueryFilter& filter);

}  // namespace engine
