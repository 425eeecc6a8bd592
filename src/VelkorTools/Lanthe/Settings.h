#pragma once
// The inspector window's look: tab and watch-button colours, the font, the watch icons and the text sizes.
#include <string>

#include "engine/math/Color.h"
#include "engine/reflect/DataAsset.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace VelkorTools::Lanthe {

class Settings : public engine::DataAsset {
 public:
  static void Describe(engine::TypeBuilder<Settings>& type);

  // Paragraph text size: size × parapgraphFontSize (9 by default).
  float ParagraphSize() const { return size * parapgraphFontSize; }
  // Header text size: headerFontSize × size (15.75 by default).
  float HeaderSize() const { return headerFontSize * size; }

  engine::Color button = engine::Color(0, 0, 0, 0);   // selected tab button
  engine::Color back = engine::Color(0, 0, 0, 0);     // watch button back while watching
  engine::Color forward = engine::Color(0, 0, 0, 0);  // watch button back while not watching
  engine::Color dark = engine::Color(0, 0, 0, 0);     // unselected tab button
  std::string basic;                                   // font of all texts (a font resource name)
  std::string focus;                                   // watch icon while not watching (a sprite name)
  std::string close;                                   // watch icon while watching
  float size = 0.75f;                                  // scale of panels and texts, 0.25 to 1.25
  float headerFontSize = 21.0f;
  float parapgraphFontSize = 12.0f;
};

}  // namespace VelkorTools::Lanthe
