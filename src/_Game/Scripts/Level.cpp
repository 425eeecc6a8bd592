/*
 * Runs one level from set-up to win. Init prepares the board, the chunks and the cameras, then
 * after the intro delay blends to the play camera, whose arrival calls StartGameplay. Pieces spawn
 * on the board by button or timer; a piece dropped off the board gives up its character, which
 * joins m_characters and gets the current chunk's enemies. Completing the current chunk moves on
 * through NextChunk, and passing the last one leads to Win, which stops play and schedules the
 * finish camera, the castle animation and the win menu. Delayed calls hold a Ref to the level and
 * do nothing once it is gone.
 */
#include "_Game/Scripts/Level.h"

#include <algorithm>
#include <cmath>

#include "Fendrel/GridDragController.h"
#include "Fendrel/MergeElement.h"
#include "Fendrel/MergeElement3D.h"
#include "Fendrel/MergeElementType.h"
#include "VelkorTools/CameraManager/CameraManager.h"
#include "VelkorTools/CameraManager/ManagedCamera.h"
#include "VelkorTools/Core/Extensions/ListX.h"
#include "VelkorTools/Core/Extensions/ObjectX.h"
#include "VelkorTools/LevelManager/LevelManager.h"
#include "VelkorTools/Menus/MenuManager.h"
#include "VelkorTools/OrvoManager/Analytics.h"
#include "VelkorTools/RenderSettings/RenderSettingData.h"
#include "VelkorTools/VibrationManager/VibrationManager.h"
#include "_Game/Scripts/Characters/Character.h"
#include "_Game/Scripts/Characters/EnemyWarrior.h"
#include "_Game/Scripts/Chunks/Chunk.h"
#include "_Game/Scripts/Chunks/ChunkEnd.h"
#include "_Game/Scripts/GameManager.h"
#include "_Game/Scripts/Menus/FillBoxMenu.h"
#include "_Game/Scripts/Menus/InGameMenu.h"
#include "_Game/Scripts/Menus/WinMenu.h"
#include "_Game/Scripts/Tutorial/HandTutoController.h"
#include "_Game/Scripts/Warriors/MergeElementTypeWarrior.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FileSystem.h"
#include "engine/data/Json.h"
#include "engine/data/JsonText.h"
#include "engine/data/Path.h"
#include "engine/data/Resources.h"
#include "engine/math/Mathf.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"

