/*
 * Connects a scene to a lighting preset: Start calls Apply when applyAtStart is set, and Apply is
 * also described as a method for callers that go through reflection.
 */
#include "VelkorTools/RenderSettings/RenderSetting.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::RenderSettings {

RenderSetting::RenderSetting() { SetFrameCallbacks(0); }

void RenderSetting::Describe(engine::TypeBuilder<RenderSetting>& type) {
  type.Name("VelkorTools.RenderSettings.RenderSetting");
  type.Field("applyAtStart", &RenderSetting::applyAtStart);
  type.Field("renderSettingsData", &RenderSetting::renderSettingsData);
  type.Method("Apply", &RenderSetting::Apply);
}

void RenderSetting::Apply() {
  engine::Log::Info("RenderSetting.Apply()", this);
  // The log line above is written even with no preset set, so it does not prove that any setting
  // changed.
  if (RenderSettingData* data = renderSettingsData.Get()) data->Apply();
}

void RenderSetting::Start() {
  if (applyAtStart) Apply();
}

}  // namespace VelkorTools::RenderSettings
