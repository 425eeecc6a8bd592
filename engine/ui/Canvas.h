#pragma once
// The root of a UI: a screen overlay (its rect is the screen, in pixels divided by the scale factor) or a
// rectangle in the world drawn by a camera. A nested canvas belongs to the canvas above it unless it
// overrides sorting, which gives it a draw order of its own. Canvases draw in sort order (higher on top);
// inside one, graphics draw in hierarchy order (later on top).
#include <cstdint>
#include <span>

#include "engine/core/Ref.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

template <class T> class TypeBuilder;

class Engine;
class RectTransform;

enum class RenderMode {
  ScreenSpaceOverlay,  // drawn over everything, in screen pixels
  ScreenSpaceCamera,   // laid out like an overlay; the renderer places it in front of its camera
  WorldSpace,          // a rectangle in the scene, seen through a camera
};

class Canvas : public UiBehaviour {
 public:
  uint32_t UiRoles() const override { return c_uiRoleCanvas; }
  RenderMode GetRenderMode() const { return m_renderMode; }
  void SetRenderMode(RenderMode mode);
  int SortingOrder() const { return m_sortingOrder; }
  void SetSortingOrder(int order) { m_sortingOrder = order; }
  // Only a nested canvas can override sorting; a root canvas always has its own order.
  bool OverrideSorting() const { return m_overrideSorting; }
  void SetOverrideSorting(bool value) { m_overrideSorting = value; }
  // Screen pixels per canvas unit of a screen-space root; a canvas scaler drives it. Must be positive.
  float ScaleFactor() const { return m_scaleFactor; }
  void SetScaleFactor(float factor);
  float ReferencePixelsPerUnit() const { return m_referencePixelsPerUnit; }
  void SetReferencePixelsPerUnit(float value) { m_referencePixelsPerUnit = value; }
  // The camera that sees a world or camera-space canvas (a camera component; the UI does not need its type).
  Component* WorldCamera() const { return m_worldCamera.Get(); }
  void SetWorldCamera(Component* camera) { m_worldCamera = camera; }

  // No enabled canvas above this one.
  bool IsRootCanvas() const;
  Canvas* ParentCanvas() const;
  Canvas& RootCanvas();
  // A root, or a nested canvas that overrides sorting: it has a draw order of its own.
  bool HasOwnSortOrder() const { return IsRootCanvas() || m_overrideSorting; }
  int EffectiveSortingOrder() const;
  // The root's mode (a nested canvas draws the way its root does).
  RenderMode EffectiveRenderMode() const;
  bool IsScreenSpace() const { return EffectiveRenderMode() != RenderMode::WorldSpace; }

  // A screen-space root covers the screen: centred on it, sized screen / scale factor, scaled by the
  // factor, so its children's world positions are screen pixels. Called when enabled and every frame.
  void ApplyScreenRect();
  // The UI system's upkeep of a canvas, twice a frame: an active screen-space root takes the factor its
  // scaler (if any) works out for the screen, then covers the screen. Any other canvas is left alone.
  void FollowScreen();
  // FollowScreen() for each canvas of the list, in order. Here, so that the settled check of each canvas
  // runs in the loop without a call.
  static void FollowScreenEach(std::span<Canvas* const> canvases);

  // The nearest enabled canvas on this object or above, or null.
  static Canvas* FindFor(const SceneObject& object);

  static void Describe(TypeBuilder<Canvas>& type);
 protected:
  // Repairs values read from a scene file.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 private:
  // Centres, sizes and scales the rect on a screen of the given size. Returns whether it set anything.
  bool CoverScreen(int screenWidth, int screenHeight);

  // GetComponent<CanvasScaler>() and GetComponent<Canvas>() of this canvas's object.
  struct ObjectLookups {
    CanvasScaler* scaler = nullptr;
    Canvas* firstCanvas = nullptr;
  };
  // The upkeep once its canvas is known to be an active root: the scaler's factor, then the screen rect.
  // Returns whether it set anything.
  bool ApplyScalerAndCoverScreen(const ObjectLookups& found, int screenWidth, int screenHeight);
  // The upkeep of an active root that SettledUpkeep does not cover: looks up the scaler, applies it and
  // covers the screen, and remembers the upkeep if it set nothing. Out of line, so that the settled
  // check stays small.
  [[gnu::noinline]] void FollowScreenAnew();

