/*
 * Registers the new-canvas settings with the type system under fixed names, marking every field as
 * private and serialized.
 */
#include "VelkorTools/Menus/NewCanvasSettings.h"

namespace VelkorTools::Menus {

void NewCanvasSettings::Describe(engine::TypeBuilder<NewCanvasSettings>& type) {
  type.Name("VelkorTools.Menus.NewCanvasSettings");
  // Each name is written separately from its member, so renaming a member in the header leaves the
  // registered name as it was. A field added to the header needs its own line here to be
  // registered.
  type.Field("renderMode", &NewCanvasSettings::renderMode).Private().Serialized();
  type.Field("scaleMode", &NewCanvasSettings::scaleMode).Private().Serialized();
  type.Field("scaleFactor", &NewCanvasSettings::scaleFactor).Private().Serialized();
  type.Field("referenceResolution", &NewCanvasSettings::referenceResolution).Private().Serialized();
  type.Field("screenMatchMode", &NewCanvasSettings::screenMatchMode).Private().Serialized();
  type.Field("matchWidthOrHeight", &NewCanvasSettings::matchWidthOrHeight).Private().Serialized();
  type.Field("physicalUnit", &NewCanvasSettings::physicalUnit).Private().Serialized();
  type.Field("fallbackScreenDPI", &NewCanvasSettings::fallbackScreenDPI).Private().Serialized();
  type.Field("defaultSpriteDPI", &NewCanvasSettings::defaultSpriteDPI).Private().Serialized();
  type.Field("referencePixelsPerUnit", &NewCanvasSettings::referencePixelsPerUnit).Private().Serialized();
}

}  // namespace VelkorTools::Menus
