/*
 * Turns a screen point into a world-space line, meets that line with the plane of a UI rect and
 * carries the hit into the rect's local space. The containment test builds on that result, while
 * the screen box works from the world corners alone. Nothing is kept between calls.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Ray.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

struct ScreenLine {
  Vector3 origin;
  Vector3 direction;
  bool halfLine = false;  // a camera ray only goes forwards
};

// A rect with no canvas above it is treated as screen-space. An empty result means no line could
// be made, and callers report a miss.
std::optional<ScreenLine> LineThrough(const RectTransform& rect, const Vector2& screenPoint) {
  Canvas* canvas = Canvas::FindFor(rect.GetSceneObject());
  if (!canvas || canvas->IsScreenSpace()) return ScreenLine{Vector3(screenPoint.x, screenPoint.y, 0.0f), Vector3::Forward()};
  const UiSystem* ui = Engine::Current().FindService<UiSystem>();
  if (!ui) return std::nullopt;
  const std::optional<Ray> ray = ui->ScreenPointToRay(canvas->RootCanvas(), screenPoint);
  if (!ray) return std::nullopt;
  return ScreenLine{ray->origin, ray->direction, true};
}

}  // namespace

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              Vector2& localPoint) {
  const std::optional<ScreenLine> line = LineThrough(rect, screenPoint);
  if (!line) return false;
  const Matrix4x4 toWorld = rect.LocalToWorldMatrix();
  const Vector3 planePoint = toWorld.GetPosition();
  // The normal is not unit length. Its length cancels out in t, but it does scale the edge-on test
  // below.
  const Vector3 normal = Vector3::Cross(toWorld.MultiplyVector(Vector3::Right()), toWorld.MultiplyVector(Vector3::Up()));
  const float denominator = Vector3::Dot(normal, line->direction);
  if (std::fabs(denominator) < 1e-8f) return false;
  const float t = Vector3::Dot(normal, planePoint - line->origin) / denominator;
  // A negative t puts the plane behind the camera. Screen-space lines run both ways, so a rect at
  // negative depth can still be hit.
  if (line->halfLine && t < 0.0f) return false;
  const Vector3 hit = line->origin + line->direction * t;
  const Vector3 local = toWorld.Inverse().MultiplyPoint3x4(hit);
  localPoint = Vector2(local.x, local.y);
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint) {
  Vector2 local;
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.GetRect().Contains(local);
}

Rect RectTransformUtility::ScreenRect(const RectTransform& rect) {
  Vector3 corners[4];
  rect.GetWorldCorners(corners);
  Vector2 min(corners[0].x, corners[0].y);
  Vector2 max = min;
  for (int i = 1; i < 4; ++i) {
    // Taking the extremes of the four corners keeps the box right when the rect is rotated or
    // mirrored.
    min = Vector2::Min(min, Vector2(corners[i].x, corners[i].y));
    max = Vector2::Max(max, Vector2(corners[i].x, corners[i].y));
  }
  return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

}  // namespace engine