  // An upkeep that set nothing, with everything it read once it knew the canvas an active root, bit for
  // bit. The upkeep is a function of these values alone, so while they are the same, an upkeep reads the
  // same values, takes the same branches and again sets nothing. Kept only for a canvas that was the
  // first on its object, on a rect.
  // - The lookups: no component was added since (the engine's count of them stands), so the object's
  //   list only lost components. This canvas is alive, so it is still the first canvas on it; the scaler
  //   found then is still the first scaler while it lives, and with none found then there is still none.
  //   For the same reason the object's transform is still the rect it was.
  // - The scaler's settings (which include the fields written straight by scene reads and the inspector),
  //   and the canvas's and its rect's fields, are compared as they are now.
  // - The rect's world rotation, scale and position, and its parent's scale, follow from the local poses
  //   of the rect and the transforms above it. A local pose changes only through the transform's setters,
  //   and each of them, like a new parent anywhere on the chain, moves the rect's pose version to a value
  //   it never held.
  // - The chain also changes when one of its transforms is given another parent, which every component
  //   below hears (OnTransformParentChanged forgets the memo), or when a transform takes another's place,
  //   which is a component added (that also tells a new rect at a freed one's address apart).
  struct SettledUpkeep {
    const Engine* engine = nullptr;  // null while nothing is remembered
    uint64_t componentsAdded = 0;
    const Transform* rect = nullptr;
    uint64_t poseVersion = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    bool hasScaler = false;
    Ref<Component> scaler;
    bool scalerEnabled = false;
    CanvasScaler::Settings scalerSettings;
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    uint32_t scaleFactorBits = 0;
    uint32_t referencePixelsPerUnitBits = 0;
    uint64_t anchorMinBits = 0;
    uint64_t anchorMaxBits = 0;
    uint64_t pivotBits = 0;
    uint64_t sizeDeltaBits = 0;

    // Both read the same values; they differ only in comparing or keeping them. Remember is for a canvas
    // that is the first on its object, on a rect, with `scaler` its object's first scaler or null.
    inline bool StillHolds(const Canvas& canvas) const;
    void Remember(const Canvas& canvas, const CanvasScaler* scaler, int width, int height);
  };

  // A parentless rect whose rotation, scale and position the last CoverScreen found in place, with what
  // those checks read. Its local pose changes only through the transform's setters, and each of them
  // moves its pose version, so while the version, the screen's size and the scale factor are the ones
  // remembered (and the rect still has no parent), the checks read the same values and again set nothing.
  struct SettledPose {
    bool known = false;
    const RectTransform* of = nullptr;
    uint64_t poseVersion = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    uint32_t scaleFactorBits = 0;

    bool Holds(const RectTransform& rect, int width, int height, float scaleFactor) const;
    void Remember(const RectTransform& rect, int width, int height, float scaleFactor);
  };

  // The UI system's pointer walks ask of a root canvas whether the transforms' remembered matrices may
  // stand in for the walk's own products, which depends on the root's local pose alone; the answer is kept
  // with the pose version it was worked out at (a root's local pose changes only through the transform's
  // setters, each of which moves it) and the engine's count of added components (a transform that takes
  // the rect's place is one).
  friend class UiSystem;
  struct RememberedWalkStart {
    bool known = false;
    uint64_t componentsAdded = 0;
    uint64_t poseVersion = 0;
    bool transformsKnowTheirMatrices = false;
  };
  mutable RememberedWalkStart m_rememberedWalkStart;

  RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
  int m_sortingOrder = 0;
  bool m_overrideSorting = false;
  float m_scaleFactor = 1.0f;
  float m_referencePixelsPerUnit = 100.0f;
  Ref<Component> m_worldCamera;

  SettledPose m_settledPose;
  SettledUpkeep m_settledUpkeep;
};

}  // namespace engine
