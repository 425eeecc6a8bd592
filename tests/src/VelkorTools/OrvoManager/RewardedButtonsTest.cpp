// Rewarded buttons over the real facade and the engine's debug network: offers at every enable, clicks
// with and without a video, the sprite button's looks, stepped turn and countdown, and the yes/no pair's
// delayed "no" button on the unscaled clock.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "FacadeTestSetup.h"
#include "Velkor/Internal/Advertisement/DebugAdNetworkAdvertisement.h"
#include "Velkor/Internal/VelkorInternal.h"
#include "Velkor/OrvoSDK/Analytics/AnalyticsManager.h"
#include "Velkor/OrvoSDK/SDKSetup.h"
#include "Velkor/OrvoSDK/VelkorSDK.h"
#include "Velkor/RegisterTypes.h"
#include "VelkorTools/Core/BuildHelpers/BuildSetting.h"
#include "VelkorTools/Menus/Utils/SafeArea.h"
#include "VelkorTools/OrvoManager/Advertisement.h"
#include "VelkorTools/OrvoManager/Advertisements/LoadingAdsBackground.h"
#include "VelkorTools/OrvoManager/Advertisements/RewardedButtons/ButtonYesNoRewarded.h"
#include "VelkorTools/OrvoManager/Advertisements/RewardedButtons/RewardedButtonSwitchSprite.h"
#include "VelkorTools/OrvoManager/RegisterTypes.h"
#include "VelkorTools/TouchInput/TouchInputHandler.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/FileSystem.h"
#include "engine/data/Preferences.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/services/SdkServices.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiTypes.h"

namespace RewardedButtonsTests {

using VelkorTools::Core::BuildHelpers::BuildSetting;
using VelkorTools::OrvoManager::Advertisement;
using VelkorTools::OrvoManager::Advertisements::LoadingAdsBackground;
using VelkorTools::OrvoManager::Advertisements::RewardedButtons::ButtonYesNoRewarded;
using VelkorTools::OrvoManager::Advertisements::RewardedButtons::RewardedButtonSwitchSprite;
using Directions = RewardedButtonSwitchSprite::RotationDirections;

using facade_test_setup::ResetState;

// Drives rewarded-ad buttons in an engine whose frames the tests step by hand, with ads answered
// by the debug network. A typical test builds the facade if it needs one, makes an inactive
// button, attaches listeners and enables the button last. It then advances time with RunSeconds
// and reads the results from the components, the tween handles and the SDK journal. YesNoTest
// reuses the engine and the helpers for the yes/no pair.
class RewardedButtonsTest : public ::testing::Test {
 protected:
  void SetUp() override { facade_test_setup::StartSdkOverDebugNetwork(); }
  void TearDown() override {
    engine::FileSystem::SetContentFolder("");
    ResetState();
  }

  // A development build's facade with its backdrop, initialised (so the debug network's video is ready).
  Advertisement& MakeFacade() {
    BuildSetting* settings = engine::DataAsset::Create<BuildSetting>();
    // The field is set through reflection by its name, so renaming buildType would still compile
    // and fail only when a test runs.
    engine::TypeRegistry::Global().Find<BuildSetting>()->FindField("buildType")->Set(settings, engine::Value::Enum(0));
    settings->Initialize();
    engine::SceneObject* host = engine::SceneObject::Create("Advertisement");
    engine::SceneObject* child = engine::SceneObject::Create("LoadingAdsBackground");
    child->GetTransform().SetParent(&host->GetTransform(), false);
    child->AddComponent<LoadingAdsBackground>();
    child->SetActive(false);
    Advertisement& facade = *host->AddComponent<Advertisement>();
    facade.showBannerAtStart = false;
    facade.Initialize();
    engine.Step();
    return facade;
  }

