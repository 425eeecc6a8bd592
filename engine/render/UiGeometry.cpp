/*
 * Turns UI draw items into textured triangle lists. Shapes are worked out in the item's unit
 * square and mapped onto its world corners at the end, so the builders need no knowledge of
 * rotation or scale. Canvas-unit sizes come in only where proportions matter: slicing, tiling,
 * preserved aspect and text. Images and plain rects add at most one list per call, while text
 * starts a new one whenever the texture changes; the order of the output is the order in which the
 * shapes were built.
 */
#include "engine/render/UiGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Bounds the output of a tiled image: at six vertices per tile, 4096 tiles make 24576 vertices.
constexpr int c_maxTiles = 4096;

// Maps the item's unit square (u right, v up) onto its world corners.
class ItemSpace {
 public:
  // Corner 0 is the origin, corner 3 ends the right edge and corner 1 the up edge. Corner 2 is not
  // read, so the item is taken to be a parallelogram.
  explicit ItemSpace(const UiDrawItem& item)
      : m_origin(item.worldCorners[0]),
        m_right(item.worldCorners[3] - item.worldCorners[0]),
        m_up(item.worldCorners[1] - item.worldCorners[0]),
        m_color(item.color) {}

  SpriteVertex Vertex(float u, float v, const Vector2& uv) const {
    return {m_origin + m_right * u + m_up * v, uv, m_color};
  }

 private:
  Vector3 m_origin, m_right, m_up;
  Color32 m_color;
};

// Texture coordinates of a sprite's rect (the whole texture without a sprite).
Rect UvRect(const Sprite* sprite) {
  if (!sprite || !sprite->texture) return Rect(0, 0, 1, 1);
  const float w = static_cast<float>(sprite->texture->Width()), h = static_cast<float>(sprite->texture->Height());
  return Rect(sprite->rect.x / w, sprite->rect.y / h, sprite->rect.width / w, sprite->rect.height / h);
}

// s and t are fractions of the sprite's own rect, not of the whole texture.
Vector2 UvAt(const Rect& uv, float s, float t) { return {uv.x + uv.width * s, uv.y + uv.height * t}; }

// Both rects are given by their edges, so a sub-area and its texture part stay matched corner for
// corner. The two triangles share the diagonal a-c and are written out as six vertices, without
// indices.
void AddQuad(std::vector<SpriteVertex>& out, const ItemSpace& space, const Rect& area, const Rect& uv) {
  const SpriteVertex a = space.Vertex(area.XMin(), area.YMin(), {uv.XMin(), uv.YMin()});
  const SpriteVertex b = space.Vertex(area.XMin(), area.YMax(), {uv.XMin(), uv.YMax()});
  const SpriteVertex c = space.Vertex(area.XMax(), area.YMax(), {uv.XMax(), uv.YMax()});
  const SpriteVertex d = space.Vertex(area.XMax(), area.YMin(), {uv.XMax(), uv.YMin()});
  out.insert(out.end(), {a, b, c, a, c, d});
}

// The part of the unit square a sprite keeps when its aspect is preserved: centred, as large as fits.
Rect PreservedArea(const UiDrawItem& item, const Sprite* sprite) {
  const Vector2 size = UiGeometry::LocalSize(item);
  // The ratios below divide by these heights, so degenerate sizes fall back to the whole square.
  if (!item.preserveAspect || !sprite || sprite->rect.height <= 0 || size.x <= 0 || size.y <= 0) {
    return Rect(0, 0, 1, 1);
  }
  const float spriteAspect = sprite->rect.width / sprite->rect.height;
  const float rectAspect = size.x / size.y;
  // The wider shape touches the sides, the narrower one the top and bottom. A 2:1 sprite in a
  // square rect gets h = 0.5 and the area from y 0.25 to 0.75.
  if (spriteAspect > rectAspect) {
    const float h = rectAspect / spriteAspect;
    return Rect(0, (1 - h) * 0.5f, 1, h);
  }
  const float w = spriteAspect / rectAspect;
  return Rect((1 - w) * 0.5f, 0, w, 1);
}

