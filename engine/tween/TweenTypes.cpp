/*
 * Publishes the tween enums to the global type registry as pairs of name and number, so the names
 * and numbers here must agree with the enum declarations.
 */
#include "engine/tween/TweenTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

namespace engine {

void RegisterTweenTypes() {
  TypeRegistry& registry = TypeRegistry::Global();
  // The order matters: an entry's index becomes its registered value, so "Unset" is 0, "Linear" 1
  // and "InSine" 2. A new ease needs its name at the matching place.
  const char* const easeNames[] = {
      "Unset",     "Linear",     "InSine",     "OutSine",     "InOutSine",    "InQuad",     "OutQuad",
      "InOutQuad", "InCubic",    "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",   "InOutQuart",
      "InQuint",   "OutQuint",   "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo",  "InCirc",
      "OutCirc",   "InOutCirc",  "InElastic",  "OutElastic",  "InOutElastic", "InBack",     "OutBack",
      "InOutBack", "InBounce",   "OutBounce",  "InOutBounce",
  };
  // Stops the build when the count of names differs from the enum's, which relies on InOutBounce
  // being the last ease.
  static_assert(sizeof(easeNames) / sizeof(easeNames[0]) == static_cast<size_t>(Ease::InOutBounce) + 1,
                "one name per ease");
  std::vector<EnumEntry> eases;
  for (size_t i = 0; i < sizeof(easeNames) / sizeof(easeNames[0]); ++i) {
    eases.push_back({easeNames[i], static_cast<int32_t>(i)});
  }
  registry.RegisterEnum<Ease>("engine.Ease", std::move(eases));
  registry.RegisterEnum<LoopType>("engine.LoopType", {{"Restart", 0}, {"Yoyo", 1}, {"Incremental", 2}});
  registry.RegisterEnum<RotateMode>("engine.RotateMode",
                                    {{"Fast", 0}, {"FastBeyond360", 1}, {"WorldAxisAdd", 2}, {"LocalAxisAdd", 3}});
}

}  // namespace engine