  // A sprite button (inactive until the caller enables it) with its button, turning image and fill.
  RewardedButtonSwitchSprite& MakeSpriteButton() {
    engine::SceneObject* root = engine::SceneObject::Create("RewardedButton");
    // The root stays inactive while it is put together, so the enable-time code first runs with
    // every field below set; the caller's SetActive(true) triggers the offer and picks the sprite.
    root->SetActive(false);
    root->AddComponent<engine::RectTransform>();
    engine::Button* button = root->AddComponent<engine::Button>();
    engine::SceneObject* icon = Child(*root, "Icon");
    engine::SceneObject* fill = Child(*root, "Fill");
    auto& sprite = *root->AddComponent<RewardedButtonSwitchSprite>();
    sprite.button = button;
    sprite.image = icon->AddComponent<engine::Image>();
    sprite.imageProgression = fill->AddComponent<engine::Image>();
    sprite.spriteVideoAvailable = "video";
    sprite.spriteVideoNotAvailable = "spinner";
    sprite.rotateVideoNotAvailable = true;
    return sprite;
  }
  engine::SceneObject* Child(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->AddComponent<engine::RectTransform>()->SetParent(&parent.GetTransform(), false);
    return object;
  }
  // Reads the journal from its start on each call, so the number is the test's total so far, not
  // the count since the last call.
  int Proposals() {
    int count = 0;
    for (const auto& e : engine.GetService<engine::SdkServices>().Journal().EntriesOf("analytics")) {
      if (e.call == "DesignEvent" && e.args["eventName"].get<std::string>() == "AdsEstimation:Rewarded:Propose") ++count;
    }
    return count;
  }
  // Frames are a sixtieth of a second: 0.3 s is 18 frames and 1.1 s is 66. Rounding keeps a
  // product that falls just below a whole number from losing a frame.
  void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(std::lround(seconds * 60.0f))); }
  // The angle is read back from the image's rotation and is known only within one turn: 405
  // degrees reads as 45.
  static float ZAngle(const RewardedButtonSwitchSprite& sprite) {
    return sprite.image->GetTransform().LocalRotation().EulerAngles().z;
  }

  engine::Engine engine;
};

// The before event comes inside OnClick, while the after event waits for the video's result. The
// list is therefore checked right after the click and again three seconds later, longer than the
// 2.0 given to SetOutcome.
TEST_F(RewardedButtonsTest, AClickWithAVideoRaisesBothEventsAndEveryEnableIsAnOffer) {
  engine.GetService<engine::SdkServices>().Ads().SetOutcome(engine::AdKind::Rewarded, true, 2.0f);
  MakeFacade();
  RewardedButtonSwitchSprite& button = MakeSpriteButton();
  std::vector<std::string> events;
  button.OnClickBeforeRewarded.AddListener([&] { events.push_back("before"); });
  button.OnClickAfterRewarded.AddListener([&](bool r) { events.push_back(r ? "after true" : "after false"); });
  button.GetSceneObject().SetActive(true);
  EXPECT_EQ(button.image->Sprite(), "video");
  EXPECT_TRUE(button.button->Interactable());
  EXPECT_EQ(Proposals(), 1);
  button.OnClick();
  EXPECT_EQ(events, (std::vector<std::string>{"before"}));
  RunSeconds(3);
  EXPECT_EQ(events, (std::vector<std::string>{"before", "after true"}));
  // The total goes from 1 to 2 with this second enable, so the click and the finished video in
  // between added no offer.
  button.GetSceneObject().SetActive(false);
  button.GetSceneObject().SetActive(true);
  EXPECT_EQ(Proposals(), 2);
}

TEST_F(RewardedButtonsTest, WithoutAVideoAClickRaisesOnlyTheBeforeEvent) {
  RewardedButtonSwitchSprite& button = MakeSpriteButton();  // no facade at all
  int before = 0, after = 0;
  button.OnClickBeforeRewarded.AddListener([&] { ++before; });
  button.OnClickAfterRewarded.AddListener([&](bool) { ++after; });
  button.GetSceneObject().SetActive(true);
  EXPECT_EQ(button.image->Sprite(), "spinner");
  EXPECT_FALSE(button.button->Interactable());
  // OnClick is called directly, so the button being non-interactable does not stop it. The before
  // event is raised all the same, and with no facade to show a video no result follows.
  button.OnClick();
  RunSeconds(1);
  EXPECT_EQ(before, 1);
  EXPECT_EQ(after, 0);
}