namespace Qel {

using Fendrel::MergeElement;
using Fendrel::MergeElement3D;
using VelkorTools::Core::Extensions::ListX;
using VelkorTools::Core::Extensions::ObjectX;

namespace {

// The win menu is kept across levels: the one whose Next button already hides it.
engine::Ref<engine::Object> s_winMenuWithHideListener;

VelkorTools::Menus::MenuList* GameMenus() {
  VelkorTools::Menus::MenuManager* manager = VelkorTools::Menus::MenuManager::Instance();
  return manager ? &manager->MenuList() : nullptr;
}

Menus::InGameMenu* InGameMenuOrNone() {
  VelkorTools::Menus::MenuList* menus = GameMenus();
  return menus ? menus->InGameMenu() : nullptr;
}

HandTutoController* HandOrNone() { return HandTutoController::Instance(); }

// Follow and look-at targets of a managed camera's virtual camera; an absent camera is skipped.
void AimCamera(Level::ManagedCamera* camera, engine::Transform* follow, engine::Transform* lookAt, bool setLookAt) {
  engine::VirtualCamera* virtualCamera = camera ? camera->TolvaneVirtualCameraBase() : nullptr;
  if (!virtualCamera) return;
  virtualCamera->SetFollowTarget(follow);
  // Without setLookAt the camera keeps the look-at target it has, which differs from passing a
  // null lookAt with setLookAt on: that replaces the target with none.
  if (setLookAt) virtualCamera->SetLookAtTarget(lookAt);
}

// The resource a reference field of a data asset names in the asset's own file, as
// "Characters/Knight (<content>/Characters/Knight.json)". A template that didn't load leaves its
// reference reading as none, so only the file still says which it was. Empty when the asset didn't come
// from a file or its file doesn't name one there.
std::string ReferencedResource(const engine::Object& asset, const std::string& field) {
  std::string name;
  int64_t localId = 0;
  // A local id other than 0 is turned away because the lookup below reads the "fields" object at
  // the root of the document, not that of a nested object.
  if (!engine::Resources::NameOf(asset, name, localId) || localId != 0) return {};
  const std::string path = engine::Resources::FilePath(name, ".json");
  std::string text;
  engine::Json document;
  // The order of the tests matters: the text is parsed only once it was read, and looked into only
  // once it parsed to an object.
  if (path.empty() || !engine::FileSystem::ReadText(path, text) || !engine::JsonText::Parse(text, document) ||
      !document.is_object()) {
    return {};
  }
  const auto fields = document.find("fields");
  if (fields == document.end() || !fields->is_object()) return {};
  const auto reference = fields->find(field);
  if (reference == fields->end() || !reference->is_object()) return {};
  const auto resource = reference->find("resource");
  if (resource == reference->end() || !resource->is_string()) return {};
  const std::string referenced = resource->get<std::string>();
  // The path is built from the name without checking that the file exists, so a message can also
  // say where a missing file was expected.
  return referenced + " (" + engine::Path::Combine(engine::FileSystem::ContentFolder(), referenced + ".json") + ")";
}

// A data asset by the name of its resource ("Chains/Warrior"), else by its object name.
std::string AssetName(const engine::Object& asset) {
  std::string name;
  int64_t localId = 0;
  return engine::Resources::NameOf(asset, name, localId) ? name : asset.Name();
}

// "the warrior template Characters/Knight (<file>) of the chain Chains/Warrior is missing or unreadable".
std::string UnusableTemplateOf(const MergeElementTypeWarrior& chain, const std::string& what, const std::string& field) {
  // When the chain's file doesn't give the name, the message simply leaves it out: "the warrior
  // template of the chain Chains/Warrior is missing or unreadable".
  const std::string file = ReferencedResource(chain, field);
  return "the " + what + (file.empty() ? "" : " " + file) + " of the chain " + AssetName(chain) +
         " is missing or unreadable";
}

}  // namespace

Level::Level() = default;
Level::~Level() = default;

// The fields down to m_finishParticle are the serialized settings and references of the level;
// those from m_characters on are the state of a run, registered without Serialized().
void Level::Describe(engine::TypeBuilder<Level>& type) {
  type.Name("Qel.Level").Base<VelkorTools::LevelManager::Levels::Scenes::SceneLevel>();
  type.Field("m_renderSettingsData", &Level::m_renderSettingsData).Private().Serialized();
  type.Field("m_startElements", &Level::m_startElements).Private().Serialized();
  type.Field("m_minLvlSize", &Level::m_minLvlSize).Private().Serialized();
  type.Field("m_maxLvlSize", &Level::m_maxLvlSize).Private().Serialized();
  type.Field("m_playerType", &Level::m_playerType).Private().Serialized();
  type.Field("m_enemyType", &Level::m_enemyType).Private().Serialized();
  type.Field("m_enemyBuildingType", &Level::m_enemyBuildingType).Private().Serialized();
  type.Field("m_autoSpawn", &Level::m_autoSpawn).Private().Serialized();
  type.Field("m_spawnCooldown", &Level::m_spawnCooldown).Private().Serialized();
  type.Field("m_spawnStartCharge", &Level::m_spawnStartCharge).Private().Serialized();
  type.Field("m_spawnMaxCharge", &Level::m_spawnMaxCharge).Private().Serialized();
  type.Field("m_spawnVibration", &Level::m_spawnVibration).Private().Serialized();
  type.Field("m_ftueMergeText", &Level::m_ftueMergeText).Private().Serialized();
  type.Field("m_ftueDropText", &Level::m_ftueDropText).Private().Serialized();
  type.Field("m_levelWithFtue", &Level::m_levelWithFtue).Private().Serialized();
  type.Field("m_gridDragController", &Level::m_gridDragController).Private().Serialized();
  type.Field("m_mergeElementsContainer", &Level::m_mergeElementsContainer).Private().Serialized();
  type.Field("m_chunkContainer", &Level::m_chunkContainer).Private().Serialized();
  type.Field("m_mainCam", &Level::m_mainCam).Private().Serialized();
  type.Field("m_introCam", &Level::m_introCam).Private().Serialized();
  type.Field("m_introCamDuration", &Level::m_introCamDuration).Private().Serialized();
  type.Field("m_finishCam", &Level::m_finishCam).Private().Serialized();
  type.Field("m_finishCamDelay", &Level::m_finishCamDelay).Private().Serialized();
  type.Field("m_finishParticle", &Level::m_finishParticle).Private().Serialized();
  type.Field("m_characters", &Level::m_characters).Private();
  type.Field("m_startTime", &Level::m_startTime).Private();
  type.Field("m_mergeCounter", &Level::m_mergeCounter).Private();
  type.Field("m_initialDragOffset", &Level::m_initialDragOffset).Private();
  type.Field("m_spawnCharge", &Level::m_spawnCharge).Private();
  type.Field("m_elapsedTime", &Level::m_elapsedTime).Private();
  type.Field("m_chunks", &Level::m_chunks).Private();
  type.Field("m_currentChunkId", &Level::m_currentChunkId).Private();
  type.Field("m_currentChunk", &Level::m_currentChunk).Private();
  type.Field("m_firstMerge", &Level::m_firstMerge).Private();
  type.Field("m_firstDrop", &Level::m_firstDrop).Private();
  type.Field("m_cameraTarget", &Level::m_cameraTarget).Private();
  // The spawn timer finds this method by its name: the string has to stay equal to the one given
  // to InvokeRepeating in StartGameplay and to CancelInvoke in Win.
  type.Method("AddOnGrid", &Level::AddOnGrid).Private();
}

void Level::ResetStaticStateForTests() { s_winMenuWithHideListener.Reset(); }

// --- Collaborators

GameManager* Level::GetGameManager() {
  // The scene is searched first and Instance() asked only when a manager was found, so a level
  // running on its own gets null here and its callers use their fallbacks.
  return engine::FindFirstObjectOfType<GameManager>() ? GameManager::Instance() : nullptr;
}

// The manager's level less one: a manager that says 3 gives 2, and SpawnElement adds the one back
// for the board. Without a manager it is 0, so pieces spawn at 1.
int Level::LowerCharacterLevel() {
  const GameManager* manager = GetGameManager();
  return manager ? manager->LowerCharacterLevel() - 1 : 0;
}

int Level::MaximumCharacterLevel() {
  const GameManager* manager = GetGameManager();
  return manager ? manager->MaximumCharacterLevel() : GameManager::c_maxLvl;
}

// --- Layout

Chunk* Level::CurrentChunk() const { return m_currentChunk.Get(); }
Fendrel::GridDragController* Level::GridDragController() const { return m_gridDragController.Get(); }
engine::Transform* Level::MergeElementsContainer() const { return m_mergeElementsContainer.Get(); }
engine::Transform* Level::ChunkContainer() const { return m_chunkContainer.Get(); }
Level::ManagedCamera* Level::MainCam() const { return m_mainCam.Get(); }
Level::ManagedCamera* Level::IntroCam() const { return m_introCam.Get(); }
Level::ManagedCamera* Level::FinishCam() const { return m_finishCam.Get(); }
MergeElementTypeWarrior* Level::PlayerType() const { return m_playerType.Get(); }
MergeElementTypeWarrior* Level::EnemyType() const { return m_enemyType.Get(); }

// Just stores the values, so the moment of the call matters. The start charge is read in Init, and
// auto spawn in ShowInGameMenu and StartGameplay, where the button listener and the timer are set
// up; a later call changes neither of them. The cooldown and the maximum are also read by
// UpdateSpawnCharge as frames pass, and take effect there at once.
void Level::SetSpawn(bool autoSpawn, float cooldown, int startCharge, int maxCharge) {
  m_autoSpawn = autoSpawn;
  m_spawnCooldown = cooldown;
  m_spawnStartCharge = startCharge;
  m_spawnMaxCharge = maxCharge;
}

// --- Lifecycle

void Level::Start() {
  // With a game manager in the scene, Start leaves it to others to call Init.
  if (engine::FindFirstObjectOfType<GameManager>()) return;
  // Without the game's loop nobody goes on to another level: this one just says why it doesn't play.
  if (const std::string problem = UnusableTemplate(); !problem.empty()) {
    engine::Log::Error("Level " + Name() + " can't be played: " + problem, this);
    return;
  }
  Init();
}

// Neither step waits for StartGameplay, so the spawn charge already builds up during the intro.
void Level::Update() {
  UpdateSpawnCharge();
  UpdateCameraFollow();
}

// Takes back the listener that ShowInGameMenu added: the menu belongs to the menu manager and can
// outlive the level, and its button would otherwise still refer to a destroyed one.
void Level::OnDestroy() {
  if (!VelkorTools::Menus::MenuManager::Instance()) return;
  if (Menus::InGameMenu* menu = InGameMenuOrNone()) menu->OnPlayButtonSpawn.RemoveListener(this, &Level::AddOnGrid);
}

// --- Set-up

void Level::Init() {
  // The level manager announces a level that already set itself up when no game manager runs the loop.
  if (m_isInitialized) return;
  // Set before the work starts, so a second call does nothing. Running the steps twice would spawn
  // the start pieces again and double the listeners on the board and the chunks.
  m_isInitialized = true;
  ApplyRenderSettings();
  DisableDuplicateEventSystem();
  InitBoard();
  // Has to come before InitCameras, which aims at the last chunk and at the current one, both
  // found here.
  InitChunks();
  InitCameras();
  m_characters.clear();
  m_firstMerge = true;
  m_firstDrop = true;
  // Set before ShowInGameMenu below, which displays it. It isn't capped: a start charge above the
  // maximum stands, and UpdateSpawnCharge adds nothing until it has been spent to below the
  // maximum.
  m_spawnCharge = m_spawnStartCharge;
  engine::Ref<Level> self(this);
  // The lambda holds a Ref rather than `this`: if the level is destroyed during the intro, the Ref
  // reads as none and the call does nothing.
  engine::Tweens::DelayedCall(m_introCamDuration, [self] { if (self) self->BlendToPlayCamera(); }, this);
  ShowInGameMenu();
}

// Gives the first reason why the level can't be played, or an empty string when it can. The chain
// is tested before its two templates because they are read through it. The enemy chains aren't
// looked at.
std::string Level::UnusableTemplate() const {
  const MergeElementTypeWarrior* chain = m_playerType.Get();
  if (!chain) return "it has no player chain (m_playerType)";
  if (!chain->MergeElementStavel()) return UnusableTemplateOf(*chain, "piece template", "m_mergeElementStavel");
  if (!chain->WarriorStavel()) return UnusableTemplateOf(*chain, "warrior template", "m_warriorStavel");
  return {};
}

void Level::BlendToPlayCamera() {
  ManagedCamera* mainCam = m_mainCam.Get();
  const VelkorTools::CameraManager::CameraManager* cameras = VelkorTools::CameraManager::CameraManager::Instance();
  // A switch that can't happen never calls back: play then starts at once rather than never.
  if (!mainCam || !cameras || cameras->CurrentManagedCamera() == mainCam) {
    // Already being on the play camera is no error, just nothing to blend; the message is for a
    // missing camera or camera manager.
    if (!mainCam || !cameras) engine::Log::Error("Level " + Name() + ": no play camera to blend to; play starts now", this);
    StartGameplay();
    return;
  }
  engine::Ref<Level> self(this);
  mainCam->Transition([self] {
    if (self) self->StartGameplay();
  });
}

void Level::ApplyRenderSettings() {
  if (VelkorTools::RenderSettings::RenderSettingData* data = m_renderSettingsData.Get()) data->Apply();
}

// The first scene and the level scene can each bring an event system. When two or more are active,
// the one under this level is switched off and the outside one stays.
void Level::DisableDuplicateEventSystem() {
  std::vector<engine::EventSystem*> active;
  for (engine::EventSystem* system : engine::FindObjectsOfType<engine::EventSystem>()) {
    if (system->IsActiveAndEnabled()) active.push_back(system);
  }
  // A lone active event system is kept even if it is the level's own, or the user interface would
  // have none left to handle input.
  if (active.size() < 2) return;
  for (engine::EventSystem* system : active) {
    if (system->GetTransform().IsChildOf(GetTransform())) {
      system->GetSceneObject().SetActive(false);
      // At most one is switched off; if none of the active ones lies under this level, they all
      // stay.
      return;
    }
  }
}

void Level::InitBoard() {
  Fendrel::GridDragController* board = m_gridDragController.Get();
  if (!board) {
    engine::Log::Error("Level " + Name() + " has no board: nothing spawns", this);
    return;
  }
  // The rendering camera lives in the first scene, which a level scene's file can't refer to.
  if (!board->GetCamera()) board->SetCamera(engine::Camera::Main());
  // Runs after the camera has been given and before the first spawn below.
  board->Init();
  // Just the number of start elements counts: each piece comes from SpawnElement, of the player's
  // chain at the lowest level, and the entries themselves aren't read. The first spawn that fails
  // ends the loop.
  for (size_t i = 0; i < m_startElements.size(); ++i) {
    if (!SpawnElement(false)) break;
  }
  // The board and its pieces stay hidden through the intro; StartGameplay displays them.
  board->Display(false, m_mergeElementsContainer ? &m_mergeElementsContainer->GetSceneObject() : nullptr);
  board->AddOnStartDrag(this, &Level::ControllerStartDrag);
  board->AddOnDrag(this, &Level::ControllerDrag);
  board->AddOnMerge(this, &Level::ControllerMerge);
  // OnExitGrid has two overloads, and the cast picks the one taking a screen point. That one finds
  // the ground under the drop and then calls the other with a world position.
  board->AddOnExitGridListerner(
      this, static_cast<void (Level::*)(engine::Vector2, MergeElement3D*)>(&Level::OnExitGrid));
}

// The intro and finish cameras both follow and look at the last chunk, the castle. The play camera
// starts on the current chunk, so InitChunks must have run. Without chunks the targets are set to
// none.
void Level::InitCameras() {
  Chunk* castle = m_chunks.empty() ? nullptr : m_chunks.back().Get();
  engine::Transform* castleTransform = castle ? &castle->GetTransform() : nullptr;
  AimCamera(m_introCam.Get(), castleTransform, castleTransform, true);
  FollowCurrentChunk();
  AimCamera(m_finishCam.Get(), castleTransform, castleTransform, true);
  m_cameraIsFollowingCharacter = false;
}

void Level::ShowInGameMenu() {
  Menus::InGameMenu* menu = VelkorTools::Menus::MenuManager::Instance() ? InGameMenuOrNone() : nullptr;
  if (!menu) return;
  menu->Show(nullptr, false, nullptr, true);
  menu->DisplaySpawnCharge(m_spawnCharge);
  // With auto spawn the timer calls AddOnGrid instead, so the button isn't hooked up.
  if (!m_autoSpawn) menu->OnPlayButtonSpawn.AddListener(this, &Level::AddOnGrid);
}

// Reached once the play camera has arrived, or straight from BlendToPlayCamera when there is
// nothing to blend.
void Level::StartGameplay() {
  ShowMergeFtue();
  Fendrel::GridDragController* board = m_gridDragController.Get();
  if (board) {
    board->Display(true, m_mergeElementsContainer ? &m_mergeElementsContainer->GetSceneObject() : nullptr);
    // Remembered here so that ControllerStartDrag can put it back at the start of a drag.
    m_initialDragOffset = board->m_dragOffset.y;
  }
  // Play time counts from here, so the seconds sent with the events and with the win leave out the
  // intro.
  m_startTime = engine::Time::GameTime();
  m_mergeCounter = 0;
  if (m_autoSpawn) {
    // The period is also the first delay: with a cooldown of 2 s the timer fires 2, 4 and 6 s
    // after play starts, not at once.
    const float period = SpawnTimerPeriod();
    InvokeRepeating("AddOnGrid", period, period);
  }
}

float Level::SpawnTimerPeriod() const {
  // The comparison is false for NaN as well as for 0 and negative values, and isfinite turns away
  // infinity.
  if (m_spawnCooldown > 0.0f && std::isfinite(m_spawnCooldown)) return m_spawnCooldown;
  engine::Log::Warning("Level " + Name() + ": a spawn cooldown of " + std::to_string(m_spawnCooldown) +
                           " s can't time the spawns; one spawn is asked for every frame",
                       this);
  return 0.0f;
}

// --- Spawning

void Level::UpdateSpawnCharge() {
  // At the maximum the clock stands still: no time is saved up toward the next charge until one
  // has been spent.
  if (m_spawnCharge >= m_spawnMaxCharge) return;
  m_elapsedTime += engine::Time::DeltaTime();
  // Written as a negated "greater than" so that a NaN cooldown returns here; with "<=" it would
  // pass, and the subtraction below would turn the elapsed time into NaN for good.
  if (!(m_elapsedTime > m_spawnCooldown)) return;
  // The cooldown is subtracted rather than the clock set to 0, so no time is lost: with a cooldown
  // of 2 s, 1.9 s plus a frame of 0.25 s gives a charge and leaves 0.15 s. A frame adds one charge
  // at most, and a longer surplus is used up by the next frames.
  m_elapsedTime -= m_spawnCooldown;
  m_spawnCharge += 1;
  DisplaySpawnCharge();
}

void Level::DisplaySpawnCharge() const {
  if (!VelkorTools::Menus::MenuManager::Instance()) return;
  if (Menus::InGameMenu* menu = InGameMenuOrNone()) menu->DisplaySpawnCharge(m_spawnCharge);
}

// Called by the menu's button or, with auto spawn, by the timer. The charge limits just the
// button; the timer spawns at any charge.
void Level::AddOnGrid() {
  if (!m_autoSpawn && m_spawnCharge < 1) return;
  Fendrel::GridDragController* board = m_gridDragController.Get();
  // A full board or a piece being moved refuses the spawn before the charge is touched, so the
  // request costs nothing.
  if (!board || board->IsFull() || board->IsMovingElement()) return;
  if (!SpawnElement(true)) return;
  // Spent only after a piece was really made.
  m_spawnCharge -= 1;
  DisplaySpawnCharge();
}

// Makes one piece of the player's chain at the lowest level, or returns null when there is no
// board or the board makes none. InitBoard uses it for the hidden start pieces and AddOnGrid for
// the visible ones.
MergeElement3D* Level::SpawnElement(bool visible) {
  Fendrel::GridDragController* board = m_gridDragController.Get();
  if (!board) return nullptr;
  MergeElement3D* piece = board->Spawn(m_playerType.Get(), LowerCharacterLevel() + 1, m_mergeElementsContainer.Get(), visible);
  if (!piece) return nullptr;
  ResizeWarriorOf(*piece, GetSizeByLvl(piece->Level - 1));
  // The listener sits on the piece, not on the board, so each new piece needs its own.
  piece->AddOnMergeListerner(this, &Level::GridOnMerge);
  return piece;
}

void Level::ResizeWarriorOf(MergeElement& piece, float scale) {
  Character* warrior = piece.GetComponentInChildren<Character>(true);
  if (!warrior) {
    engine::Log::Error("Level " + Name() + ": the piece " + piece.Name() + " carries no character to resize", this);
    return;
  }
  warrior->Resize(scale);
}

// Runs for a merge of pieces that carry this listener; just the resulting piece matters here. It
// is apart from ControllerMerge, which the board calls for the tutorial and the events.
void Level::GridOnMerge(MergeElement* /*from*/, MergeElement* /*to*/, MergeElement* newMergeElement) {
  if (!newMergeElement) return;
  ResizeWarriorOf(*newMergeElement, GetSizeByLvl(newMergeElement->Level));
  // The result is a new piece that didn't pass through SpawnElement. Without a listener of its
  // own, the next merge made from it would go by without a resize.
  newMergeElement->AddOnMergeListerner(this, &Level::GridOnMerge);
}

// Maps a level linearly to a scale. With a lower level of 2 and a maximum of 10 the range runs
// from 2 to 12, so level 7 lies halfway: with sizes of 1 and 2 it gets 1.5.
float Level::GetSizeByLvl(int lvl) const {
  const float lower = static_cast<float>(LowerCharacterLevel());
  const float top = lower + static_cast<float>(MaximumCharacterLevel());
  const float t = engine::Mathf::InverseLerp(lower, top, static_cast<float>(lvl));
  return engine::Mathf::Lerp(m_minLvlSize, m_maxLvlSize, t);
}

// --- Drag hooks

void Level::ControllerStartDrag(MergeElement* /*piece*/) {
  // Starts the drag from the height recorded in StartGameplay, so a change made to the offset
  // during an earlier drag doesn't carry over.
  if (Fendrel::GridDragController* board = m_gridDragController.Get()) board->m_dragOffset.y = m_initialDragOffset;
}

void Level::ControllerDrag() {
  // Until the first merge the running hand shows the merge hint, which a drag ends. After it, the
  // hand shows the drop hint, which has to survive dragging and is stopped by the drop in
  // OnExitGrid.
  if (!m_firstMerge) return;
  HandTutoController* hand = HandOrNone();
  if (hand && hand->IsRunning()) hand->Stop();
}

void Level::ControllerMerge(MergeElement* piece) {
  if (m_firstMerge) {
    // Cleared before the drop hint starts, because ControllerDrag stops the hand for as long as
    // this is set.
    m_firstMerge = false;
    ShowSpawnUnitFtue(piece);
  }
  SendCustomMergeEvent(piece);
}

// --- Tutorials

bool Level::TutorialsApply() const {
  if (!HandOrNone()) return false;
  const GameManager* manager = GetGameManager();
  // Without a game manager the level counts as number 1. The limit is inclusive: with
  // m_levelWithFtue at 2, levels 1 and 2 have the tutorial.
  const int levelNumber = manager ? manager->FakeLevelIndex() : 1;
  return levelNumber <= m_levelWithFtue;
}

void Level::ShowMergeFtue() {
  const Fendrel::GridDragController* board = m_gridDragController.Get();
  if (!board || !TutorialsApply()) return;
  std::vector<MergeElement*> pieces;
  for (const engine::Ref<MergeElement>& piece : board->MergeElements()) {
    if (piece) pieces.push_back(piece.Get());
  }
  // The hint needs at least three live pieces on the board; with fewer, no hand is shown.
  if (pieces.size() < 3) return;
  // Puts the two lowest pieces first: levels 2, 1, 1 give the two of level 1. Being stable, the
  // sort keeps the board's order among equal levels, so the same board gives the same hint.
  std::stable_sort(pieces.begin(), pieces.end(),
                   [](const MergeElement* a, const MergeElement* b) { return a->Level < b->Level; });
  ShowMergeFtue(pieces[0], pieces[1]);
}

void Level::ShowMergeFtue(MergeElement* from, MergeElement* to) {
  HandTutoController* hand = HandOrNone();
  const Fendrel::GridDragController* board = m_gridDragController.Get();
  if (!hand || !board || !from || !to) return;
  hand->FromToWorld(from->GetTransform().Position(), to->GetTransform().Position(), board->GetCamera());
  hand->SetText(m_ftueMergeText);
}

void Level::ShowSpawnUnitFtue(MergeElement* piece) {
  // Only while no unit has been released yet: a hand started later would never be stopped.
  if (!piece || !m_firstDrop || !TutorialsApply()) return;
  // Not tested for null below: TutorialsApply has already returned false when there is no hand.
  HandTutoController* hand = HandOrNone();
  const Fendrel::GridDragController* board = m_gridDragController.Get();
  if (!board) return;
  const engine::Vector3 from = piece->GetTransform().Position();
  // The hand points from the merged piece to a spot 5 units further along world z, the axis along
  // which units are measured against the chunks.
  hand->FromToWorld(from, from + engine::Vector3(0, 0, 5), board->GetCamera());
  hand->SetText(m_ftueDropText);
}

void Level::StopTutorialHand() const {
  HandTutoController* hand = HandOrNone();
  if (hand && hand->IsRunning()) hand->Stop();
}

// --- Analytics

std::string Level::RoundedSeconds(float seconds) {
  // Converting NaN or infinity to an integer is undefined, so these give "0". Ties go to the even
  // number: 2.5 gives "2" and 3.5 gives "4".
  if (!std::isfinite(seconds)) return "0";
  // nearbyint rounds in the default mode, to nearest with ties to even.
  return std::to_string(static_cast<long long>(std::nearbyint(static_cast<double>(seconds))));
}

float Level::SecondsSincePlayStart() const { return engine::Time::GameTime() - m_startTime; }

// Empty when there is no level manager or no active level; the events are then still sent, with
// that part blank.
std::string Level::LevelId() {
  const VelkorTools::LevelManager::LevelManager* manager = VelkorTools::LevelManager::LevelManager::Instance();
  const VelkorTools::LevelManager::Levels::LevelData* data = manager ? manager->ActiveLevelData() : nullptr;
  return data ? data->Id() : std::string();
}

void Level::SendCustomMergeEvent(MergeElement* piece) {
  // Counted before the test below, so the number includes merges for which no event could be sent.
  m_mergeCounter += 1;
  const GameManager* manager = GetGameManager();
  if (!manager || !piece) return;
  const Fendrel::MergeElementType* type = piece->GetMergeElementType();
  // With a round text of "3", level id "L7", the fourth merge, a type named "Knight", a piece
  // Level of 1 and 12.4 s of play, the event reads "custom_merge:3.L7:4.Knight.2:12". The piece's
  // level is sent plus one.
  VelkorTools::OrvoManager::Analytics::CustomEvent(
      "custom_merge:" + manager->FormatedRound() + "." + LevelId() + ":" + std::to_string(m_mergeCounter) + "." +
      (type ? type->TypeName() : std::string()) + "." + std::to_string(piece->Level + 1) + ":" +
      RoundedSeconds(SecondsSincePlayStart()));
}

// Needs a game manager, which it uses without a test: both callers return first when there is
// none.
std::string Level::UnitEventText(const std::string& prefix, const Character& unit) const {
  const GameManager* manager = GetGameManager();
  return prefix + manager->FormatedRound() + "." + LevelId() + ":" + unit.CharacterName() + "." +
         std::to_string(unit.Level()) + "." + GetChunkName(unit) + ":" + RoundedSeconds(SecondsSincePlayStart());
}

void Level::SendCustomSpawnUnitEvent(const Character& unit) const {
  if (!GetGameManager()) return;
  VelkorTools::OrvoManager::Analytics::CustomEvent(UnitEventText("custom_spawn_unit:", unit));
}

void Level::SendCustomDeathUnitEvent(const Character& unit) const {
  if (!GetGameManager()) return;
  VelkorTools::OrvoManager::Analytics::CustomEvent(UnitEventText("custom_death_unit:", unit));
}

// Finds the last chunk that starts at or before the unit, which relies on the chunks' z growing in
// list order. With chunks at z 0, 20 and 40, a unit at 25 passes the first two and stops at the
// third, so it gets the second one's name. A unit before the first chunk gets the current chunk's
// name.
std::string Level::GetChunkName(const Character& unit) const {
  std::string name = m_currentChunk ? m_currentChunk->Name() : std::string();
  const float unitZ = unit.Position().z;
  for (const engine::Ref<Chunk>& chunk : m_chunks) {
    if (!chunk) continue;
    if (chunk->Position().z > unitZ) break;
    name = chunk->Name();
  }
  return name;
}

// --- Chunks

void Level::InitChunks() {
  m_chunks.clear();
  if (engine::Transform* container = m_chunkContainer.Get()) {
    for (Chunk* chunk : container->GetComponentsInChildren<Chunk>()) m_chunks.emplace_back(chunk);
  }
  // The order under the container is the order of play: it decides which chunk is current, which
  // comes next and which one, the last, is the castle.
  std::stable_sort(m_chunks.begin(), m_chunks.end(), [](const engine::Ref<Chunk>& a, const engine::Ref<Chunk>& b) {
    return a->GetTransform().GetSiblingIndex() < b->GetTransform().GetSiblingIndex();
  });
  for (size_t i = 0; i < m_chunks.size(); ++i) {
    Chunk* chunk = m_chunks[i].Get();
    InitEnemies(chunk->CharactersInChildren());
    engine::Ref<Level> self(this);
    engine::Ref<Chunk> completed(chunk);
    // Added before the chunk's Init, so that a completion is heard from the start. One raised
    // while this loop runs still changes nothing: OnChunkCompleted accepts just the current chunk,
    // which is chosen further down.
    chunk->AddOnCompletedListerner([self, completed] {
      if (self) self->OnChunkCompleted(completed.Get());
    });
    const bool isLast = i + 1 == m_chunks.size();
    // The last chunk, the castle, gets the building chain and the others the enemy chain.
    chunk->Init(isLast ? m_enemyBuildingType.Get() : m_enemyType.Get());
  }
  // Only reported: set-up goes on without a current chunk, and the code that uses m_currentChunk
  // has to cope with none.
  if (m_chunks.size() < 2) {
    engine::Log::Error("Level " + Name() + " has " + std::to_string(m_chunks.size()) +
                           " chunks: a level needs a first stretch and a castle",
                       this);
  }
  // Play starts at the second chunk, as the first is the opening stretch. With four chunks the
  // current index goes 1, 2, 3, and completing 3, the castle, wins.
  m_currentChunkId = 1;
  m_currentChunk = m_chunks.size() > 1 ? m_chunks[1] : engine::Ref<Chunk>();
}

void Level::InitEnemies(const std::vector<Character*>& characters) {
  const MergeElementTypeWarrior* enemyType = m_enemyType.Get();
  // The highest level an enemy may get: the length of the enemy chain, or the maximum character
  // level when no chain is set.
  const int chainLength = enemyType ? enemyType->Length() : MaximumCharacterLevel();
  // Counts down with an unsigned index: the test comes before the decrement, so an empty list or
  // index 0 ends the loop without wrapping around.
  for (size_t i = characters.size(); i-- > 0;) {
    Character* character = characters[i];
    if (!dynamic_cast<EnemyWarrior*>(character)) {
      engine::Log::Error(character->Name() +
                             " have invalide character type \n Chunk consider only character from the type "
                             "Qel.EnemyWarrior as valide enemy",
                         character);
      continue;
    }
    // The level set on the enemy is raised by the current lower level, up to the cap: 4 with a
    // lower level of 2 makes 6, which a chain of length 5 cuts to 5.
    const int level = std::min(character->Level() + LowerCharacterLevel(), chainLength);
    character->Init(level);
    engine::Log::Info("newLvl = " + std::to_string(level));
    // The size follows the level read back from the character after Init.
    character->Resize(GetSizeByLvl(character->Level()));
  }
}

void Level::OnChunkCompleted(const Chunk* chunk) {
  // Just the current chunk can move the level on. A completion from another chunk, or one that
  // comes after the win, is ignored, so the index can't skip a stretch.
  if (m_isWon || !chunk || chunk != m_currentChunk.Get()) return;
  NextChunk();
}

void Level::NextChunk() {
  m_currentChunkId += 1;
  const int count = static_cast<int>(m_chunks.size());
  // Past the last chunk the level is won; m_currentChunk stays on the last one.
  if (m_currentChunkId >= count) {
    Win();
    return;
  }
  m_currentChunk = m_chunks[static_cast<size_t>(m_currentChunkId)];
  const bool isLast = m_currentChunkId == count - 1;
  if (isLast) {
    // Sends in what is left on the board when the castle is reached. m_currentChunk is already the
    // castle here, so the released units get its enemies.
    FullGridAttack();
    const GameManager* manager = GetGameManager();
    if (manager && manager->CurrentABTest() == GameManager::eABTest::ENEMY_DINO) {
      // In this variant reaching the castle wins at once. The units just released are in
      // m_characters by now, so Win sends them to the castle too.
      Win();
      return;
    }
  }
  Character* lastUnit = LastCharacter();
  // Between stretches the camera travels with the newest unit until UpdateCameraFollow hands it
  // over to the chunk. At the castle, or with no unit alive, it goes straight to the chunk.
  if (lastUnit && !isLast) {
    engine::Transform& target = CameraTarget();
    target.SetPosition(engine::Vector3(0, 0, lastUnit->Position().z));
    AimCamera(m_mainCam.Get(), &target, nullptr, false);
    m_cameraIsFollowingCharacter = true;
  } else {
    FollowCurrentChunk();
  }
  // A chunk without enemies can complete inside this call, which comes back through
  // OnChunkCompleted into a nested NextChunk.
  if (Chunk* current = m_currentChunk.Get()) current->CheckIfEnnemiesExist();
  // An empty chunk passed inside the call above may have won the level: the units are done then.
  if (m_isWon) return;
  // Read from m_currentChunk again rather than from `current`, since a nested call may have moved
  // on to a later chunk.
  const std::vector<Character*> enemies = m_currentChunk ? m_currentChunk->EnemiesAsArray() : std::vector<Character*>();
  // Loops over a copy, because OnCharacterDeath removes units from m_characters and would upset a
  // loop over the list itself.
  for (const engine::Ref<Character>& unit : std::vector<engine::Ref<Character>>(m_characters)) {
    if (!unit) continue;
    unit->SetEnemies(enemies);
    unit->SetSpeedUp();
  }
}

// --- Hand-over

void Level::OnExitGrid(engine::Vector2 mousePosition, MergeElement3D* mergeElement3D) {
  const engine::Camera* camera = engine::Camera::Main();
  Fendrel::GridDragController* board = m_gridDragController.Get();
  if (!camera && board) camera = board->GetCamera();
  bool placed = false;
  engine::NavMeshHit navHit;
  if (camera) {
    const engine::Vector3 origin = camera->GetTransform().Position();
    // The drop point one unit in front of the camera; together with the camera's position it gives
    // the direction of the ray.
    const engine::Vector3 screenPoint = camera->ScreenToWorldPoint(engine::Vector3(mousePosition.x, mousePosition.y, 1.0f));
    const engine::Ray ray(origin, screenPoint - origin);
    // The ground is taken as the flat plane y = 0, whatever the scene's geometry.
    const engine::Plane ground(engine::Vector3::Up(), engine::Vector3::Zero());
    float enter = 0.0f;
    // Tested in this order because the distance is valid only after the ray met the plane. The
    // point found is then moved to the nearest spot of the navigation mesh within 100 units, so a
    // drop beside the walkable area still releases the unit.
    placed = ground.Raycast(ray, enter) &&
             engine::NavMesh::SamplePosition(ray.GetPoint(enter), 100.0f, navHit, engine::NavMesh::c_allAreas) &&
             navHit.hit;
  }
  if (placed) {
    OnExitGrid(navHit.position, mergeElement3D);
    return;
  }
  engine::Log::Warning("Level " + Name() + ": no ground under the drop; the piece goes back to the board", this);
  if (board) board->ReturnSelectionToStartCell();
}

void Level::OnExitGrid(const engine::Vector3& worldPosition, MergeElement3D* mergeElement3D) {
  if (!mergeElement3D) return;
  const Fendrel::GridDragController* board = m_gridDragController.Get();
  // Asked before the piece is destroyed. On an inactive board the piece just goes, and no unit is
  // released.
  const bool boardActive = board && board->GetSceneObject().ActiveInHierarchy();
  // The lines below still read the piece and take its character out, so they depend on the
  // destruction not being carried out within this call.
  ObjectX::SafeDestroy(&mergeElement3D->GetSceneObject());
  if (!boardActive) return;
  Character* unit = mergeElement3D->GetComponentInChildren<Character>(true);
  if (!unit) {
    engine::Log::Error("Level " + Name() + ": the piece " + mergeElement3D->Name() + " carries no character", this);
    return;
  }
  unit->Init(mergeElement3D->Level);
  // Has to happen before the piece is really gone, as the character is its child and would be
  // destroyed with it.
  unit->GetTransform().SetParent(nullptr, true);
  unit->GetTransform().SetPosition(worldPosition);
  // Added at the end: LastCharacter reads the list from the back to find the newest unit.
  m_characters.emplace_back(unit);
  unit->SetEnemies(m_currentChunk ? m_currentChunk->EnemiesAsArray() : std::vector<Character*>());
  unit->SetSpeedUp();
  SendCustomSpawnUnitEvent(*unit);
  unit->AddOnDeathListerner(this, &Level::OnCharacterDeath);
  if (auto* vibration = VelkorTools::VibrationManager::VibrationManager::Instance()) vibration->Vibrate(m_spawnVibration);
  if (m_firstDrop && HandOrNone()) {
    // Cleared so that ShowSpawnUnitFtue starts no drop hint after this; a later merge would
    // otherwise bring up a hand that nothing stops.
    m_firstDrop = false;
    HandOrNone()->Stop();
  }
}

void Level::FullGridAttack() {
  Fendrel::GridDragController* board = m_gridDragController.Get();
  if (!board) return;
  // A copy, because releasing the pieces can change the board's own list during the loop.
  const std::vector<engine::Ref<MergeElement>> pieces = board->MergeElements();
  for (size_t i = pieces.size(); i-- > 0;) {
    MergeElement3D* piece = dynamic_cast<MergeElement3D*>(pieces[i].Get());
    // A piece waiting for its destruction has already been through OnExitGrid and must not be
    // released a second time.
    if (!piece || piece->IsPendingDestroy()) continue;
    // Calls the world position overload: each unit starts where its piece stands, with no camera
    // ray or search for ground.
    OnExitGrid(piece->Position(), piece);
  }
  // Hidden after the loop, since OnExitGrid releases no unit when the board isn't active.
  board->Display(false, m_mergeElementsContainer ? &m_mergeElementsContainer->GetSceneObject() : nullptr);
}

void Level::OnCharacterDeath(Character* character) {
  if (!character) return;
  SendCustomDeathUnitEvent(*character);
  // Taken off the list so that the camera, NextChunk and Win no longer deal with a dead unit.
  ListX::RemoveIfContains(m_characters, engine::Ref<Character>(character));
}

// The newest unit still there: entries whose character has been destroyed read as none and are
// passed over. Null when no unit is left.
Character* Level::LastCharacter() const {
  for (size_t i = m_characters.size(); i-- > 0;) {
    if (Character* unit = m_characters[i].Get()) return unit;
  }
  return nullptr;
}

// --- Camera

engine::Transform& Level::CameraTarget() {
  // Made on first use and kept for later stretches. As a child of the level it goes away together
  // with it.
  if (!m_cameraTarget) {
    engine::SceneObject* target = engine::SceneObject::Create("CameraTarget");
    target->GetTransform().SetParent(&GetTransform(), false);
    target->GetTransform().SetLocalPosition(engine::Vector3::Zero());
    m_cameraTarget = target;
  }
  return m_cameraTarget->GetTransform();
}

// Leaves the look-at target of the play camera alone; without a current chunk the camera follows
// nothing.
void Level::FollowCurrentChunk() {
  Chunk* current = m_currentChunk.Get();
  AimCamera(m_mainCam.Get(), current ? &current->GetTransform() : nullptr, nullptr, false);
}

void Level::UpdateCameraFollow() {
  if (!m_cameraIsFollowingCharacter) return;
  const Chunk* current = m_currentChunk.Get();
  const Character* lastUnit = LastCharacter();
  // With every released unit dead there is nothing to follow: back to the chunk.
  if (!current || !lastUnit) {
    FollowCurrentChunk();
    m_cameraIsFollowingCharacter = false;
    return;
  }
  engine::Transform& target = CameraTarget();
  const engine::Vector3 position = target.Position();
  if (position.z < current->Position().z) {
    // The target doesn't move back: at z 12 with the newest unit at 9 it stays at 12, and it goes
    // on once that unit passes it. This keeps the camera steady when a unit is released behind the
    // others.
    target.SetPosition(engine::Vector3(0, 0, std::max(position.z, lastUnit->Position().z)));
    return;
  }
  // The target has reached the chunk, so the camera follows the chunk from now on, until NextChunk
  // starts the next trip.
  FollowCurrentChunk();
  m_cameraIsFollowingCharacter = false;
}

// --- Win

void Level::Win() {
  if (m_isWon) return;
  // Set first, so that a completion or a second Win raised by the steps below is ignored and the
  // finish is announced once.
  m_isWon = true;
  if (VelkorTools::Menus::MenuManager::Instance()) {
    if (Menus::InGameMenu* menu = InGameMenuOrNone()) menu->Hide(nullptr, nullptr, true);
  }
  if (m_autoSpawn) CancelInvoke("AddOnGrid");
  if (Fendrel::GridDragController* board = m_gridDragController.Get()) {
    board->Display(false, m_mergeElementsContainer ? &m_mergeElementsContainer->GetSceneObject() : nullptr);
  }
  StopTutorialHand();
  engine::Log::Info("WinLevel");
  // Null when the last chunk isn't a ChunkEnd; the win then goes on without a walk to the castle.
  ChunkEnd* castle = m_chunks.empty() ? nullptr : dynamic_cast<ChunkEnd*>(m_chunks.back().Get());
  const engine::Transform* destination = castle ? castle->CastleDestination() : nullptr;
  if (!destination) engine::Log::Error("Level " + Name() + " has no castle destination: units stay where they are", this);
  const GameManager* manager = GetGameManager();
  // Without a manager a variant other than ENEMY_DINO is taken, so the units aren't sent to the
  // castle.
  const GameManager::eABTest variant = manager ? manager->CurrentABTest() : GameManager::eABTest::SL04;
  for (const engine::Ref<Character>& entry : std::vector<engine::Ref<Character>>(m_characters)) {
    Character* unit = entry.Get();
    if (!unit) continue;
    unit->SetIsFinish(true);
    if (variant == GameManager::eABTest::ENEMY_DINO && destination) {
      // A unit that arrives is destroyed. Its entry in m_characters then reads as none, and
      // FinishLook passes over it.
      unit->GoTo(destination->Position(), [](Character* arrived) { ObjectX::SafeDestroy(&arrived->GetSceneObject()); });
    }
    unit->ForceDisplayLife(false);
  }
  VelkorTools::Core::DesignPatterns::EventBus::Get<OnFinish>().Invoke(
      OnFinishArgs(StandardSaveData::ERunStatus::WON, SecondsSincePlayStart()));
  engine::Ref<Level> self(this);
  engine::Tweens::DelayedCall(m_finishCamDelay, [self] { if (self) self->PlayFinishCamera(); }, this);
  engine::Tweens::DelayedCall(m_finishCamDelay, [self] { if (self) self->PlayCastleFinish(); }, this);
  // The win screen comes halfway through the blend to the finish camera: with a delay of 1 s and a
  // transition of 2 s, the camera and the castle start at 1 s and FinishLook runs at 2 s.
  engine::Tweens::DelayedCall(m_finishCamDelay + HalfFinishTransition(), [self] { if (self) self->FinishLook(); }, this);
}

void Level::PlayFinishCamera() {
  if (ManagedCamera* camera = m_finishCam.Get()) camera->Transition();
}

void Level::PlayCastleFinish() {
  ChunkEnd* castle = m_chunks.empty() ? nullptr : dynamic_cast<ChunkEnd*>(m_chunks.back().Get());
  if (castle) castle->PlayAnim();
}

float Level::HalfFinishTransition() const {
  const ManagedCamera* camera = m_finishCam.Get();
  if (camera && camera->DefaultTransition()) return 0.5f * camera->DefaultTransition()->Duration();
  engine::Log::Error("Level " + Name() + ": the finish camera has no transition of its own; the camera manager's "
                         "default times the win screen",
                     this);
  const VelkorTools::CameraManager::CameraManager* manager = VelkorTools::CameraManager::CameraManager::Instance();
  const auto* fallback = manager ? manager->DefaultTransition() : nullptr;
  // With no default transition either, this is 0 and the win screen is due at the same moment as
  // the finish camera.
  return fallback ? 0.5f * fallback->Duration() : 0.0f;
}

void Level::FinishLook() {
  if (VelkorTools::Menus::MenuManager::Instance()) {
    VelkorTools::Menus::MenuList* menus = GameMenus();
    const Menus::FillBoxMenu* fillBox = menus ? menus->FillBoxMenu() : nullptr;
    engine::Log::Info(std::string("FillBoxMenu.IsInitialized = ") + (fillBox && fillBox->IsInitialized() ? "True" : "False"));
    if (Menus::WinMenu* winMenu = menus ? menus->WinMenu() : nullptr) {
      // The menu outlives the level, so without this test every won level would add one more
      // listener to the same button. Another menu gets a listener of its own.
      if (s_winMenuWithHideListener.Get() != winMenu) {
        s_winMenuWithHideListener = engine::Ref<engine::Object>(winMenu);
        engine::Ref<Menus::WinMenu> menu(winMenu);
        // Holds the menu and not the level, because the button may be pressed when this level is
        // already gone.
        winMenu->AddOnNextButtonListener([menu] {
          if (menu) menu->Hide(nullptr, nullptr, true);
        });
      }
      winMenu->Show(nullptr, false, nullptr, true);
    }
    for (const engine::Ref<Character>& unit : std::vector<engine::Ref<Character>>(m_characters)) {
      if (unit) unit->Win();
    }
  }
  // Outside the menu test, so the finish effect also plays in a level that runs without menus.
  if (engine::ParticleSystem* particle = m_finishParticle.Get()) particle->Play();
}

}  // namespace Qel