// Sprite pixels per canvas unit, as slicing and tiling scale the sprite.
float SpritePixelsPerUnit(const UiDrawItem& item, const Sprite& sprite) {
  const float reference = item.canvas ? item.canvas->ReferencePixelsPerUnit() : 100.0f;
  const float multiplier = std::max(item.pixelsPerUnitMultiplier, 0.0001f);
  // A sprite at 200 pixels per unit on a canvas referencing 100 gives 2, so a 24-pixel border
  // takes 12 canvas units. The floor keeps the result usable as a divisor.
  return std::max(sprite.pixelsPerUnit / std::max(reference, 0.0001f) * multiplier, 0.0001f);
}

void BuildSliced(const UiDrawItem& item, const Sprite& sprite, std::vector<SpriteVertex>& out) {
  const ItemSpace space(item);
  const Vector2 size = UiGeometry::LocalSize(item);
  const float ppu = SpritePixelsPerUnit(item, sprite);
  // Borders in canvas units, shrunk together when the rect is smaller than both of them.
  float left = sprite.border.x / ppu, bottom = sprite.border.y / ppu;
  float right = sprite.border.z / ppu, top = sprite.border.w / ppu;
  // Two borders of 12 in a width of 16 are scaled by 16/24 to 8 each. The texture cuts below keep
  // the full border, so corners are squeezed rather than cropped.
  if (left + right > size.x && left + right > 0) {
    const float k = size.x / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > size.y && bottom + top > 0) {
    const float k = size.y / (bottom + top);
    bottom *= k;
    top *= k;
  }
  const float w = std::max(size.x, 0.0001f), h = std::max(size.y, 0.0001f);
  // Cut lines across the rect, paired index by index with the texture cuts in `us` and `vs`. A
  // 32-pixel sprite with borders of 12, drawn 100 wide at scale 1, has xs 0, 0.12, 0.88, 1 and us
  // 0, 0.375, 0.625, 1.
  const float xs[4] = {0, left / w, 1 - right / w, 1};
  const float ys[4] = {0, bottom / h, 1 - top / h, 1};
  const Rect uv = UvRect(&sprite);
  const float sw = std::max(sprite.rect.width, 1.0f), sh = std::max(sprite.rect.height, 1.0f);
  const float us[4] = {0, sprite.border.x / sw, 1 - sprite.border.z / sw, 1};
  const float vs[4] = {0, sprite.border.y / sh, 1 - sprite.border.w / sh, 1};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1 && !item.fillCenter) continue;
      // Cells without extent are skipped, as where a border is 0 or the borders use up the whole
      // rect.
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
      const Rect area = Rect::MinMaxRect(xs[col], ys[row], xs[col + 1], ys[row + 1]);
      const Vector2 uv0 = UvAt(uv, us[col], vs[row]), uv1 = UvAt(uv, us[col + 1], vs[row + 1]);
      AddQuad(out, space, area, Rect::MinMaxRect(uv0.x, uv0.y, uv1.x, uv1.y));
    }
  }
}

