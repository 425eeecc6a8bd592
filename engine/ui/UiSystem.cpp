#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <cstring>

#include "engine/core/ComponentCast.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MaskHole.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// Appends the object's hierarchy key to `keys`: scene order, then sibling indices from the root down.
// Sorting by it gives hierarchy order.
void AppendHierarchyKey(std::vector<int>& keys, const SceneObject& object) {
  const size_t start = keys.size();
  for (const SceneObject* o = &object; o; o = o->ParentObject()) keys.push_back(o->GetTransform().GetSiblingIndex());
  keys.push_back(static_cast<int>(Engine::Current().LoadedSceneIndex(object.GetScene())));
  std::reverse(keys.begin() + static_cast<std::ptrdiff_t>(start), keys.end());
}

// What a walk down a canvas carries from parents to children.
struct WalkContext {
  Canvas* nearestCanvas = nullptr;
  bool canvasTakesPointers = false;
  Matrix4x4 parentToWorld;
  float groupAlpha = 1.0f;
  int maskDepth = 0;
  bool hasClipRect = false;
  Rect clipRect;
  int nearestGraphicEntry = -1;
  // The transforms' remembered world matrices are the very products the walk would compute (parent's
  // world times the local pose), so the walk may read them instead of multiplying again.
  bool transformsKnowTheirMatrices = false;
};

Rect Intersect(const Rect& a, const Rect& b) {
  return Rect::MinMaxRect(std::max(a.XMin(), b.XMin()), std::max(a.YMin(), b.YMin()), std::min(a.XMax(), b.XMax()),
                          std::min(a.YMax(), b.YMax()));
}

