/*
 * Keeps the lists of enabled cameras, live virtual cameras and brains, and runs the camera phase
 * over them. Components add and remove themselves, and the lists hold plain pointers that own
 * nothing, so each must be removed before it is destroyed. OnCameraBrain places the virtual
 * cameras first and steps the brains after, so that a brain reads this frame's poses when it asks
 * HighestPriorityLive for its camera.
 */
#include "engine/camera/CameraService.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Inserts keeping creation order, once.
template <class T>
void InsertByCreation(std::vector<T*>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) != list.end()) return;
  // The binary search relies on the list being sorted already, which holds because items enter
  // only here and erasing keeps the order.
  const auto at = std::upper_bound(list.begin(), list.end(), &item, [](const T* a, const T* b) {
    return a->CreationSequence() < b->CreationSequence();
  });
  list.insert(at, &item);
}

template <class T>
void Remove(std::vector<T*>& list, T& item) {
  std::erase(list, &item);
}

}  // namespace

CameraService::CameraService(Engine& engine) : EngineService(engine) {}

CameraService& CameraService::Current() { return Engine::Current().GetService<CameraService>(); }

// Disabling components use this one, so that taking themselves off a list never creates the
// service.
CameraService* CameraService::Find() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->FindService<CameraService>() : nullptr;
}

void CameraService::AddCamera(Camera& camera) { InsertByCreation(m_cameras, camera); }
void CameraService::RemoveCamera(Camera& camera) { Remove(m_cameras, camera); }

Camera* CameraService::MainCamera() const {
  for (Camera* camera : m_cameras) {
    if (camera->IsMainCamera()) return camera;
  }
  return nullptr;
}

void CameraService::AddVirtualCamera(VirtualCamera& camera) { InsertByCreation(m_liveCameras, camera); }
void CameraService::RemoveVirtualCamera(VirtualCamera& camera) { Remove(m_liveCameras, camera); }

VirtualCamera* CameraService::HighestPriorityLive() const {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* camera : m_liveCameras) {
    // With priorities 10, 10 and 5 activated third, seventh and ninth, the second wins: the
    // sequence counts only between equal priorities.
    if (!best || camera->Priority() > best->Priority() ||
        (camera->Priority() == best->Priority() && camera->ActivationSequence() > best->ActivationSequence())) {
      best = camera;
    }
  }
  return best;
}

void CameraService::AddBrain(CameraBrain& brain) { InsertByCreation(m_brains, brain); }
void CameraService::RemoveBrain(CameraBrain& brain) { Remove(m_brains, brain); }

void CameraService::OnCameraBrain() {
  // Copies: a callback may enable or disable cameras while we walk. They are made in lists kept from the
  // last frame, taken out while walked so that a nested call makes its own.
  std::vector<VirtualCamera*> live = std::move(m_liveCamerasWalked);
  live.assign(m_liveCameras.begin(), m_liveCameras.end());
  for (VirtualCamera* camera : live) {
    // Compares addresses only, so a camera removed by an earlier callback is skipped without being
    // touched. One enabled during the walk is not in the copy and waits for the next frame.
    if (!std::count(m_liveCameras.begin(), m_liveCameras.end(), camera)) continue;
    Engine::Guard(camera, [camera] { camera->UpdatePlacement(); });
  }
  m_liveCamerasWalked = std::move(live);
  std::vector<CameraBrain*> brains = std::move(m_brainsWalked);
  // Copied only now, so brains enabled or disabled during the placements above are taken into
  // account.
  brains.assign(m_brains.begin(), m_brains.end());
  for (CameraBrain* brain : brains) {
    if (!std::count(m_brains.begin(), m_brains.end(), brain)) continue;  // disabled meanwhile
    // Chosen per brain, so one can go on blending while the game clock is slowed or stopped.
    const float delta = brain->IgnoreTimeScale() ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    Engine::Guard(brain, [brain, delta] { brain->Step(delta); });
  }
  m_brainsWalked = std::move(brains);
}

}  // namespace engine
