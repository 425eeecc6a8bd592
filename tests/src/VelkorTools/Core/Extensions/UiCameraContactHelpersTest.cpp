// Rectangle insets, layer masks, camera culling by mask and by name, contact averages.
#include <gtest/gtest.h>

#include "VelkorTools/Core/Extensions/CameraX.h"
#include "VelkorTools/Core/Extensions/CollisionX.h"
#include "VelkorTools/Core/Extensions/LayerMaskX.h"
#include "VelkorTools/Core/Extensions/RectTransformX.h"
#include "engine/core/Engine.h"
#include "engine/core/LayerNames.h"
#include "engine/core/SceneObject.h"

namespace UiCameraContactHelpersTests {

using namespace VelkorTools::Core::Extensions;

TEST(RectTransformXTest, InsetsMoveOnlyTheirOwnEdge) {
  engine::Engine engine;
  engine::SceneObject* parent = engine::SceneObject::Create("parent");
  engine::RectTransform* parentRect = parent->AddComponent<engine::RectTransform>();
  parentRect->SetSizeDelta({200, 100});
  engine::SceneObject* child = engine::SceneObject::Create("child");
  engine::RectTransform* rt = child->AddComponent<engine::RectTransform>();
  rt->SetParent(parentRect, false);
  // Anchors at the parent's corners with zero size delta make the child fill the 200 x 100 parent,
  // so each offset equals an inset from an edge.
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  rt->SetAnchoredPosition({0, 0});

  // Four different values, set one after another, would expose a setter that disturbs an edge set
  // earlier.
  RectTransformX::SetLeft(*rt, 10);
  RectTransformX::SetRight(*rt, 20);
  RectTransformX::SetTop(*rt, 5);
  RectTransformX::SetBottom(*rt, 15);
  // OffsetMin holds left and bottom. OffsetMax holds right and top negated, because those insets
  // point inward from the upper corner.
  EXPECT_EQ(rt->OffsetMin(), engine::Vector2(10, 15));
  EXPECT_EQ(rt->OffsetMax(), engine::Vector2(-20, -5));
  // Width is 200 - 10 - 20 = 170, height 100 - 5 - 15 = 80.
  EXPECT_FLOAT_EQ(rt->Size().x, 170);
  EXPECT_FLOAT_EQ(rt->Size().y, 80);
}

TEST(LayerMaskXTest, ContainsTestsTheLayerBitModulo32) {
  struct Case {
    int32_t mask;
    int layer;
    bool contains;
  };
  // Only the low five bits of the layer count, so -1 reads as layer 31. INT32_MIN has just bit 31
  // set, and mask -1 has every bit set.
  const Case cases[] = {
      {0b1010, 1, true}, {0b1010, 2, false}, {0b1010, 33, true},  // 33 mod 32 = 1
      {0, 0, false},     {-1, 31, true},     {INT32_MIN, 31, true}, {INT32_MIN, -1, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LayerMaskX::Contains(c.mask, c.layer), c.contains) << c.mask << " layer " << c.layer;
  }
}

class CameraXTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::LayerNames::SetLayerName(8, "Pieces");
    camera = engine::SceneObject::Create("camera")->AddComponent<engine::Camera>();
    // Starts from an empty mask so that the tests know each bit they expect.
    camera->SetCullingMask(0);
  }
  // Layer names are reached through static calls and not held by the fixture, so the name given to
  // layer 8 is removed for later tests.
  void TearDown() override { engine::LayerNames::ResetToBuiltIn(); }
  engine::Engine engine;
  engine::Camera* camera = nullptr;
};

TEST_F(CameraXTest, ShowAndHideByMaskAndByName) {
  // Showing adds bits and keeps those already set: 0b11, then bit 8 by name.
  CameraX::LayerCullingShow(*camera, 0b11);
  CameraX::LayerCullingShow(*camera, "Pieces");
  EXPECT_EQ(camera->CullingMask(), 0b11 | (1 << 8));
  // Hiding clears bit 0 and then bit 8, leaving bit 1.
  CameraX::LayerCullingHide(*camera, 0b1);
  CameraX::LayerCullingHide(*camera, "Pieces");
  EXPECT_EQ(camera->CullingMask(), 0b10);
  // One common bit is enough: bit 1 is shown, bit 2 is not.
  EXPECT_TRUE(CameraX::LayerCullingIncludes(*camera, 0b110));
  EXPECT_FALSE(CameraX::LayerCullingIncludes(*camera, "Pieces"));
}

TEST_F(CameraXTest, IncludesIsFalseWhenTheOnlyCommonBitIsBit31) {
  camera->SetCullingMask(-1);
  // All layers are shown, but the common bits equal INT32_MIN, a negative number, and only a
  // positive result counts as included.
  EXPECT_FALSE(CameraX::LayerCullingIncludes(*camera, INT32_MIN));
  // Any common bit beside bit 31 still reads negative: the sign decides, as written.
  EXPECT_FALSE(CameraX::LayerCullingIncludes(*camera, INT32_MIN | 1));
  EXPECT_TRUE(CameraX::LayerCullingIncludes(*camera, INT32_MAX));
  // An unknown name is layer -1, whose bit wraps to bit 31.
  EXPECT_FALSE(CameraX::LayerCullingIncludes(*camera, "NoSuchLayer"));
  // Hiding the unknown name therefore clears bit 31 and turns the full mask -1 into INT32_MAX.
  CameraX::LayerCullingHide(*camera, "NoSuchLayer");
  EXPECT_EQ(camera->CullingMask(), INT32_MAX);
}

TEST(CollisionXTest, AveragesOverTheContacts) {
  engine::Collision collision;
  // Each contact is a point followed by its normal.
  collision.contacts.push_back({{0, 0, 0}, {1, 0, 0}});
  collision.contacts.push_back({{2, 4, 0}, {0, 1, 0}});
  // The normals add up to (1, 1, 0), which is scaled to length 1, giving 1 / sqrt(2) on both axes.
  // A plain mean would give 0.5.
  const engine::Vector3 normal = CollisionX::GetAverageNormal(collision);
  EXPECT_NEAR(normal.x, 0.70710677f, 1e-6f);
  EXPECT_NEAR(normal.y, 0.70710677f, 1e-6f);
  EXPECT_EQ(CollisionX::GetAverageCenter(collision), engine::Vector3(1, 2, 0));
  // Without contacts there is nothing to divide by, and the centre is zero.
  EXPECT_EQ(CollisionX::GetAverageCenter(engine::Collision{}), engine::Vector3::Zero());
}

}  // namespace UiCameraContactHelpersTests