void BuildTiled(const UiDrawItem& item, const Sprite& sprite, std::vector<SpriteVertex>& out) {
  const ItemSpace space(item);
  const Vector2 size = UiGeometry::LocalSize(item);
  const float ppu = SpritePixelsPerUnit(item, sprite);
  const float tileW = sprite.rect.width / ppu, tileH = sprite.rect.height / ppu;
  // Tile and rect sizes are divisors below, so nothing is drawn when one of them is not positive.
  if (size.x <= 0 || size.y <= 0 || tileW <= 0 || tileH <= 0) return;
  const int cols = static_cast<int>(std::ceil(size.x / tileW)), rows = static_cast<int>(std::ceil(size.y / tileH));
  if (static_cast<long>(cols) * rows > c_maxTiles) {
    // Too many tiles: the sprite is stretched once over the whole rect instead.
    AddQuad(out, space, Rect(0, 0, 1, 1), UvRect(&sprite));
    return;
  }
  const Rect uv = UvRect(&sprite);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      // The last row and column show only the part of a tile that fits.
      const float x0 = c * tileW, y0 = r * tileH;
      // A width of 100 with tiles of 32 needs 4 columns; the last runs from 96 to 100 and shows
      // 4/32 = 0.125 of the sprite's width.
      const float x1 = std::min(x0 + tileW, size.x), y1 = std::min(y0 + tileH, size.y);
      const Vector2 uv1 = UvAt(uv, (x1 - x0) / tileW, (y1 - y0) / tileH);
      AddQuad(out, space, Rect::MinMaxRect(x0 / size.x, y0 / size.y, x1 / size.x, y1 / size.y),
              Rect::MinMaxRect(uv.x, uv.y, uv1.x, uv1.y));
    }
  }
}

// Where a ray from centre at angle (radians) leaves the unit square.
Vector2 SquareExit(const Vector2& centre, float angle) {
  // The nearest edge ahead of the ray wins: from the middle at 45 degrees both edges give t of
  // about 0.707, the corner (1, 1). Components close to zero are ignored, because straight up from
  // the corner (0, 0) the cosine can come out a hair below zero, and the left edge would then give
  // t = 0 and collapse the pie.
  const float dx = std::cos(angle), dy = std::sin(angle);
  float t = 1e9f;
  if (dx > 1e-6f) t = std::min(t, (1 - centre.x) / dx);
  if (dx < -1e-6f) t = std::min(t, -centre.x / dx);
  if (dy > 1e-6f) t = std::min(t, (1 - centre.y) / dy);
  if (dy < -1e-6f) t = std::min(t, -centre.y / dy);
  return {centre.x + dx * t, centre.y + dy * t};
}

// The pie of the unit square from `from` to `to` degrees round `centre`, as a fan.
void AddPie(std::vector<SpriteVertex>& out, const ItemSpace& space, const Rect& area, const Rect& uv,
            const Vector2& centre, float from, float to) {
  // Collects the start, each corner direction strictly inside the sweep, and the end. From 0 to 90
  // degrees round the middle the corner at 45 is added, making two triangles that meet at (1, 1).
  std::vector<float> angles = {from};
  const float low = std::min(from, to), high = std::max(from, to);
  // The square's corners are where its boundary bends; elsewhere straight edges join the exits.
  for (const Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
    const float base = std::atan2(corner.y - centre.y, corner.x - centre.x) * Mathf::Rad2Deg;
    // Corner angles repeat every turn. Starting two turns back puts the first candidate at -540 or
    // below, lower than a clockwise circle from -90 can reach (-450).
    for (float a = base - 720.0f; a <= high; a += 360.0f) {
      if (a > low && a < high) angles.push_back(a);
    }
  }
  angles.push_back(to);
  std::sort(angles.begin(), angles.end());
  // Restores the direction of travel after sorting, so the fan runs from `from` to `to` and its
  // winding follows the sweep.
  if (from > to) std::reverse(angles.begin(), angles.end());
  auto point = [&](const Vector2& p) {
    const Vector2 local(area.x + area.width * p.x, area.y + area.height * p.y);
    return space.Vertex(local.x, local.y, UvAt(uv, p.x, p.y));
  };
  const SpriteVertex hub = point(centre);
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    // A start or end that nearly coincides with a corner would add a triangle without area.
    if (std::fabs(angles[i + 1] - angles[i]) < 1e-4f) continue;
    out.insert(out.end(), {hub, point(SquareExit(centre, angles[i] * Mathf::Deg2Rad)),
                           point(SquareExit(centre, angles[i + 1] * Mathf::Deg2Rad))});
  }
}