TEST_F(RewardedButtonsTest, AvailabilityFollowsTheFacadeOnlyWhileEnabledAndStopsTheSpinnerAtItsReset) {
  Advertisement& facade = MakeFacade();
  RewardedButtonSwitchSprite& button = MakeSpriteButton();
  button.GetSceneObject().SetActive(true);
  facade.OnRewardedVideoNotAvailable.Invoke();
  EXPECT_EQ(button.image->Sprite(), "spinner");
  RunSeconds(0.3f);
  EXPECT_NE(ZAngle(button), 0.0f);
  facade.OnRewardedVideoAvailable.Invoke();
  EXPECT_EQ(button.image->Sprite(), "video");
  EXPECT_TRUE(button.button->Interactable());
  EXPECT_FALSE(button.RotateTweener().IsActive());
  // Another 18 frames pass before the exact comparison with 0: a tween still running would have
  // turned the image away again.
  RunSeconds(0.3f);
  EXPECT_EQ(ZAngle(button), 0.0f);

  // Only the component is disabled and its object stays active, so this covers dropping the
  // listeners apart from hiding the button.
  button.SetEnabled(false);
  facade.OnRewardedVideoNotAvailable.Invoke();
  EXPECT_EQ(button.image->Sprite(), "video") << "a disabled button no longer follows";
}

