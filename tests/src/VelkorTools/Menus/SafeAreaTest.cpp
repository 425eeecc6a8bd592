// The safe-area fitter: where the rectangle ends up for a screen, its safe area, a banner and a pivot;
// when refits happen (enabling, a banner, a size change; at most once a frame) and when they can't.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VelkorTools/Menus/Utils/SafeArea.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace {

using VelkorTools::Menus::Utils::SafeArea;
using engine::Rect;
using engine::Vector2;

class SafeAreaTest : public ::testing::Test {
 protected:
  SafeAreaTest() {
    SafeArea::ResetStaticStateForTests();
    SafeArea::OnSafeAreaChanged().AddListener([this] { ++m_changes; });
  }
  ~SafeAreaTest() override { SafeArea::ResetStaticStateForTests(); }

  // A root rectangle of the given size holding a stretched child with a safe area.
  SafeArea* MakeSafeArea(const Vector2& parentSize, const Vector2& pivot = {0.5f, 0.5f}, bool usingAdsHeight = true) {
    engine::SceneObject* parent = engine::SceneObject::Create("Parent");
    engine::RectTransform* parentRect = parent->AddComponent<engine::RectTransform>();
    parentRect->SetSizeDelta(parentSize);
    engine::SceneObject* child = engine::SceneObject::Create("Safe");
    engine::RectTransform* rect = child->AddComponent<engine::RectTransform>();
    child->GetTransform().SetParent(&parent->GetTransform(), false);
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetPivot(pivot);
    rect->SetSizeDelta({0.0f, 0.0f});
    SafeArea* area = child->AddComponent<SafeArea>();
    area->SetUsingAdsHeight(usingAdsHeight);
    return area;
  }

  static engine::RectTransform& RectOf(SafeArea* area) { return area->GetRectTransform(); }

  engine::Engine m_engine;
  engine::LogCapture m_log;
  int m_changes = 0;
};

struct FitCase {
  std::string name;
  int screenWidth, screenHeight;
  Rect safeArea;
  float banner;
  bool usingAdsHeight;
  Vector2 pivot;
  Vector2 parentSize;
  Vector2 offsetMin, sizeDelta;
};

TEST_F(SafeAreaTest, PlacesTheRectangleOnTheRelativeSafeAreaWhateverThePivot) {
  const Vector2 tall{1080, 2340};
  const std::vector<FitCase> cases = {
      {"notch and banner", 1080, 2340, {0, 60, 1080, 2220}, 150, true, {0.5f, 0.5f}, tall, {0, 210}, {0, -270}},
      {"lower-left pivot", 1080, 2340, {0, 60, 1080, 2220}, 150, true, {0, 0}, tall, {0, 210}, {0, -270}},
      {"upper-right pivot", 1080, 2340, {0, 60, 1080, 2220}, 150, true, {1, 1}, tall, {0, 210}, {0, -270}},
      {"banner ignored", 1080, 2340, {0, 60, 1080, 2220}, 150, false, {0.5f, 0.5f}, tall, {0, 60}, {0, -120}},
      {"no banner", 1080, 2340, {0, 60, 1080, 2220}, 0, true, {0.5f, 0.5f}, tall, {0, 60}, {0, -120}},
      // A parent of half the screen's size scales the safe area with it.
      {"side insets, half-size parent", 1080, 2340, {30, 60, 1000, 2220}, 0, true, {0.3f, 0.8f}, {540, 1170},
       {15, 30}, {-40, -60}},
      {"whole screen", 1080, 1920, {0, 0, 1080, 1920}, 0, true, {0.5f, 0.5f}, {1080, 1920}, {0, 0}, {0, 0}},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    SafeArea::ResetStaticStateForTests();
    engine::Screen::SetSize(c.screenWidth, c.screenHeight);
    engine::Screen::SetSafeArea(c.safeArea);
    SafeArea::AdsHeightChanged(c.banner);
    SafeArea* area = MakeSafeArea(c.parentSize, c.pivot, c.usingAdsHeight);
    m_engine.Step();

    const engine::RectTransform& rect = RectOf(area);
    EXPECT_NEAR(rect.OffsetMin().x, c.offsetMin.x, 1e-3f);
    EXPECT_NEAR(rect.OffsetMin().y, c.offsetMin.y, 1e-3f);
    EXPECT_NEAR(rect.SizeDelta().x, c.sizeDelta.x, 1e-3f);
    EXPECT_NEAR(rect.SizeDelta().y, c.sizeDelta.y, 1e-3f);
    // With stretched anchors the rectangle lies exactly on the relative safe area inside its parent.
    const Rect expected = area->GetRelativeSafeArea(c.parentSize);
    EXPECT_NEAR(rect.Size().x, expected.width, 1e-3f);
    EXPECT_NEAR(rect.Size().y, expected.height, 1e-3f);
    EXPECT_NEAR(rect.OffsetMax().x, expected.x + expected.width - c.parentSize.x, 1e-3f);
    EXPECT_NEAR(rect.OffsetMax().y, expected.y + expected.height - c.parentSize.y, 1e-3f);
    engine::Object::Destroy(&area->GetSceneObject().GetTransform().Parent()->GetSceneObject());
    m_engine.Step();
  }
  EXPECT_EQ(m_log.Count(engine::LogType::Error), 0);
}

