#pragma once
// Options of the editor tool that creates a new menu: whether to add it to the game's menu list, write a
// source file for its class, save it as a template and give it a safe-area rectangle, and where those
// files go. The tool is not part of the running game; only the settings and their defaults are.
#include <string>

#include "engine/reflect/DataAsset.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::Menus {

class NewMenuSettings : public engine::DataAsset {
 public:
  static inline std::string DefaultSettingsPath = "Assets/VelkorTools/Menus/Templates/Settings";
  static inline std::string DefaultSettingsName = "NewMenuSettings.asset";
  static constexpr const char* DEFAULT_MENULIST_PATH = "Assets/_Game/Scripts/Menus/MenuLists";
  static constexpr const char* DEFAULT_SCRIPT_FILE_PATH = "Assets/_Game/Scripts/Menus";
  static constexpr const char* DEFAULT_STAVEL_PATH = "Assets/_Game/Stavels/Menus";

  static void Describe(engine::TypeBuilder<NewMenuSettings>& type);

  bool AddToMenuList() const { return _addToMenuList; }
  const std::string& MenuListPath() const { return _menuListPath; }
  bool CreateScriptFile() const { return _createScriptFile; }
  const std::string& ScriptFilePath() const { return _scriptFilePath; }
  bool CreateStavel() const { return _createStavel; }
  const std::string& StavelPath() const { return _stavelPath; }
  bool CreateSafeArea() const { return _createSafeArea; }

 private:
  bool _addToMenuList = true;
  std::string _menuListPath = DEFAULT_MENULIST_PATH;
  bool _createScriptFile = true;
  std::string _scriptFilePath = DEFAULT_SCRIPT_FILE_PATH;
  bool _createStavel = true;
  std::string _stavelPath = DEFAULT_STAVEL_PATH;
  bool _createSafeArea = true;
};

}  // namespace VelkorTools::Menus
