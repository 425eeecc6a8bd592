#pragma once
// Lines in world space that the render pass draws over each camera's view of the world, for debugging:
// a drag's projection, a search radius. A line lasts for its duration in unscaled seconds, or for the
// frame it was added in when the duration is 0. The list is kept and aged headless too, so what code
// draws can be read back.
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

struct DebugLine {
  Vector3 start;
  Vector3 end;
  Color color;
  double endTime = 0.0;   // unscaled time after which the line is gone
  bool depthTest = true;  // hidden behind the world's meshes, else drawn over them
};

class DebugLines : public EngineService {
 public:
  explicit DebugLines(Engine& engine) : EngineService(engine) {}

  // Adds a line to the running engine's list; ignored when no engine runs. duration in seconds, usually 0.
  static void DrawLine(const Vector3& start, const Vector3& end, const Color& color, float duration = 0.0f,
                       bool depthTest = true);
  // `steps` joined lines along a circle of `radius` in the plane of `xAxis` and `yAxis`, from the point at
  // `startRadians` on, each `stepRadians` further. Counted in whole steps, so rounding never adds a last,
  // overlapping segment.
  static void DrawArc(const Vector3& center, const Vector3& xAxis, const Vector3& yAxis, float radius,
                      float startRadians, float stepRadians, int steps, const Color& color, float duration = 0.0f,
                      bool depthTest = true);
  // A wire sphere: three great circles in the world's axis planes (x-y, x-z, y-z), each of `segments`
  // lines, at least 4.
  static void DrawWireSphere(const Vector3& center, float radius, const Color& color, int segments,
                             float duration = 0.0f, bool depthTest = true);
  // Whether the renderer draws the lines over the game's own view. Off by default, since they are a
  // developer's aid that players should not see; the lines are kept and aged either way.
  static void SetShownInGameView(bool shown) { s_shownInGameView = shown; }
  static bool ShownInGameView() { return s_shownInGameView; }
  // The running engine's list, or null when nothing has drawn a line yet.
  static const DebugLines* Find();

  const std::vector<DebugLine>& Lines() const { return m_lines; }
  void Add(const DebugLine& line) { m_lines.push_back(line); }

  // Drops the lines whose time has run out, before the new frame draws its own.
  void OnFrameStart() override;

 private:
  std::vector<DebugLine> m_lines;
  static inline bool s_shownInGameView = false;
};

}  // namespace engine
