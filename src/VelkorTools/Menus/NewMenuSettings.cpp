/*
 * Registers the new-menu options with the type system: two static strings shared by all assets,
 * then the switches and paths that each asset holds for itself.
 */
#include "VelkorTools/Menus/NewMenuSettings.h"

namespace VelkorTools::Menus {

void NewMenuSettings::Describe(engine::TypeBuilder<NewMenuSettings>& type) {
  type.Name("VelkorTools.Menus.NewMenuSettings");
  type.StaticField("DefaultSettingsPath", &NewMenuSettings::DefaultSettingsPath);
  type.StaticField("DefaultSettingsName", &NewMenuSettings::DefaultSettingsName);
  // The DEFAULT_ path constants are not registered; they only give the three path fields their
  // starting values.
  type.Field("_addToMenuList", &NewMenuSettings::_addToMenuList).Private().Serialized();
  type.Field("_menuListPath", &NewMenuSettings::_menuListPath).Private().Serialized();
  type.Field("_createScriptFile", &NewMenuSettings::_createScriptFile).Private().Serialized();
  type.Field("_scriptFilePath", &NewMenuSettings::_scriptFilePath).Private().Serialized();
  type.Field("_createStavel", &NewMenuSettings::_createStavel).Private().Serialized();
  type.Field("_stavelPath", &NewMenuSettings::_stavelPath).Private().Serialized();
  type.Field("_createSafeArea", &NewMenuSettings::_createSafeArea).Private().Serialized();
}

}  // namespace VelkorTools::Menus