TEST_F(SafeAreaTest, RefitsOncePerFrameOnlyWhenMarkedAndFollowsTheBanner) {
  engine::Screen::SetSize(1080, 2340);
  engine::Screen::SetSafeArea({0, 60, 1080, 2220});
  SafeArea* area = MakeSafeArea({1080, 2340});
  m_engine.Step();  // enabled: one refit
  EXPECT_EQ(m_changes, 1);
  EXPECT_NEAR(RectOf(area).OffsetMin().y, 60, 1e-3f);

  // The refit's own size change marks one more refit, which changes nothing; then it stays quiet.
  m_engine.Step();
  EXPECT_EQ(m_changes, 2);
  m_engine.Step();
  m_engine.Step();
  EXPECT_EQ(m_changes, 2);

  // Three marks in one frame give one refit.
  SafeArea::AdsHeightChanged(150);
  SafeArea::AdsHeightChanged(150);
  RectOf(area).SetSizeDelta({10, 10});
  m_engine.Step();
  EXPECT_EQ(m_changes, 3);
  EXPECT_NEAR(RectOf(area).OffsetMin().y, 210, 1e-3f);
  EXPECT_NEAR(RectOf(area).SizeDelta().y, -270, 1e-3f);

  // The banner hides: the next refit gives the safe area back.
  SafeArea::AdsHeightChanged(0);
  m_engine.Step();
  EXPECT_NEAR(RectOf(area).OffsetMin().y, 60, 1e-3f);
  EXPECT_NEAR(RectOf(area).SizeDelta().y, -120, 1e-3f);
}

TEST_F(SafeAreaTest, ADisabledSafeAreaMissesTheBannerAndReadsItWhenEnabledAgain) {
  engine::Screen::SetSize(1080, 2340);
  engine::Screen::SetSafeArea({0, 60, 1080, 2220});
  SafeArea* area = MakeSafeArea({1080, 2340});
  m_engine.Step();
  m_engine.Step();
  area->SetEnabled(false);
  EXPECT_TRUE(SafeArea::SafeAreas().empty());
  const int before = m_changes;

  SafeArea::AdsHeightChanged(150);
  m_engine.Step();
  EXPECT_EQ(m_changes, before);
  EXPECT_FALSE(area->IsRefitMarked());
  EXPECT_NEAR(RectOf(area).OffsetMin().y, 60, 1e-3f);

  area->SetEnabled(true);
  m_engine.Step();
  EXPECT_EQ(m_changes, before + 1);
  EXPECT_NEAR(RectOf(area).OffsetMin().y, 210, 1e-3f);

  // One made while the banner shows fits above it at once.
  SafeArea* late = MakeSafeArea({1080, 2340}, {0, 1});
  m_engine.Step();
  EXPECT_NEAR(RectOf(late).OffsetMin().y, 210, 1e-3f);
  EXPECT_NEAR(RectOf(late).SizeDelta().y, -270, 1e-3f);
}

TEST_F(SafeAreaTest, AZeroSizeScreenKeepsTheMarkAndNoParentIsAnError) {
  SafeArea* area = MakeSafeArea({1080, 1920});
  engine::Engine::Current().ScreenInfo().width = 0;  // a minimised window
  m_engine.Step();
  EXPECT_EQ(m_changes, 0);
  EXPECT_TRUE(area->IsRefitMarked());
  EXPECT_NEAR(RectOf(area).SizeDelta().x, 0, 1e-3f);

  engine::Engine::Current().ScreenInfo().width = 1080;
  m_engine.Step();
  EXPECT_EQ(m_changes, 1);
  EXPECT_FALSE(area->IsRefitMarked());

  // A safe area at the root has no reference to fit inside.
  engine::SceneObject* lone = engine::SceneObject::Create("Lone");
  lone->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 300});
  lone->AddComponent<SafeArea>();
  const int before = m_changes;
  m_engine.Step();
  EXPECT_EQ(m_log.Count(engine::LogType::Error), 1);
  EXPECT_EQ(m_changes, before);
  EXPECT_NEAR(lone->GetComponent<engine::RectTransform>()->SizeDelta().x, 300, 1e-3f);
}

}  // namespace