void BuildFilled(const UiDrawItem& item, const Sprite* sprite, std::vector<SpriteVertex>& out) {
  const ItemSpace space(item);
  const Rect area = PreservedArea(item, sprite);
  const Rect uv = UvRect(sprite);
  const float amount = Mathf::Clamp01(item.fillAmount);
  if (amount <= 0.0f) return;
  // Cuts the same fractions out of the area and the texture, so a partial fill crops the picture
  // instead of squeezing it: 0.25 from the left shows the left quarter of the sprite in the left
  // quarter of the area.
  auto sub = [&](float u0, float v0, float u1, float v1) {
    AddQuad(out, space,
            Rect::MinMaxRect(area.x + area.width * u0, area.y + area.height * v0, area.x + area.width * u1,
                             area.y + area.height * v1),
            Rect::MinMaxRect(UvAt(uv, u0, v0).x, UvAt(uv, u0, v0).y, UvAt(uv, u1, v1).x, UvAt(uv, u1, v1).y));
  };
  switch (item.fillMethod) {
    case FillMethod::Horizontal:
      // An origin other than Right fills from the left; likewise the vertical case fills from the
      // bottom unless the origin is Top.
      if (item.fillOrigin == static_cast<int>(OriginHorizontal::Right)) sub(1 - amount, 0, 1, 1);
      else sub(0, 0, amount, 1);
      return;
    case FillMethod::Vertical:
      if (item.fillOrigin == static_cast<int>(OriginVertical::Top)) sub(0, 1 - amount, 1, 1);
      else sub(0, 0, 1, amount);
      return;
    default:
      break;
  }
  // A complete radial fill is the plain quad, whatever its origin or direction.
  if (amount >= 1.0f) {
    sub(0, 0, 1, 1);
    return;
  }
  // Radial fills: a centre, the angle where the empty image starts filling, and the span it sweeps.
  Vector2 centre(0.5f, 0.5f);
  float base = 0.0f, span = 360.0f;
  // Keeps the index inside the four-entry tables below for whatever value the item carries.
  const int origin = item.fillOrigin & 3;
  if (item.fillMethod == FillMethod::Radial90) {
    static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // The lowest angle of the quarter turn that lies inside the square, seen from each corner:
    // from (0, 1) it runs from -90 to 0, from (1, 1) from 180 to 270.
    static const float bases[4] = {0.0f, -90.0f, 180.0f, 90.0f};
    centre = corners[origin];
    base = bases[origin];
    span = 90.0f;
  } else if (item.fillMethod == FillMethod::Radial180) {
    static const Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    // The same for the half turn seen from the middle of each edge: from (0, 0.5) it runs from -90
    // to 90.
    static const float bases[4] = {0.0f, -90.0f, 180.0f, 90.0f};
    centre = edges[origin];
    base = bases[origin];
    span = 180.0f;
  } else {
    // A full turn starts at the bottom, right, top or left in that order, since angles grow
    // counterclockwise from the right.
    static const float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    base = starts[origin];
  }
  const float sweep = span * amount;
  if (span >= 360.0f) {
    // A full turn begins at the same angle in both directions, so the span is not added for the
    // clockwise case.
    AddPie(out, space, area, uv, centre, base, item.fillClockwise ? base - sweep : base + sweep);
  } else if (item.fillClockwise) {
    // Clockwise fills start at the far end of the span. Half of a quarter turn at the corner (0,
    // 0) goes from 90 down to 45, while counterclockwise it goes from 0 up to 45.
    AddPie(out, space, area, uv, centre, base + span, base + span - sweep);
  } else {
    AddPie(out, space, area, uv, centre, base, base + sweep);
  }
}

}  // namespace

Vector2 UiGeometry::LocalSize(const UiDrawItem& item) {
  // Without a graphic, canvas units and the unit square coincide.
  if (!item.graphic) return Vector2(1, 1);
  return item.graphic->GetRectTransform().GetRect().Size();
}

