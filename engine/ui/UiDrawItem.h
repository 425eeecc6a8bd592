#pragma once
// One graphic as the renderer must draw it, resolved from the UI model: where (corners in the world and
// the pixel box on screen), what colour after canvas groups, in which order, how it is masked, and the
// image or text particulars. Items come back to front from UiSystem::DrawList.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Canvas;
class Graphic;

struct UiDrawItem {
  enum class Kind { Image, Text };

  // Identity and order.
  const Graphic* graphic = nullptr;
  const Canvas* canvas = nullptr;  // the canvas that sorts this item (a root or an override canvas)
  Kind kind = Kind::Image;
  int sortingOrder = 0;            // of that canvas
  int batch = 0;                   // index of that canvas in draw order
  int depth = 0;                   // order inside the batch: hierarchy order, later on top
  int siblingIndex = 0;            // of the graphic's object under its parent
  bool worldSpace = false;         // drawn by a camera in the scene rather than over the screen

  // Placement.
  Vector3 worldCorners[4];         // bottom-left, top-left, top-right, bottom-right
  Rect screenRect;                 // box round the corners; pixels on a screen-space canvas

  // Look.
  Color color;                     // colour × renderer colour, alpha × canvas groups

  // Masking. A mask draws its shape into the stencil (shown only when showMaskGraphic); items inside
  // `maskDepth` masks draw only where all of them did. A clip rect comes from rect masks above.
  bool isMask = false;
  bool showMaskGraphic = true;
  int maskDepth = 0;
  bool hasClipRect = false;
  Rect clipRect;
  // A hole: not drawn itself; it cuts the item at `holeIn` (the nearest graphic above it) where it lies.
  bool isHole = false;
  int holeIn = -1;

  // Image.
  std::string sprite;
  ImageType imageType = ImageType::Simple;
  bool preserveAspect = false;
  bool fillCenter = true;
  FillMethod fillMethod = FillMethod::Radial360;
  float fillAmount = 1.0f;
  bool fillClockwise = true;
  int fillOrigin = 0;
  float pixelsPerUnitMultiplier = 1.0f;

  // Text.
  std::vector<TextRun> runs;
  std::string font;
  float fontSize = 0.0f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1.0f;
  bool wrap = true;
  bool truncate = true;
};

}  // namespace engine
