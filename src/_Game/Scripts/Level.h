#pragma once
// The level controller at the root of every level scene. It sets the level up when the level manager
// announces it (lighting, board with its starting pieces, chunks of enemies, cameras, in-game menu, spawn
// charge), starts play when the blend to the play camera ends, spawns units onto the board, sizes them by
// level and runs the two first-level tutorials. Behind the board it hands units dropped over the exit line
// to the battle, walks the chunks in order, sends the whole board against the castle and wins the level.
// It also declares the game's one event-bus event, which it publishes at the win and the game manager
// listens to.
#include <string>
#include <vector>

#include "VelkorTools/Core/DesignPatterns/EventBus.h"
#include "VelkorTools/LevelManager/Levels/Scenes/SceneLevel.h"
#include "_Game/Scripts/StandardSaveData.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/services/HapticsSdk.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Fendrel {
class GridDragController;
class MergeElement;
class MergeElement3D;
}  // namespace Fendrel

namespace VelkorTools::CameraManager {
class ManagedCamera;
}  // namespace VelkorTools::CameraManager

namespace VelkorTools::RenderSettings {
class RenderSettingData;
}  // namespace VelkorTools::RenderSettings

namespace Qel {

class Character;
class Chunk;
class GameManager;
class MergeElementTypeWarrior;

class Level : public VelkorTools::LevelManager::Levels::Scenes::SceneLevel {
 public:
  class OnFinishArgs {
   public:
    OnFinishArgs(StandardSaveData::ERunStatus status, float duration) : m_status(status), m_duration(duration) {}
    StandardSaveData::ERunStatus Status() const { return m_status; }
    void SetStatus(StandardSaveData::ERunStatus status) { m_status = status; }
    // Seconds of game time from the start of play to the win.
    float Duration() const { return m_duration; }
    void SetDuration(float duration) { m_duration = duration; }

   private:
    StandardSaveData::ERunStatus m_status;
    float m_duration;
  };

  class OnFinish : public VelkorTools::Core::DesignPatterns::EventBus::EventBusAction<OnFinishArgs> {};

  using ManagedCamera = VelkorTools::CameraManager::ManagedCamera;

  Level();
  ~Level() override;
  static void Describe(engine::TypeBuilder<Level>& type);

  // --- Set-up
  // Runs once: lighting, board with its starting pieces (hidden), chunks and enemies, cameras, charge, the
  // intro delay before the blend to the play camera, the in-game menu. A second call does nothing.
  void Init();
  // What keeps this level from being played: a template it needs (the player chain, its piece or its
  // warrior) that is missing or didn't load, named with its file. Empty when the level can be played.
  std::string UnusableTemplate() const;

  // --- Collaborators (none when absent from the loaded scenes)
  static GameManager* GetGameManager();
  // The lowest unit level, 0-based (0 without a game manager).
  static int LowerCharacterLevel();
  static int MaximumCharacterLevel();

  // --- Sizes and texts
  // Unit scale for a 0-based level offset: from the minimum size at the lowest unit level to the maximum
  // size MaximumCharacterLevel levels above it.
  float GetSizeByLvl(int lvl) const;
  // Seconds as a whole number, halves to the even neighbour ("42" for 41.6, "2" for 2.5).
  static std::string RoundedSeconds(float seconds);

  // --- State
  bool IsInitialized() const { return m_isInitialized; }
  bool IsWon() const { return m_isWon; }
  int SpawnCharge() const { return m_spawnCharge; }
  int MergeCounter() const { return m_mergeCounter; }
  float StartTime() const { return m_startTime; }
  const std::vector<engine::Ref<Character>>& Characters() const { return m_characters; }
  const std::vector<engine::Ref<Chunk>>& Chunks() const { return m_chunks; }
  int CurrentChunkId() const { return m_currentChunkId; }
  Chunk* CurrentChunk() const;
  bool CameraIsFollowingCharacter() const { return m_cameraIsFollowingCharacter; }
  // The object the play camera follows while units push forward; made on first use under the level.
  engine::Transform& CameraTarget();

  // --- Layout, as the level scene sets it
  Fendrel::GridDragController* GridDragController() const;
  engine::Transform* MergeElementsContainer() const;
  engine::Transform* ChunkContainer() const;
  ManagedCamera* MainCam() const;
  ManagedCamera* IntroCam() const;
  ManagedCamera* FinishCam() const;
  MergeElementTypeWarrior* PlayerType() const;
  MergeElementTypeWarrior* EnemyType() const;
  int StartElementCount() const { return static_cast<int>(m_startElements.size()); }
  // Tuning from code (tests).
  void SetStartElementCount(int count) { m_startElements.assign(static_cast<size_t>(count < 0 ? 0 : count), {}); }
  void SetSpawn(bool autoSpawn, float cooldown, int startCharge, int maxCharge);

  // Forgets the win menu whose Next button already hides the win menu (tests start each engine afresh).
  static void ResetStaticStateForTests();

 protected:
  // Sets the level up by itself when no game manager runs the level loop.
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // --- Set-up and play (board and spawning)
  void ApplyRenderSettings();
  void DisableDuplicateEventSystem();
  void InitBoard();
  void InitCameras();
  void ShowInGameMenu();
  // After the intro delay: the blend to the play camera, whose end starts play.
  void BlendToPlayCamera();
  void StartGameplay();
  void AddOnGrid();
  Fendrel::MergeElement3D* SpawnElement(bool visible);
  // Resizes the warrior in a piece; a piece without one is left alone (error log).
  void ResizeWarriorOf(Fendrel::MergeElement& piece, float scale);
  void GridOnMerge(Fendrel::MergeElement* from, Fendrel::MergeElement* to, Fendrel::MergeElement* newMergeElement);
  void ControllerStartDrag(Fendrel::MergeElement* piece);
  void ControllerDrag();
  void ControllerMerge(Fendrel::MergeElement* piece);
  void UpdateSpawnCharge();
  void DisplaySpawnCharge() const;
  // The repeating timer's period: the cooldown, or one frame (0) when the cooldown can't serve.
  float SpawnTimerPeriod() const;