TEST_F(RewardedButtonsTest, TheTurnJumpsInWholeStepsRoundedDown) {
  struct Case { float value; int steps; float angle; };
  // A step is 360 / steps degrees and the value is floored to a multiple of it: 44.9 / 45 gives 0
  // steps, 405 / 45 gives 9 and so 405, with no wrap at a full turn. Negatives floor away from
  // zero: -0.1 / 90 becomes -1, hence -90, and -108 / 90 = -1.2 becomes -2, hence -180. Zero steps
  // yields 0.
  const Case cases[] = {{0, 8, 0},     {44.9f, 8, 0},    {45, 8, 45},     {359, 8, 315},   {405, 8, 405},
                        {-0.1f, 4, -90}, {-90, 4, -90}, {-108, 4, -180}, {-359, 4, -360}, {10, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(RewardedButtonSwitchSprite::SteppedAngle(c.value, c.steps), c.angle) << c.value << " / " << c.steps;
  }
}

// Turning left makes the value negative at once, and flooring takes it straight to -90, so the
// first position seen is 270 and not 0. The last quarter floors to -360, which reads as 0, and the
// next loop goes on at 270.
TEST_F(RewardedButtonsTest, FourStepsToTheLeftVisitFourPositionsAndEachLoopContinues) {
  RewardedButtonSwitchSprite& button = MakeSpriteButton();
  button.rotateStep = 4;
  button.rotationDirection = Directions::Left;
  button.GetSceneObject().SetActive(true);
  std::vector<float> seen;
  for (int frame = 0; frame < 150; ++frame) {
    engine.Step();
    // Rounding hides the small error of the trip through a rotation, so one position is not
    // recorded as two nearly equal angles.
    const float z = std::round(ZAngle(button));
    if (seen.empty() || seen.back() != z) seen.push_back(z);
  }
  // Euler angles read back in [0, 360): -90 is 270.
  EXPECT_EQ(std::vector<float>(seen.begin(), seen.begin() + 5), (std::vector<float>{270, 180, 90, 0, 270}));
  EXPECT_GT(button.RotateTweener().CompletedLoops(), 1);
}

TEST_F(RewardedButtonsTest, TheCountdownEmptiesItsFillAndAStartReplacesTheRunningOne) {
  RewardedButtonSwitchSprite& button = MakeSpriteButton();
  button.GetSceneObject().SetActive(true);
  EXPECT_FALSE(button.imageProgression->GetSceneObject().ActiveSelf());
  // The fill falls evenly from 1 to 0: 1 s into 2 s leaves 0.5, and 1.5 s into the 4 s countdown
  // leaves 1 - 1.5 / 4 = 0.625. By then the first countdown would have run out, so a leftover one
  // would show. The 0.02 tolerance is wider than one frame's share, about 0.008 of the shorter
  // countdown.
  button.StartProgression(2.0f);
  EXPECT_TRUE(button.imageProgression->GetSceneObject().ActiveSelf());
  RunSeconds(1.0f);
  EXPECT_NEAR(button.imageProgression->FillAmount(), 0.5f, 0.02f);
  button.StartProgression(4.0f);
  RunSeconds(1.5f);
  EXPECT_NEAR(button.imageProgression->FillAmount(), 0.625f, 0.02f) << "the first countdown no longer writes";
  button.GetSceneObject().SetActive(false);
  EXPECT_FALSE(button.showProgression);
  EXPECT_FALSE(button.ProgressionTween().IsActive());

  // With autoProgression the enable itself starts the countdown; 66 frames are past its 1 s end,
  // so the fill has to be empty.
  button.autoProgression = true;
  button.autoProgressionDuration = 1.0f;
  button.GetSceneObject().SetActive(true);
  RunSeconds(1.1f);
  EXPECT_FLOAT_EQ(button.imageProgression->FillAmount(), 0.0f);
}

class YesNoTest : public RewardedButtonsTest {
 protected:
  // Unlike MakeSpriteButton, this returns the pair already enabled, so the no button's delay runs
  // from here on, and a time scale has to be set before the call to cover all of it.
  ButtonYesNoRewarded& MakePair() {
    engine::SceneObject* root = engine::SceneObject::Create("YesNo");
    root->SetActive(false);
    root->AddComponent<engine::RectTransform>();
    engine::SceneObject* no = Child(*root, "No");
    auto& pair = *root->AddComponent<ButtonYesNoRewarded>();
    pair.noButtonCanvasGroup = no->AddComponent<engine::CanvasGroup>();
    root->SetActive(true);
    return pair;
  }
  // All three are needed: a group with only its alpha at 0 could still take or block clicks. Alpha
  // is compared exactly, so a fade that has barely begun already counts as not hidden.
  static bool Hidden(const engine::CanvasGroup& g) { return !g.Interactable() && !g.BlocksRaycasts() && g.Alpha() == 0.0f; }
};

TEST_F(YesNoTest, TheNoButtonFadesInAfterItsDelayOnTheUnscaledClock) {
  engine::Time::SetTimeScale(0.25f);
  ButtonYesNoRewarded& pair = MakePair();
  engine::CanvasGroup& no = *pair.noButtonCanvasGroup;
  EXPECT_TRUE(Hidden(no));
  RunSeconds(0.9f);
  EXPECT_TRUE(Hidden(no));
  // The button is hidden after 54 frames and takes input after 66, which puts the delay at about 1
  // s of unscaled time; on the game clock only 0.275 s would have passed.
  RunSeconds(0.2f);
  EXPECT_TRUE(no.Interactable());
  EXPECT_TRUE(no.BlocksRaycasts());
  RunSeconds(1.2f);  // the fade runs on the game clock, a quarter as fast here
  EXPECT_FLOAT_EQ(no.Alpha(), 1.0f);
  engine::Time::SetTimeScale(1.0f);

  int noes = 0;
  std::vector<bool> answers;
  pair.OnNo.AddListener([&] { ++noes; });
  pair.OnYesAfterRewarded.AddListener([&](bool r) { answers.push_back(r); });
  pair.OnClickNo();
  pair.OnClickYesAfterRewarded(true);
  EXPECT_EQ(noes, 1);
  EXPECT_EQ(answers, (std::vector<bool>{true}));
}

TEST_F(YesNoTest, EnablingAgainHidesTheNoButtonAndDisablingStopsThePendingReveal) {
  ButtonYesNoRewarded& pair = MakePair();
  engine::CanvasGroup& no = *pair.noButtonCanvasGroup;
  RunSeconds(1.1f);  // mid-fade
  EXPECT_TRUE(no.Interactable());
  pair.GetSceneObject().SetActive(false);
  pair.GetSceneObject().SetActive(true);
  EXPECT_TRUE(Hidden(no));
  // Shorter than the new delay, but long enough for the earlier fade to show if it were still
  // writing alpha.
  RunSeconds(0.5f);
  EXPECT_TRUE(Hidden(no)) << "the earlier fade was stopped";
  pair.GetSceneObject().SetActive(false);
  // Together with the 0.5 s before it, this runs past the delay counted from the second enable, so
  // a reveal that survived the disable would have shown by now.
  RunSeconds(1.0f);
  EXPECT_TRUE(Hidden(no)) << "the pending reveal died with the disable";
  pair.GetSceneObject().SetActive(true);
  RunSeconds(1.5f);
  EXPECT_FLOAT_EQ(no.Alpha(), 1.0f);
}

}  // namespace RewardedButtonsTests
