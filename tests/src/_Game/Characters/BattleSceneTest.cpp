// The battle scene: three units sent against three enemies on a small navigation mesh, on the virtual
// clock. Who wins and when is checked, and a headless screenshot of the fight shows every character's
// look where its agent stands.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CharacterScene.h"
#include "engine/camera/Camera.h"
#include "engine/math/Color32.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/WindowSystem.h"

namespace battle_test {
namespace {

const Color c_unitColor = Color::Blue();
const Color c_enemyColor = Color::Red();
const Color c_groundColor{0.0f, 0.5f, 0.0f, 1.0f};

class BattleSceneTest : public CharacterScene {
 protected:
  struct Death {
    std::string name;
    float time;
  };

  // Units of level 2 (life 6, damage 2) at the back; enemies facing them: level 1 (life 3, damage 1) on
  // the sides and level 3 (life 12, damage 4) in the middle.
  void SetUpBattle() {
    // The crowd's separation keeps walkers a little short of the approach gap: bodies reach for it.
    bodyRadius = 1.5f;
    const float lanes[] = {-2.5f, 0.0f, 2.5f};
    const int enemyLevels[] = {1, 3, 1};
    for (int i = 0; i < 3; ++i) {
      EnemyWarrior* enemy = Spawn<EnemyWarrior>("Enemy_0" + std::to_string(i), {lanes[i], 0, 3}, 180.0f, enemyLevels[i]);
      Paint(*enemy, c_enemyColor);
      enemies.push_back(enemy);
      enemyRefs.emplace_back(enemy);
    }
    for (int i = 0; i < 3; ++i) {
      Warrior* unit = Spawn<Warrior>("Unit_0" + std::to_string(i), {lanes[i], 0, -6}, 0.0f, 2);
      Paint(*unit, c_unitColor);
      units.push_back(unit);
      unitRefs.emplace_back(unit);
    }
    for (Character* character : All()) {
      character->AddOnDeathListerner([this](Character* dying) {
        deaths.push_back(Death{dying->GetSceneObject().Name(), Time::GameTime()});
      });
    }
    // The chunk's enemies, in the chunk's order, handed to each unit as the level frees it.
    for (Character* unit : units) {
      unit->SetEnemies(enemies);
      unit->SetSpeedUp();
    }
  }

  std::vector<Character*> All() const {
    std::vector<Character*> all(enemies.begin(), enemies.end());
    all.insert(all.end(), units.begin(), units.end());
    return all;
  }

  static void Paint(Character& character, const Color& color) {
    auto material = std::make_shared<Material>(ShaderKind::Unlit);
    material->SetColor(color);
    character.GetVisualCharacter()->GetComponentInChildren<MeshRenderer>()->SetSharedMaterial(material);
  }

  // A dead character's object goes 10 s after its death: a side is checked through handles.
  static bool AllDead(const std::vector<Ref<Character>>& side) {
    for (const Ref<Character>& c : side) {
      if (c && !c->IsDead()) return false;
    }
    return true;
  }

  std::vector<Character*> enemies;
  std::vector<Character*> units;
  std::vector<Ref<Character>> enemyRefs;
  std::vector<Ref<Character>> unitRefs;
  std::vector<Death> deaths;
};

TEST_F(BattleSceneTest, TheUnitsWinAfterLosingTheOneThatMetTheStrongEnemy) {
  SetUpBattle();
  ASSERT_TRUE(RunUntil([&] { return AllDead(enemyRefs) || AllDead(unitRefs); }, 30.0f));

  // The middle unit trades hits with the strong enemy and falls first (two of its hits of 4 against a life
  // of 6). The side units turn their looks onto their enemies at 10 degrees a second before their hits land,
  // finish them together, then take the strong one, which lost its target and stands idle.
  ASSERT_EQ(deaths.size(), 4u);
  EXPECT_EQ(deaths[0].name, "Unit_01");
  EXPECT_NEAR(deaths[0].time, 3.15f, 0.5f);
  EXPECT_EQ(deaths[1].name, "Enemy_00");
  EXPECT_EQ(deaths[2].name, "Enemy_02");
  EXPECT_NEAR(deaths[1].time, deaths[2].time, 0.05f);  // the battle is symmetric
  EXPECT_EQ(deaths[3].name, "Enemy_01");
  EXPECT_NEAR(deaths[3].time, 21.4f, 1.5f);

  EXPECT_TRUE(AllDead(enemyRefs));
  for (Character* unit : {units[0], units[2]}) {
    EXPECT_FALSE(unit->IsDead()) << unit->Name();
    EXPECT_TRUE(unit->IsFinish()) << unit->Name();
    EXPECT_FALSE(unit->IsAttacking()) << unit->Name();
  }
  // Nothing moves any more once the field is won.
  const std::vector<int> lives = {units[0]->GetLife()->CurrentLife(), units[2]->GetLife()->CurrentLife()};
  engine.RunFrames(120);
  EXPECT_EQ(lives, (std::vector<int>{units[0]->GetLife()->CurrentLife(), units[2]->GetLife()->CurrentLife()}));
}

class BattleScreenshotTest : public BattleSceneTest {
 protected:
  static constexpr int c_width = 160;
  static constexpr int c_height = 240;
};

TEST_F(BattleScreenshotTest, TheFightIsDrawnWithEveryCharacterWhereItsAgentIs) {
  std::string error;
  ASSERT_TRUE(engine.GetService<WindowSystem>().OpenHeadless(c_width, c_height, error)) << error;
  RenderSystem& renderer = engine.GetService<RenderSystem>();
  SceneObject* cameraObject = SceneObject::Create("Main Camera");
  cameraObject->GetTransform().SetPosition({0, 22, -5});
  cameraObject->GetTransform().LookAt({0, 0, -1.5f});
  Camera* camera = cameraObject->AddComponent<Camera>();
  camera->SetMainCamera(true);
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color::Black());
  SceneObject* floor = CreatePrimitive(PrimitiveType::Cube, "Floor");
  floor->GetTransform().SetPosition({0, -0.55f, 0});
  floor->GetTransform().SetLocalScale({40, 1, 40});
  auto floorMaterial = std::make_shared<Material>(ShaderKind::Unlit);
  floorMaterial->SetColor(c_groundColor);
  floor->GetComponent<MeshRenderer>()->SetSharedMaterial(floorMaterial);

  SetUpBattle();
  engine.RunFrames(75);  // 1.25 s: the units have closed in and the first swings are under way
  std::shared_ptr<Texture> frame = renderer.CaptureFrame();
  ASSERT_TRUE(frame);
  frame->SavePng("battle.png");

  auto probe = [&](const Vector3& world) {
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return frame->GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
  };
  auto near = [](Color32 pixel, const Color& expected) {
    const Color32 e(expected);
    return std::abs(pixel.r - e.r) < 16 && std::abs(pixel.g - e.g) < 16 && std::abs(pixel.b - e.b) < 16;
  };
  for (Character* character : All()) {
    ASSERT_FALSE(character->IsDead()) << character->Name();
    const Color expected = character->IsEnemy() ? c_enemyColor : c_unitColor;
    EXPECT_TRUE(near(probe(character->NavAgent()->GetTransform().Position()), expected)) << character->Name();
  }
  EXPECT_TRUE(near(probe({-7, 0, -1}), c_groundColor));
  EXPECT_TRUE(near(probe({7, 0, 5}), c_groundColor));
}

}  // namespace
}  // namespace battle_test
