#pragma once
// The UI of one engine: its enabled canvases, in draw order with their graphics, what lies under a screen
// point, the draw list the renderer reads, and the per-frame upkeep (screen-space canvases follow the
// screen and their scalers, layout groups place their children).
//
// Draw order: world-space canvases first, then screen-space ones; by sorting order (higher on top); ties
// by hierarchy order (scene, then sibling order; later on top). Inside a canvas: hierarchy order, depth
// first. A nested canvas draws with its parent unless it overrides sorting. Raycasts report the reverse.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UiDrawItem.h"

namespace engine {

class Canvas;
class Graphic;
class SceneObject;

class UiSystem : public EngineService {
 public:
  // Turns a screen point into the ray of the camera that sees a world-space canvas (the camera module
  // installs it); without one, world canvases take no pointers.
  using ScreenRayProvider = std::function<std::optional<Ray>(const Canvas& canvas, const Vector2& screenPoint)>;

  // A graphic with what the walk down its canvas learned about it, so queries need not walk back up.
  struct BatchEntry {
    Graphic* graphic = nullptr;
    Canvas* nearestCanvas = nullptr;  // the canvas whose raycaster decides whether it takes pointers
    bool canvasTakesPointers = false; // that canvas has an enabled raycaster
    Matrix4x4 localToWorld;
    float groupAlpha = 1.0f;          // canvas groups above, multiplied
    int maskDepth = 0;                // masks above it (its own not counted)
    bool hasClipRect = false;         // rect masks above it (or on it), intersected
    Rect clipRect;
    bool isMask = false;              // its object's mask masks by this graphic
    bool showMaskGraphic = true;
    bool isHole = false;              // its object carries a mask hole
    int holeIn = -1;                  // for a mask hole: the entry of the nearest graphic above it
  };
  // One canvas with its own draw order, and its graphics in draw order.
  struct Batch {
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    bool worldSpace = false;
    std::vector<BatchEntry> entries;
  };

  explicit UiSystem(Engine& engine);

  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  // Enabled canvases, in the order they were enabled.
  const std::vector<Canvas*>& Canvases() const { return m_canvases; }

  std::vector<Batch> CollectBatches() const;
  // Every graphic to draw, back to front.
  std::vector<UiDrawItem> DrawList() const;
  // Graphics under the point that take pointers, topmost first.
  std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint) const;
  // Whether RaycastAll(screenPoint) would find anything; it stops at the first hit and needs no draw order.
  bool IsPointOverUi(const Vector2& screenPoint) const;
  // The first of RaycastAll(screenPoint), or none.
  std::optional<RaycastResult> RaycastTopmost(const Vector2& screenPoint) const;

  void SetScreenRayProvider(ScreenRayProvider provider) { m_rayProvider = std::move(provider); }
  std::optional<Ray> ScreenPointToRay(const Canvas& canvas, const Vector2& screenPoint) const;

  // Scalers hand their factors to their canvases and screen-space roots take the screen's size.
  void RefreshScreenCanvases();
  // Every layout group and size fitter under every root canvas places its children.
  void RebuildLayouts();
  // Layout groups and size fitters report when they start and stop counting, so that frames without
  // any skip the walk over every canvas.
  static void CountLayoutController(bool enabled);

  void OnFrameStart() override;
  void OnEndOfFrame() override;

 private:
  // A canvas with a draw order of its own, with what sorts it.
  struct SortedCanvas {
    Canvas* canvas = nullptr;
    bool worldSpace = false;
    int order = 0;
  };
  // The canvas as the draw order sees it, or none when it is inactive or draws inside its parent's batch.
  static std::optional<SortedCanvas> OwnBatchCanvas(Canvas& canvas);
  // The active canvases that draw as batches of their own, in draw order.
  std::vector<SortedCanvas> CanvasesInDrawOrder() const;
  // Where a walk down a canvas starts: whether its object has an enabled raycaster, the matrix above it,
  // and whether the transforms' remembered matrices may stand in for the walk's own products.
  struct WalkStart {
    bool canvasTakesPointers = false;
    Matrix4x4 parentToWorld;
    bool transformsKnowTheirMatrices = false;
  };
  static WalkStart StartOfWalk(const Canvas& canvas);
  // The matrix part of StartOfWalk, for a walk that knows the raycaster answer another way.
  static void StartMatricesOfWalk(const Canvas& canvas, WalkStart& start);
  // Whether the identity product over a root's local pose gives back its remembered matrix bit for bit.
  static bool RootMatrixIsTheWalkedOne(const Transform& root);
  // StartMatricesOfWalk for the pointer walks, which ask it of the same canvases many times: a root
  // canvas's answer is kept (Canvas::RememberedWalkStart).
  void StartMatricesOfPointerWalk(const Canvas& canvas, WalkStart& start) const;
  // The canvas's batch with its order and space, before any entry.
  static Batch EmptyBatchOf(const SortedCanvas& canvas);
  // The canvas's graphics in draw order, with what the walk down to each learned.
  static Batch WalkBatch(const SortedCanvas& canvas);
  // The objects that carry an enabled raycaster, and every object on or above one. A canvas whose object
  // is not among the latter has no enabled raycaster on or below it, so nothing in its batch takes
  // pointers. Since nothing but a raycaster carries the raycaster role and every live raycaster is listed
  // (GraphicRaycaster::All), an object is among the former exactly when UiBehaviour::FindWithRole finds
  // an enabled raycaster on it.
  struct RaycasterObjects {
    std::vector<const SceneObject*> carrying;
    std::vector<const SceneObject*> onOrAbove;
  };
  static void FindRaycasterObjects(RaycasterObjects& objects);
  static bool MayTakePointers(const Canvas& canvas, const RaycasterObjects& raycasters);
  // Whether any graphic of WalkBatch(canvas) takes a pointer at the point, without listing the batch.
  // `scratch` is storage the walk may use (left as it was found).
  bool BatchTakesPointerAt(const SortedCanvas& canvas, const Vector2& screenPoint, const RaycasterObjects& raycasters,
                           std::vector<Graphic*>& scratch) const;

  std::vector<Canvas*> m_canvases;
  // Storage the "is anything under the point" query reuses, so that a query allocates nothing; a query
  // nested in another (from a graphic's hit test) finds it taken and uses its own.
  struct PointerQueryStorage {
    RaycasterObjects raycasters;
    std::vector<Graphic*> graphics;
  };
  mutable PointerQueryStorage m_pointerQueryStorage;
  ScreenRayProvider m_rayProvider;
  int m_enabledLayoutControllers = 0;  // enabled on active objects
};

}  // namespace engine
