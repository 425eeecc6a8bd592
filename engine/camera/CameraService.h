#pragma once
// The camera module's per-engine state: the enabled rendering cameras, the live virtual cameras and the
// enabled brains. In the loop's camera phase (after the tweens, before the after-updates) live virtual
// cameras follow their targets, then each brain, in creation order, takes its step.
#include <cstdint>
#include <vector>

#include "engine/core/EngineService.h"

namespace engine {

class Camera;
class CameraBrain;
class VirtualCamera;

class CameraService : public EngineService {
 public:
  explicit CameraService(Engine& engine);

  // The running engine's service: made on first use, or null when there is none yet (or no engine).
  static CameraService& Current();
  static CameraService* Find();

  // Rendering cameras, in creation order.
  void AddCamera(Camera& camera);
  void RemoveCamera(Camera& camera);
  const std::vector<Camera*>& Cameras() const { return m_cameras; }
  Camera* MainCamera() const;

  // Virtual cameras.
  void AddVirtualCamera(VirtualCamera& camera);
  void RemoveVirtualCamera(VirtualCamera& camera);
  uint64_t NextActivationSequence() { return ++m_activationCount; }
  // The highest priority among the live ones; a tie goes to the most recently activated.
  VirtualCamera* HighestPriorityLive() const;

  // Brains, in creation order.
  void AddBrain(CameraBrain& brain);
  void RemoveBrain(CameraBrain& brain);

  void OnCameraBrain() override;

 private:
  std::vector<Camera*> m_cameras;
  std::vector<VirtualCamera*> m_liveCameras;
  std::vector<CameraBrain*> m_brains;
  // The copies walked by the camera phase, kept for their room.
  std::vector<VirtualCamera*> m_liveCamerasWalked;
  std::vector<CameraBrain*> m_brainsWalked;
  uint64_t m_activationCount = 0;
};

}  // namespace engine