Rect BoxOf(const Matrix4x4& toWorld, const Rect& local) {
  const Vector3 corners[4] = {{local.XMin(), local.YMin(), 0}, {local.XMin(), local.YMax(), 0},
                              {local.XMax(), local.YMax(), 0}, {local.XMax(), local.YMin(), 0}};
  Vector2 min(Mathf::Infinity, Mathf::Infinity);
  Vector2 max(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
  for (const Vector3& c : corners) {
    const Vector3 p = toWorld.MultiplyPoint3x4(c);
    min = Vector2::Min(min, Vector2(p.x, p.y));
    max = Vector2::Max(max, Vector2(p.x, p.y));
  }
  return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

void CollectEntries(UiSystem::Batch& batch, const SceneObject& object, WalkContext context) {
  if (!object.ActiveInHierarchy()) return;
  const Transform& transform = object.GetTransform();
  const Matrix4x4 toWorld =
      context.transformsKnowTheirMatrices
          ? transform.LocalToWorldMatrix()
          : context.parentToWorld * Matrix4x4::TRS(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
  const RectTransform* rect = RectTransform::Of(&transform);
  const Mask* ownMask = nullptr;
  bool hole = false;
  // The object's graphics go in first; what the other components say is filled in after the loop.
  const size_t firstEntry = batch.entries.size();
  for (Component* c : object.Components()) {
    UiBehaviour* ui = UiBehaviour::From(c);
    if (!ui || !ui->Enabled()) continue;
    const uint32_t roles = ui->UiRoles();
    if (roles & c_uiRoleGraphic) {
      batch.entries.emplace_back().graphic = static_cast<Graphic*>(ui);
    } else if (roles & c_uiRoleCanvas) {
      auto* canvas = static_cast<Canvas*>(ui);
      if (canvas != batch.canvas && canvas->HasOwnSortOrder()) {
        batch.entries.resize(firstEntry);  // it draws as a batch of its own
        return;
      }
      // On the batch's own canvas object the walk already knows whether a raycaster is there: nothing
      // in the walk adds, removes or switches components.
      if (canvas != batch.canvas) {
        context.canvasTakesPointers = UiBehaviour::FindWithRole(object, c_uiRoleRaycaster) != nullptr;
      }
      context.nearestCanvas = canvas;
    } else if (roles & c_uiRoleCanvasGroup) {
      auto* group = static_cast<CanvasGroup*>(ui);
      context.groupAlpha = group->IgnoreParentGroups() ? group->Alpha() : context.groupAlpha * group->Alpha();
    } else if (roles & c_uiRoleMask) {
      if (static_cast<Mask*>(ui)->MaskEnabled()) ownMask = static_cast<Mask*>(ui);
    } else if ((roles & c_uiRoleRectMask) && rect) {
      const Rect box = BoxOf(toWorld, rect->GetRect());
      context.clipRect = context.hasClipRect ? Intersect(context.clipRect, box) : box;
      context.hasClipRect = true;
    } else if (roles & c_uiRoleMaskHole) {
      hole = true;
    }
  }
  for (size_t i = firstEntry; i < batch.entries.size(); ++i) {
    UiSystem::BatchEntry& entry = batch.entries[i];
    entry.nearestCanvas = context.nearestCanvas;
    entry.canvasTakesPointers = context.canvasTakesPointers;
    entry.localToWorld = toWorld;
    entry.groupAlpha = context.groupAlpha;
    entry.maskDepth = context.maskDepth;
    entry.hasClipRect = context.hasClipRect;
    entry.clipRect = context.clipRect;
    entry.isMask = ownMask && ownMask->MaskGraphic() == entry.graphic;
    entry.showMaskGraphic = ownMask ? ownMask->ShowMaskGraphic() : true;
    entry.isHole = hole;
    entry.holeIn = hole ? context.nearestGraphicEntry : -1;
  }
  if (batch.entries.size() > firstEntry) context.nearestGraphicEntry = static_cast<int>(batch.entries.size()) - 1;
  if (ownMask) ++context.maskDepth;
  context.parentToWorld = toWorld;
  for (Transform* child : transform.Children()) CollectEntries(batch, child->GetSceneObject(), context);
}

// Whether the point lands inside the graphic's rect: a division when the rect lies flat and unrotated on
// a screen-space canvas (the usual case), the full plane intersection otherwise.
bool HitsRect(const Graphic& graphic, const Matrix4x4& m, const Vector2& point, bool screenSpace) {
  const Rect& local = graphic.GetRectTransform().GetRect();
  const bool flat = m.m[1] == 0.0f && m.m[2] == 0.0f && m.m[4] == 0.0f && m.m[6] == 0.0f;
  if (screenSpace && flat && m.m[0] != 0.0f && m.m[5] != 0.0f) {
    const Vector2 p((point.x - m.m[12]) / m.m[0], (point.y - m.m[13]) / m.m[5]);
    return local.Contains(p);
  }
  return graphic.ContainsScreenPoint(point);
}

// Masks, rect masks and canvas groups between the graphic and its sorting canvas.
bool PassesRaycastFilters(const Graphic& graphic, const Vector2& point, const SceneObject& stopAt) {
  bool groupsDone = false;
  for (const SceneObject* o = &graphic.GetSceneObject(); o; o = o->ParentObject()) {
    bool ignoreParentGroups = false;
    for (Component* c : o->Components()) {
      UiBehaviour* ui = UiBehaviour::From(c);
      if (!ui || !ui->Enabled()) continue;
      const uint32_t roles = ui->UiRoles();
      if ((roles & c_uiRoleCanvasGroup) && !groupsDone) {
        const auto* group = static_cast<CanvasGroup*>(ui);
        if (!group->BlocksRaycasts()) return false;
        ignoreParentGroups = ignoreParentGroups || group->IgnoreParentGroups();
      } else if ((roles & c_uiRoleMask) && static_cast<Mask*>(ui)->MaskEnabled()) {
        if (!RectTransformUtility::RectangleContainsScreenPoint(ui->GetRectTransform(), point)) return false;
      } else if ((roles & c_uiRoleRectMask) && ui->IsActiveAndEnabled()) {
        if (!RectTransformUtility::RectangleContainsScreenPoint(ui->GetRectTransform(), point)) return false;
      }
    }
    if (ignoreParentGroups) groupsDone = true;
    if (o == &stopAt) break;
  }
  return true;
}

// The checks of whether a graphic takes pointers that need neither its place nor the point.
bool GraphicMayTakePointers(const Graphic& graphic, bool canvasTakesPointers) {
  return graphic.RaycastTarget() && graphic.IsActiveAndEnabled() && canvasTakesPointers;
}

// Whether a graphic that may take pointers, placed by `localToWorld`, is hit at the point inside its rect
// and through the masks and groups above it.
bool TakesPointerThere(const Graphic& graphic, const Matrix4x4& localToWorld, const UiSystem::Batch& batch,
                       const Vector2& point) {
  if (!HitsRect(graphic, localToWorld, point, !batch.worldSpace)) return false;
  return PassesRaycastFilters(graphic, point, batch.canvas->GetSceneObject());
}

// Whether the entry's graphic takes a pointer at the point: a raycast target under an enabled raycaster,
// hit inside its rect and through the masks and groups above it.
bool TakesPointerAt(const UiSystem::BatchEntry& entry, const UiSystem::Batch& batch, const Vector2& point) {
  return GraphicMayTakePointers(*entry.graphic, entry.canvasTakesPointers) &&
         TakesPointerThere(*entry.graphic, entry.localToWorld, batch, point);
}

bool Contains(const std::vector<const SceneObject*>& objects, const SceneObject& object) {
  return std::find(objects.begin(), objects.end(), &object) != objects.end();
}

// What the walk behind the "is anything under the point" question carries from parents to children: only
// what decides whether a graphic takes a pointer.
struct PointerWalkContext {
  bool canvasTakesPointers = false;
  bool transformsKnowTheirMatrices = false;
  const Matrix4x4* parentToWorld = nullptr;  // read only while the transforms do not know their matrices
};

struct PointerQuery {
  const UiSystem::Batch& batch;  // the canvas and its space; no entries
  Vector2 point;
  // The objects that carry an enabled raycaster (UiSystem::RaycasterObjects).
  const std::vector<const SceneObject*>& objectsWithRaycasters;
  std::vector<Graphic*>& objectGraphics;  // scratch: the graphics of the object being looked at
};

// Whether a graphic on or below the object takes the pointer. It looks at exactly the graphics the batch
// walk (CollectEntries) would list, each with the raycaster answer and the matrix that walk would give
// it, and tests them as TakesPointerAt does, so it answers whether any of the batch's entries takes the
// pointer. Nothing is changed on the way (every graphic it looks at is awake on an active object, so
// asking for its rect adds nothing), which is why it may stop at the first hit.
bool AnyTakesPointerBelow(const PointerQuery& query, const SceneObject& object, PointerWalkContext context) {
  if (!object.ActiveInHierarchy()) return false;
  const Transform& transform = object.GetTransform();
  std::optional<Matrix4x4> product;  // made only while the transforms do not know their matrices
  if (!context.transformsKnowTheirMatrices) {
    product.emplace(*context.parentToWorld *
                    Matrix4x4::TRS(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()));
    context.parentToWorld = &*product;
  }
  // As in the batch walk, the object's graphics count only once its other components are known: a nested
  // canvas with an order of its own takes them into its own batch.
  std::vector<Graphic*>& graphics = query.objectGraphics;
  const size_t first = graphics.size();
  for (Component* c : object.Components()) {
    // The object's own transform is the one component UiBehaviour::From turns away without its cast; the
    // cast of any other is what From gives.
    if (c == &transform) continue;
    UiBehaviour* ui = ComponentCast<UiBehaviour>(c);
    if (!ui || !ui->Enabled()) continue;
    const uint32_t roles = ui->UiRoles();
    if (roles & c_uiRoleGraphic) {
      graphics.push_back(static_cast<Graphic*>(ui));
    } else if (roles & c_uiRoleCanvas) {
      auto* canvas = static_cast<Canvas*>(ui);
      if (canvas == query.batch.canvas) continue;
      if (canvas->HasOwnSortOrder()) {
        graphics.resize(first);
        return false;
      }
      context.canvasTakesPointers = Contains(query.objectsWithRaycasters, object);
    }
  }
  bool hit = false;
  for (size_t i = first; i < graphics.size() && !hit; ++i) {
    const Graphic& graphic = *graphics[i];
    if (!GraphicMayTakePointers(graphic, context.canvasTakesPointers)) continue;
    hit = TakesPointerThere(graphic, product ? *product : transform.LocalToWorldMatrix(), query.batch, query.point);
  }
  graphics.resize(first);
  if (hit) return true;
  for (Transform* child : transform.Children()) {
    const SceneObject& childObject = child->GetSceneObject();
    // An inactive child has nothing the batch walk would list, and is not walked.
    if (childObject.ActiveInHierarchy() && AnyTakesPointerBelow(query, childObject, context)) return true;
  }
  return false;
}

}  // namespace

UiSystem::UiSystem(Engine& engine) : EngineService(engine) {
  // Input must be sampled before the UI routes it, and services run in creation order.
  engine.GetService<InputSystem>();
}

void UiSystem::Register(Canvas& canvas) {
  if (std::find(m_canvases.begin(), m_canvases.end(), &canvas) == m_canvases.end()) m_canvases.push_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) {
  m_canvases.erase(std::remove(m_canvases.begin(), m_canvases.end(), &canvas), m_canvases.end());
}

std::optional<UiSystem::SortedCanvas> UiSystem::OwnBatchCanvas(Canvas& canvas) {
  if (!canvas.IsActiveAndEnabled()) return std::nullopt;
  // One look up the hierarchy answers both HasOwnSortOrder() (a root is one without a parent canvas) and
  // IsScreenSpace() (a nested canvas draws the way its parent does).
  const Canvas* parent = canvas.ParentCanvas();
  if (parent && !canvas.OverrideSorting()) return std::nullopt;
  const RenderMode mode = parent ? parent->EffectiveRenderMode() : canvas.GetRenderMode();
  return SortedCanvas{&canvas, mode == RenderMode::WorldSpace, canvas.SortingOrder()};
}

std::vector<UiSystem::SortedCanvas> UiSystem::CanvasesInDrawOrder() const {
  // The hierarchy keys share one buffer, so sorting allocates nothing per canvas.
  struct Sortable {
    SortedCanvas canvas;
    size_t keyBegin;
    size_t keyEnd;
  };
  std::vector<Sortable> sortable;
  sortable.reserve(m_canvases.size());
  for (Canvas* canvas : m_canvases) {
    if (const std::optional<SortedCanvas> own = OwnBatchCanvas(*canvas)) sortable.push_back({*own, 0, 0});
  }
  // The sort reads a hierarchy key only to order two canvases of the same space and sorting order, so a
  // canvas that shares them with no other needs none.
  std::vector<int> keys;
  keys.reserve(sortable.size() * 8);
  for (Sortable& s : sortable) {
    const bool tied = std::any_of(sortable.begin(), sortable.end(), [&s](const Sortable& other) {
      return &other != &s && other.canvas.worldSpace == s.canvas.worldSpace && other.canvas.order == s.canvas.order;
    });
    if (!tied) continue;
    s.keyBegin = keys.size();
    AppendHierarchyKey(keys, s.canvas.canvas->GetSceneObject());
    s.keyEnd = keys.size();
  }
  const auto keyOf = [&keys](const Sortable& s) {
    return std::make_pair(keys.begin() + static_cast<std::ptrdiff_t>(s.keyBegin),
                          keys.begin() + static_cast<std::ptrdiff_t>(s.keyEnd));
  };
  std::sort(sortable.begin(), sortable.end(), [&keyOf](const Sortable& a, const Sortable& b) {
    if (a.canvas.worldSpace != b.canvas.worldSpace) return a.canvas.worldSpace;
    if (a.canvas.order != b.canvas.order) return a.canvas.order < b.canvas.order;
    const auto [aBegin, aEnd] = keyOf(a);
    const auto [bBegin, bEnd] = keyOf(b);
    return std::lexicographical_compare(aBegin, aEnd, bBegin, bEnd);
  });
  std::vector<SortedCanvas> canvases;
  canvases.reserve(sortable.size());
  for (const Sortable& s : sortable) canvases.push_back(s.canvas);
  return canvases;
}

UiSystem::WalkStart UiSystem::StartOfWalk(const Canvas& canvas) {
  WalkStart start;
  start.canvasTakesPointers = UiBehaviour::FindWithRole(canvas.GetSceneObject(), c_uiRoleRaycaster) != nullptr;
  StartMatricesOfWalk(canvas, start);
  return start;
}

void UiSystem::StartMatricesOfWalk(const Canvas& canvas, WalkStart& start) {
  const Transform& transform = canvas.GetTransform();
  if (const Transform* parent = transform.Parent()) {
    start.parentToWorld = parent->LocalToWorldMatrix();
    start.transformsKnowTheirMatrices = true;
  } else {
    start.transformsKnowTheirMatrices = RootMatrixIsTheWalkedOne(transform);
  }
}

bool UiSystem::RootMatrixIsTheWalkedOne(const Transform& root) {
  // A root's remembered matrix is its local pose alone, which the identity product gives back bit for bit
  // unless a signed zero or a non-finite entry is in play: then the walk multiplies as it always did.
  const Matrix4x4 walked =
      Matrix4x4::Identity() * Matrix4x4::TRS(root.LocalPosition(), root.LocalRotation(), root.LocalScale());
  const Matrix4x4 remembered = root.LocalToWorldMatrix();
  return std::memcmp(walked.m, remembered.m, sizeof walked.m) == 0;
}

void UiSystem::StartMatricesOfPointerWalk(const Canvas& canvas, WalkStart& start) const {
  const Transform& transform = canvas.GetTransform();
  if (transform.Parent()) {
    StartMatricesOfWalk(canvas, start);
    return;
  }
  Canvas::RememberedWalkStart& remembered = canvas.m_rememberedWalkStart;
  const uint64_t componentsAdded = GetEngine().ComponentsAdded();
  const uint64_t poseVersion = transform.PoseVersion();
  if (!remembered.known || remembered.componentsAdded != componentsAdded || remembered.poseVersion != poseVersion) {
    remembered = {true, componentsAdded, poseVersion, RootMatrixIsTheWalkedOne(transform)};
  }
  start.transformsKnowTheirMatrices = remembered.transformsKnowTheirMatrices;
}

UiSystem::Batch UiSystem::EmptyBatchOf(const SortedCanvas& s) {
  Batch batch;
  batch.canvas = s.canvas;
  batch.sortingOrder = s.order;
  batch.worldSpace = s.worldSpace;
  return batch;
}

UiSystem::Batch UiSystem::WalkBatch(const SortedCanvas& s) {
  Batch batch = EmptyBatchOf(s);
  const WalkStart start = StartOfWalk(*s.canvas);
  WalkContext context;
  context.nearestCanvas = s.canvas;
  context.canvasTakesPointers = start.canvasTakesPointers;
  context.parentToWorld = start.parentToWorld;
  context.transformsKnowTheirMatrices = start.transformsKnowTheirMatrices;
  const SceneObject& object = s.canvas->GetSceneObject();
  if (const Transform* parent = object.GetTransform().Parent()) {
    context.groupAlpha = CanvasGroup::CombinedAlpha(parent->GetSceneObject());
  }
  CollectEntries(batch, object, context);
  return batch;
}

bool UiSystem::BatchTakesPointerAt(const SortedCanvas& s, const Vector2& screenPoint,
                                   const RaycasterObjects& raycasters, std::vector<Graphic*>& scratch) const {
  const Batch batch = EmptyBatchOf(s);
  WalkStart start;
  start.canvasTakesPointers = Contains(raycasters.carrying, s.canvas->GetSceneObject());
  StartMatricesOfPointerWalk(*s.canvas, start);
  PointerWalkContext context;
  context.canvasTakesPointers = start.canvasTakesPointers;
  context.parentToWorld = &start.parentToWorld;
  context.transformsKnowTheirMatrices = start.transformsKnowTheirMatrices;
  return AnyTakesPointerBelow(PointerQuery{batch, screenPoint, raycasters.carrying, scratch}, s.canvas->GetSceneObject(),
                              context);
}

std::vector<UiSystem::Batch> UiSystem::CollectBatches() const {
  std::vector<Batch> batches;
  for (const SortedCanvas& s : CanvasesInDrawOrder()) batches.push_back(WalkBatch(s));
  return batches;
}

void UiSystem::FindRaycasterObjects(RaycasterObjects& objects) {
  objects.carrying.clear();
  objects.onOrAbove.clear();
  for (const GraphicRaycaster* raycaster : GraphicRaycaster::All()) {
    if (!raycaster->HasSceneObject() || !raycaster->Enabled()) continue;
    objects.carrying.push_back(&raycaster->GetSceneObject());
    for (const SceneObject* o = &raycaster->GetSceneObject(); o; o = o->ParentObject()) objects.onOrAbove.push_back(o);
  }
}

bool UiSystem::MayTakePointers(const Canvas& canvas, const RaycasterObjects& raycasters) {
  return Contains(raycasters.onOrAbove, canvas.GetSceneObject());
}

std::vector<UiDrawItem> UiSystem::DrawList() const {
  std::vector<UiDrawItem> items;
  const std::vector<Batch> batches = CollectBatches();
  for (size_t b = 0; b < batches.size(); ++b) {
    const Batch& batch = batches[b];
    const int firstItem = static_cast<int>(items.size());
    for (size_t d = 0; d < batch.entries.size(); ++d) {
      const BatchEntry& entry = batch.entries[d];
      const Graphic& graphic = *entry.graphic;
      const SceneObject& object = graphic.GetSceneObject();
      UiDrawItem item;
      item.graphic = &graphic;
      item.canvas = batch.canvas;
      item.sortingOrder = batch.sortingOrder;
      item.batch = static_cast<int>(b);
      item.depth = static_cast<int>(d);
      item.siblingIndex = object.GetTransform().GetSiblingIndex();
      item.worldSpace = batch.worldSpace;
      const Rect& local = graphic.GetRectTransform().GetRect();
      const Vector3 corners[4] = {{local.XMin(), local.YMin(), 0}, {local.XMin(), local.YMax(), 0},
                                  {local.XMax(), local.YMax(), 0}, {local.XMax(), local.YMin(), 0}};
      for (int i = 0; i < 4; ++i) item.worldCorners[i] = entry.localToWorld.MultiplyPoint3x4(corners[i]);
      item.screenRect = BoxOf(entry.localToWorld, local);
      item.color = graphic.GetColor() * graphic.RendererColor();
      item.color.a *= entry.groupAlpha;
      item.maskDepth = entry.maskDepth;
      item.isMask = entry.isMask;
      item.showMaskGraphic = entry.showMaskGraphic;
      item.hasClipRect = entry.hasClipRect;
      item.clipRect = entry.clipRect;
      item.isHole = entry.isHole;
      item.holeIn = entry.holeIn >= 0 ? firstItem + entry.holeIn : -1;
      graphic.DescribeForDrawing(item);
      items.push_back(std::move(item));
    }
  }
  return items;
}

std::vector<RaycastResult> UiSystem::RaycastAll(const Vector2& screenPoint) const {
  std::vector<RaycastResult> results;
  const std::vector<SortedCanvas> canvases = CanvasesInDrawOrder();
  // Nothing a query does enables, disables or moves a raycaster, so the list holds for the whole query.
  RaycasterObjects raycasters;
  FindRaycasterObjects(raycasters);
  for (size_t b = canvases.size(); b-- > 0;) {
    // A graphic takes pointers only through an enabled raycaster on its canvas's object, which lies on or
    // under the batch's canvas: without one there, no entry of the batch could be hit, so it is not walked.
    if (!MayTakePointers(*canvases[b].canvas, raycasters)) continue;
    const Batch batch = WalkBatch(canvases[b]);
    for (size_t d = batch.entries.size(); d-- > 0;) {
      const BatchEntry& entry = batch.entries[d];
      if (!TakesPointerAt(entry, batch, screenPoint)) continue;
      Graphic& graphic = *entry.graphic;
      RaycastResult r;
      r.object = &graphic.GetSceneObject();
      r.graphic = &graphic;
      r.canvas = batch.canvas;
      r.sortingOrder = batch.sortingOrder;
      r.batch = static_cast<int>(b);
      r.depth = static_cast<int>(d);
      r.screenPosition = screenPoint;
      results.push_back(r);
    }
  }
  return results;
}

bool UiSystem::IsPointOverUi(const Vector2& screenPoint) const {
  // The draw order only orders the hits; whether there is one does not depend on it. Nothing a query
  // looks at is changed by it, so stopping at the first hit gives the same answer.
  PointerQueryStorage storage = std::move(m_pointerQueryStorage);
  FindRaycasterObjects(storage.raycasters);
  storage.graphics.clear();
  bool hit = false;
  // By index rather than by iterator: no walk enables or disables a canvas, and if one ever did, the loop
  // would still be valid.
  for (size_t i = 0; i < m_canvases.size() && !hit; ++i) {
    Canvas* canvas = m_canvases[i];
    if (!MayTakePointers(*canvas, storage.raycasters)) continue;
    const std::optional<SortedCanvas> own = OwnBatchCanvas(*canvas);
    if (!own) continue;
    hit = BatchTakesPointerAt(*own, screenPoint, storage.raycasters, storage.graphics);
  }
  m_pointerQueryStorage = std::move(storage);
  return hit;
}

std::optional<RaycastResult> UiSystem::RaycastTopmost(const Vector2& screenPoint) const {
  // Most pointers are over no UI at all, and that answer needs neither the draw order nor a list of hits.
  if (!IsPointOverUi(screenPoint)) return std::nullopt;
  return RaycastAll(screenPoint).front();
}

std::optional<Ray> UiSystem::ScreenPointToRay(const Canvas& canvas, const Vector2& screenPoint) const {
  if (!m_rayProvider) return std::nullopt;
  return m_rayProvider(canvas, screenPoint);
}

void UiSystem::RefreshScreenCanvases() {
  // The upkeep may enable or disable canvases, so it walks a copy of the list: on the stack when it fits
  // (a handful of canvases, twice a frame), on the heap otherwise.
  constexpr size_t c_inPlace = 16;
  const size_t count = m_canvases.size();
  if (count <= c_inPlace) {
    std::array<Canvas*, c_inPlace> copy;
    std::copy(m_canvases.begin(), m_canvases.end(), copy.begin());
    Canvas::FollowScreenEach(std::span<Canvas* const>(copy.data(), count));
  } else {
    const std::vector<Canvas*> copy = m_canvases;
    Canvas::FollowScreenEach(copy);
  }
}

void UiSystem::CountLayoutController(bool enabled) {
  if (enabled) {
    ++Engine::Current().GetService<UiSystem>().m_enabledLayoutControllers;
  } else if (UiSystem* ui = Engine::Current().FindService<UiSystem>()) {
    --ui->m_enabledLayoutControllers;
  }
}

void UiSystem::RebuildLayouts() {
  if (m_enabledLayoutControllers <= 0) return;
  const std::vector<Canvas*> canvases = m_canvases;
  for (Canvas* canvas : canvases) {
    if (!canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) continue;
    LayoutRebuilder::ForceRebuildLayoutImmediate(canvas->GetRectTransform());
  }
}

void UiSystem::OnFrameStart() {
  RefreshScreenCanvases();
  RebuildLayouts();
}

void UiSystem::OnEndOfFrame() {
  RefreshScreenCanvases();
  RebuildLayouts();
}

}  // namespace engine