void UiGeometry::BuildImage(const UiDrawItem& item, const Sprite* sprite, std::vector<UiTriangles>& out) {
  UiTriangles triangles;
  triangles.texture = sprite ? sprite->texture : nullptr;
  switch (item.imageType) {
    case ImageType::Sliced:
      // Without a border there is nothing to slice, and the sprite is stretched as one quad.
      if (sprite && sprite->HasBorder()) {
        BuildSliced(item, *sprite, triangles.vertices);
        break;
      }
      AddQuad(triangles.vertices, ItemSpace(item), Rect(0, 0, 1, 1), UvRect(sprite));
      break;
    case ImageType::Tiled:
      if (sprite) {
        BuildTiled(item, *sprite, triangles.vertices);
        break;
      }
      AddQuad(triangles.vertices, ItemSpace(item), Rect(0, 0, 1, 1), UvRect(sprite));
      break;
    case ImageType::Filled:
      BuildFilled(item, sprite, triangles.vertices);
      break;
    case ImageType::Simple:
      AddQuad(triangles.vertices, ItemSpace(item), PreservedArea(item, sprite), UvRect(sprite));
      break;
  }
  // An image that produced nothing, such as one with a fill amount of 0, adds no entry.
  if (!triangles.vertices.empty()) out.push_back(std::move(triangles));
}

void UiGeometry::BuildRect(const UiDrawItem& item, std::vector<UiTriangles>& out) {
  UiTriangles triangles;
  // The texture is left null, as it is for an image without a sprite.
  AddQuad(triangles.vertices, ItemSpace(item), Rect(0, 0, 1, 1), Rect(0, 0, 1, 1));
  out.push_back(std::move(triangles));
}

void UiGeometry::BuildText(const UiDrawItem& item, float pixelsPerUnit, std::vector<UiTriangles>& out) {
  const Vector2 size = LocalSize(item);
  // Glyph positions are divided by this size below.
  if (size.x <= 0 || size.y <= 0) return;
  TextLayoutSettings settings;
  settings.size = size;
  settings.alignment = item.alignment;
  settings.wrap = item.wrap;
  settings.truncate = item.truncate;
  settings.lineSpacing = item.lineSpacing;
  settings.baseSize = item.fontSize;
  settings.color = item.color;
  settings.pixelsPerUnit = pixelsPerUnit;
  const TextLayoutResult layout = TextLayout::Layout(item.runs, settings);
  const ItemSpace space(item);
  for (const PlacedGlyph& glyph : layout.glyphs) {
    // Inline sprites carry no font, so the sprite is tested first. Pages are looked up after the
    // layout, which has requested its glyphs from the fonts by then.
    const std::shared_ptr<Texture>& page = glyph.sprite ? glyph.sprite->texture : glyph.font->Pages()[glyph.page];
    // Only the last list is extended, which may be one the caller already had in `out`. Earlier
    // lists are not searched, so glyphs, a sprite and more glyphs of the first page make three
    // lists and keep their order.
    if (out.empty() || out.back().texture != page) out.push_back({page, {}});
    std::vector<SpriteVertex>& v = out.back().vertices;
    const Rect& q = glyph.quad;
    const Color32 color = glyph.color;
    auto vertex = [&](float x, float y, float s, float t) {
      SpriteVertex sv = space.Vertex(x / size.x, y / size.y, {s, t});
      // Replaces the item's colour, which the layout has already worked into the glyph's own.
      sv.color = color;
      return sv;
    };
    const SpriteVertex a = vertex(q.XMin(), q.YMin(), glyph.uv.XMin(), glyph.uv.YMin());
    const SpriteVertex b = vertex(q.XMin(), q.YMax(), glyph.uv.XMin(), glyph.uv.YMax());
    const SpriteVertex c = vertex(q.XMax(), q.YMax(), glyph.uv.XMax(), glyph.uv.YMax());
    const SpriteVertex d = vertex(q.XMax(), q.YMin(), glyph.uv.XMax(), glyph.uv.YMin());
    v.insert(v.end(), {a, b, c, a, c, d});
  }
}

}  // namespace engine
