/*
 * Bundles canvas and canvas-scaler values into one data asset that code can read but not set:
 * there are getters and no setters, and Describe gives the type system access to the private
 * fields. The values are stored as they are, with no range checks or links between them.
 */
#pragma once
// The canvas and canvas-scaler set-up that the new-menu editor tool gives a new menu.
#include "engine/math/Vector2.h"
#include "engine/reflect/DataAsset.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace VelkorTools::Menus {

class NewCanvasSettings : public engine::DataAsset {
 public:
  static void Describe(engine::TypeBuilder<NewCanvasSettings>& type);

  engine::RenderMode RenderMode() const { return renderMode; }
  engine::CanvasScaler::ScaleMode ScaleMode() const { return scaleMode; }
  float ScaleFactor() const { return scaleFactor; }
  // Returns a reference into the asset, so copy the value if it has to outlast the asset.
  const engine::Vector2& ReferenceResolution() const { return referenceResolution; }
  engine::CanvasScaler::ScreenMatchMode ScreenMatchMode() const { return screenMatchMode; }
  float MatchWidthOrHeight() const { return matchWidthOrHeight; }
  engine::CanvasScaler::PhysicalUnit PhysicalUnit() const { return physicalUnit; }
  float FallbackScreenDPI() const { return fallbackScreenDPI; }
  float DefaultSpriteDPI() const { return defaultSpriteDPI; }
  float ReferencePixelsPerUnit() const { return referencePixelsPerUnit; }

 private:
  // These initialisers are what a newly constructed asset holds before anything else is loaded or
  // edited.
  engine::RenderMode renderMode = engine::RenderMode::ScreenSpaceOverlay;
  engine::CanvasScaler::ScaleMode scaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  float scaleFactor = 1.0f;
  // A portrait shape: 946 / 2048 makes the width about 0.46 of the height.
  engine::Vector2 referenceResolution{946.0f, 2048.0f};
  engine::CanvasScaler::ScreenMatchMode screenMatchMode = engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.75f;
  engine::CanvasScaler::PhysicalUnit physicalUnit = engine::CanvasScaler::PhysicalUnit::Points;
  float fallbackScreenDPI = 96.0f;
  float defaultSpriteDPI = 96.0f;
  float referencePixelsPerUnit = 100.0f;
};

}  // namespace VelkorTools::Menus