  // --- Tutorials
  // Tutorials run with a tutorial hand while the level number is at most m_levelWithFtue (1 without a
  // game manager).
  bool TutorialsApply() const;
  void ShowMergeFtue();
  void ShowMergeFtue(Fendrel::MergeElement* from, Fendrel::MergeElement* to);
  void ShowSpawnUnitFtue(Fendrel::MergeElement* piece);

  // --- Analytics
  void SendCustomMergeEvent(Fendrel::MergeElement* piece);
  void SendCustomSpawnUnitEvent(const Character& unit) const;
  void SendCustomDeathUnitEvent(const Character& unit) const;
  // prefix + round + "." + level id + ":" + unit name + "." + level + "." + chunk + ":" + seconds.
  std::string UnitEventText(const std::string& prefix, const Character& unit) const;
  static std::string LevelId();
  // The last chunk at or behind the unit along +z (the current chunk when all lie ahead).
  std::string GetChunkName(const Character& unit) const;
  float SecondsSincePlayStart() const;

  // --- Battle hand-over, chunks and win
  void InitChunks();
  void InitEnemies(const std::vector<Character*>& characters);
  // Only the current chunk's completion moves the level on.
  void OnChunkCompleted(const Chunk* chunk);
  void NextChunk();
  void OnExitGrid(engine::Vector2 mousePosition, Fendrel::MergeElement3D* mergeElement3D);
  void OnExitGrid(const engine::Vector3& worldPosition, Fendrel::MergeElement3D* mergeElement3D);
  void FullGridAttack();
  void OnCharacterDeath(Character* character);
  // The latest released unit still alive, or none.
  Character* LastCharacter() const;
  void FollowCurrentChunk();
  void UpdateCameraFollow();
  void Win();
  void PlayFinishCamera();
  void PlayCastleFinish();
  // Seconds after the finish delay at which the win screen comes: half the finish camera's transition.
  float HalfFinishTransition() const;
  void FinishLook();
  void StopTutorialHand() const;

  // --- Designer settings
  engine::Ref<VelkorTools::RenderSettings::RenderSettingData> m_renderSettingsData;  // optional lighting preset
  std::vector<engine::Ref<Fendrel::MergeElement3D>> m_startElements;  // only the count: starting pieces
  float m_minLvlSize = 1.0f;                                 // unit scale at the lowest unit level
  float m_maxLvlSize = 2.3f;                                 // unit scale MaximumCharacterLevel levels above
  engine::Ref<MergeElementTypeWarrior> m_playerType;         // the player's chain
  engine::Ref<MergeElementTypeWarrior> m_enemyType;          // the enemies' chain
  engine::Ref<MergeElementTypeWarrior> m_enemyBuildingType;  // the castle occupants' chain
  bool m_autoSpawn = true;                                   // timer spawns (else the spawn button)
  float m_spawnCooldown = 2.0f;                              // refill period and timer period, seconds
  int m_spawnStartCharge = 0;                                // charge at set-up
  int m_spawnMaxCharge = 5;                                  // the refill stops here
  engine::HapticPreset m_spawnVibration = engine::HapticPreset::MediumImpact;  // a unit released
  std::string m_ftueMergeText = "Drop to the same item to merge";
  std::string m_ftueDropText = "Drop item to create unit";
  int m_levelWithFtue = 1;                                   // tutorials up to this level number
  engine::Ref<Fendrel::GridDragController> m_gridDragController;  // the board
  engine::Ref<engine::Transform> m_mergeElementsContainer;   // parent of the pieces, shown with the board
  engine::Ref<engine::Transform> m_chunkContainer;           // parent of the chunks
  engine::Ref<ManagedCamera> m_mainCam;                      // play camera
  engine::Ref<ManagedCamera> m_introCam;                     // live during set-up
  float m_introCamDuration = 1.0f;                           // seconds before the blend to the play camera
  engine::Ref<ManagedCamera> m_finishCam;                    // camera of the win
  float m_finishCamDelay = 1.0f;                             // seconds from the win to the finish camera
  engine::Ref<engine::ParticleSystem> m_finishParticle;      // optional, with the win screen

  // --- Run-time state
  std::vector<engine::Ref<Character>> m_characters;  // released units alive, in release order
  float m_startTime = 0.0f;                          // game clock at play start
  int m_mergeCounter = 0;                            // merges since play start
  float m_initialDragOffset = 0.0f;                  // height of the board's drag offset at play start
  int m_spawnCharge = 0;                             // may go below 0 with automatic spawning
  float m_elapsedTime = 0.0f;                        // refill clock
  std::vector<engine::Ref<Chunk>> m_chunks;          // in sibling order; the last is the castle
  int m_currentChunkId = 0;
  engine::Ref<Chunk> m_currentChunk;
  bool m_firstMerge = true;                          // until the first merge
  bool m_firstDrop = true;                           // until the first release seen with a tutorial hand
  engine::Ref<engine::SceneObject> m_cameraTarget;   // made on first use
  bool m_cameraIsFollowingCharacter = false;         // the play camera follows the camera target
  bool m_isInitialized = false;                      // Init ran
  bool m_isWon = false;                              // the win ran
};

}  // namespace Qel
