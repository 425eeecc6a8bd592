#pragma once
// Applies a lighting preset when the scene starts (before the first frame), or when asked.
#include "VelkorTools/RenderSettings/RenderSettingData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace VelkorTools::RenderSettings {

class RenderSetting : public engine::Component {
 public:
  RenderSetting();
  static void Describe(engine::TypeBuilder<RenderSetting>& type);

  // Logs "RenderSetting.Apply()", then applies the preset when one is set.
  void Apply();

  void SetRenderSettingsData(RenderSettingData* data) { renderSettingsData = data; }
  void SetApplyAtStart(bool apply) { applyAtStart = apply; }

 protected:
  void Start() override;

 private:
  bool applyAtStart = true;
  engine::Ref<RenderSettingData> renderSettingsData;
};

}  // namespace VelkorTools::RenderSettings
