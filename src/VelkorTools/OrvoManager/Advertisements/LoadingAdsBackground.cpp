/*
 * Switches the backdrop's object on and off and holds the close action from Activate until
 * Deactivate; ButtonClose runs that action and then hides the backdrop.
 */
#include "VelkorTools/OrvoManager/Advertisements/LoadingAdsBackground.h"

#include "engine/core/SceneObject.h"

namespace VelkorTools::OrvoManager::Advertisements {

void LoadingAdsBackground::Describe(engine::TypeBuilder<LoadingAdsBackground>& type) {
  type.Name("VelkorTools.OrvoManager.Advertisements.LoadingAdsBackground");
  type.Method("ButtonClose", &LoadingAdsBackground::ButtonClose);
  type.Method("Deactivate", &LoadingAdsBackground::Deactivate);
}

void LoadingAdsBackground::Activate(std::function<void()> _callback) {
  GetSceneObject().SetActive(true);
  callback = std::move(_callback);
}

void LoadingAdsBackground::Deactivate() {
  GetSceneObject().SetActive(false);
  // Releases whatever the close action captured and leaves a later ButtonClose with nothing to run
  // but the hiding.
  callback = nullptr;
}

void LoadingAdsBackground::ButtonClose() {
  // The close action may start another advertisement: it runs from a copy.
  const std::function<void()> close = callback;
  if (close) close();
  Deactivate();
}

}  // namespace VelkorTools::OrvoManager::Advertisements
