#include "engine/nav/NavCorridorTarget.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <algorithm>

namespace engine {

namespace {

// Whether Detour's moveTargetPosition would end at once in the corridor's last polygon, and so change
// nothing but the target. It walks along the surface from the last polygon, from the current target to
// the new one; when the walk's checks pass (a valid polygon, finite points) and the new target lies inside
// that polygon's outline, the walk stops there before any other step: the new target is the result and
// the last polygon the only one visited. Merging that visit into the path cuts the path after the first
// place it holds that polygon, which is its end when the polygon is nowhere earlier in it. The outline test
// is Detour's dtPointInPolygon, which reads only x and z: when it has already held for the same polygon and
// the same x and z, its answer is known.
bool EndsInLastPolygon(const dtPathCorridor& corridor, const float* target, const dtNavMesh& mesh,
                       dtPolyRef outlineHolder) {
  const int count = corridor.getPathCount();
  if (count <= 0) return false;
  const dtPolyRef last = corridor.getLastPoly();
  if (!mesh.isValidPolyRef(last) || !dtVisfinite(corridor.getTarget()) || !dtVisfinite(target)) return false;
  const dtPolyRef* path = corridor.getPath();
  if (std::find(path, path + count - 1, last) != path + count - 1) return false;
  if (last == outlineHolder) return true;
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  mesh.getTileAndPolyByRefUnsafe(last, &tile, &poly);
  float outline[DT_VERTS_PER_POLYGON * 3];
  for (int i = 0; i < poly->vertCount; ++i) dtVcopy(&outline[i * 3], &tile->verts[poly->verts[i] * 3]);
  return dtPointInPolygon(target, outline, poly->vertCount);
}

}  // namespace

bool MoveCorridorTarget(dtPathCorridor& corridor, const float* target, dtNavMeshQuery& query,
                        const dtQueryFilter& filter, unsigned int outlineHolder) {
  const dtNavMesh* mesh = query.getAttachedNavMesh();
  if (!mesh || !EndsInLastPolygon(corridor, target, *mesh, outlineHolder)) {
    return corridor.moveTargetPosition(target, &query, &filter);
  }
  // The walk skipped here leaves nothing behind that another query reads: its scratch nodes are cleared
  // by every query that uses them. getTarget() is the corridor's own target (DetourPathCorridor.h), which
  // the walk's result would overwrite.
  dtVcopy(const_cast<float*>(corridor.getTarget()), target);
  return true;
}

}  // namespace engine
