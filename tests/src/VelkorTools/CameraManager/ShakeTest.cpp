// Camera shakes: how extents ease for looping and timed shakes, stopping, removal when done, and the
// composition onto the rendering camera's view (newest outermost, written only while shakes live).
#include <gtest/gtest.h>

#include <cmath>

#include "CameraFixture.h"
#include "VelkorTools/CameraManager/Shake.h"
#include "engine/math/Mathf.h"

namespace camera_test {
namespace {

using VelkorTools::CameraManager::Shake;
using Smooth = Shake::SmoothTypes;
using Noise = Shake::NoiseTypes;

// The value differs on each axis, so mixed-up axes would not go unnoticed.
const Vector3 c_extent{1.0f, 2.0f, 3.0f};

class ShakeTest : public CameraFixture {
 protected:
  // Builds the expected view matrix. Points pass through the factors from right to left: world to
  // camera space, the flip of z, then the shakes from oldest to newest. A shake's matrix changes
  // with time, so compare before stepping another frame.
  Matrix4x4 Composed(std::initializer_list<const Shake*> newestFirst) const {
    Matrix4x4 m = Matrix4x4::Identity();
    for (const Shake* shake : newestFirst) m = m * shake->ComputeMatrix();
    return m * Matrix4x4::Scale({1, 1, -1}) * camera->GetTransform().WorldToLocalMatrix();
  }
};

// Without a duration argument a shake loops. It has no end to ease towards, so EaseOut turns into
// Constant and EaseInOut keeps only its EaseIn part.
TEST_F(ShakeTest, ALoopingShakeHoldsFullExtentsOrEasesInOverOneSecond) {
  Shake* holding = CameraManager::ShakePlay(Smooth::EaseOut, Noise::Sin, c_extent, Vector3::Zero(), 1.0f);
  Shake* growing = CameraManager::ShakePlay(Smooth::EaseInOut, Noise::Sin, c_extent, Vector3::Zero(), 1.0f);
  EXPECT_EQ(holding->Smooth(), Smooth::Constant);
  EXPECT_EQ(growing->Smooth(), Smooth::EaseIn);
  EXPECT_EQ(holding->Duration(), Shake::TRANSITION_DURATION);
  EXPECT_EQ(holding->ApplySmooth(c_extent, holding->Smooth()), c_extent);
  EXPECT_EQ(growing->ApplySmooth(c_extent, growing->Smooth()), Vector3::Zero());
  engine.RunFrames(30);
  // 30 frames are 0.5 s, half of the ease. The sine of pi/4 is about 0.707, which puts the extents
  // near (0.71, 1.41, 2.12).
  const float halfway = std::sin(0.5f * Mathf::PI * 0.5f);
  EXPECT_TRUE(Vector3::Approximately(growing->ApplySmooth(c_extent, growing->Smooth()), c_extent * halfway, 1e-4f));
  // This reaches 1.5 s, past the ease. The extents hold at their full value, and a looping shake
  // is still not done.
  engine.RunFrames(60);
  EXPECT_EQ(growing->ApplySmooth(c_extent, growing->Smooth()), c_extent);
  EXPECT_FALSE(holding->IsDone());
  EXPECT_EQ(CameraManager::Shakes().size(), 2u);
  for (const float s : {holding->Seed().x, holding->Seed().y, holding->Seed().z}) {
    EXPECT_GE(s, 0.0f);
    EXPECT_LE(s, Shake::SEED_RANGE);
  }
}

TEST_F(ShakeTest, StoppingFadesOutOverOneSecondOrRemovesAtOnce) {
  Shake* fading = CameraManager::ShakePlay(Smooth::EaseOut, Noise::Perlin, c_extent, c_extent, 2.0f);
  Shake* cut = CameraManager::ShakePlay(Smooth::EaseOut, Noise::Perlin, c_extent, c_extent, 2.0f);
  engine.Step();
  fading->Stop(false);
  cut->Stop(true);
  // Looping had turned this shake's smoothing into Constant; Stop brings the ease-out back so that
  // it can fade.
  EXPECT_EQ(fading->Smooth(), Smooth::EaseOut);
  engine.Step();
  ASSERT_EQ(CameraManager::Shakes().size(), 1u);
  EXPECT_EQ(CameraManager::Shakes()[0].Get(), fading);
  // The stop came at frame 1, so the fade ends at frame 61. This reaches frame 60, where the shake
  // still lives, and the next two frames pass the end.
  engine.RunFrames(58);
  EXPECT_EQ(CameraManager::Shakes().size(), 1u);
  engine.RunFrames(2);
  EXPECT_TRUE(CameraManager::Shakes().empty());
}

TEST_F(ShakeTest, StopLeavesAShortTimedShakeToRunToItsEnd) {
  Shake* brief = CameraManager::ShakePlay(Smooth::EaseOut, Noise::Sin, c_extent, Vector3::Zero(), 1.0f, 0.5f);
  Shake* longer = CameraManager::ShakePlay(Smooth::Constant, Noise::Sin, c_extent, Vector3::Zero(), 1.0f, 5.0f);
  // This shake lasts less than the one-second fade, so even an immediate stop leaves it alone,
  // while the 5 s shake is done at once.
  brief->Stop(true);
  longer->Stop(true);
  EXPECT_EQ(brief->Duration(), 0.5f);
  EXPECT_FALSE(brief->IsDone());
  EXPECT_TRUE(longer->IsDone());
  // 29/60 s falls short of 0.5 s, so the shake that remains is the brief one.
  engine.RunFrames(29);
  EXPECT_EQ(CameraManager::Shakes().size(), 1u);
  engine.RunFrames(2);
  EXPECT_TRUE(CameraManager::Shakes().empty());
}

TEST_F(ShakeTest, TheViewIsWrittenOnlyWhileShakesLiveAndResetInTheFrameTheLastEnds) {
  engine.Step();
  EXPECT_FALSE(camera->HasWorldToCameraOverride());
  // Each shake fills a different one of the two extent arguments, so their matrices multiply to
  // different results in either order. The checks below need that to tell newest-outermost from
  // the reverse.
  Shake* older = CameraManager::ShakePlay(Smooth::Constant, Noise::Sin, c_extent, Vector3::Zero(), 1.0f, 0.5f);
  Shake* newer = CameraManager::ShakePlay(Smooth::Constant, Noise::Sin, Vector3::Zero(), {5, 10, 20}, 3.0f, 2.0f);
  engine.Step();
  ASSERT_TRUE(camera->HasWorldToCameraOverride());
  EXPECT_TRUE(Matrix4x4::Approximately(camera->WorldToCameraMatrix(), Composed({newer, older}), 1e-4f));
  EXPECT_FALSE(Matrix4x4::Approximately(camera->WorldToCameraMatrix(), Composed({older, newer}), 1e-4f));

  engine.RunFrames(30);  // the older one has ended: the newer one alone
  ASSERT_EQ(CameraManager::Shakes().size(), 1u);
  EXPECT_TRUE(Matrix4x4::Approximately(camera->WorldToCameraMatrix(), Composed({newer}), 1e-4f));
  // The newer shake started at frame 1 and lasts 2 s, up to frame 121; this reaches frame 122.
  engine.RunFrames(90);
  EXPECT_TRUE(CameraManager::Shakes().empty());
  EXPECT_FALSE(camera->HasWorldToCameraOverride());
  engine.RunFrames(3);
  EXPECT_FALSE(camera->HasWorldToCameraOverride());
}

TEST_F(ShakeTest, AShakeWithoutTimeAddsNothingAndEndsAtItsFirstComposition) {
  // NaN compares false with every number, so a plain test for negative durations would let it
  // through. All three values must end up as 0, with progress at 1 instead of the result of a
  // division by zero.
  for (const float duration : {0.0f, -2.0f, std::nanf("")}) {
    Shake* shake = CameraManager::ShakePlay(Smooth::Constant, Noise::Sin, c_extent, c_extent, 4.0f, duration);
    EXPECT_EQ(shake->Duration(), 0.0f);
    EXPECT_EQ(shake->Progress(), 1.0f);
    EXPECT_TRUE(shake->IsDone());
    EXPECT_EQ(shake->ComputeMatrix(), Matrix4x4::Identity());
    engine.Step();
    EXPECT_TRUE(CameraManager::Shakes().empty()) << duration;
    EXPECT_FALSE(camera->HasWorldToCameraOverride());
  }
}

TEST_F(ShakeTest, PlayingCopiesTheAssetAndNoiseStaysWithinItsAmplitude) {
  Shake* asset = Shake::Create(Smooth::EaseOut, Noise::Perlin, c_extent, Vector3::Zero(), 7.0f);
  Shake* live = asset->Play();
  EXPECT_NE(live, asset);
  // Looping turns EaseOut into Constant on the live shake, so a change leaking back into the asset
  // would show here.
  EXPECT_EQ(asset->Smooth(), Smooth::EaseOut);  // the asset keeps its authored values
  EXPECT_EQ(asset->Seed(), Vector3::Zero());
  for (float t = 0.0f; t < 50.0f; t += 0.37f) {
    const Vector3 perlin = live->ApplyNoise({t, t, t}, c_extent);
    for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(perlin[axis]), c_extent[axis]);
  }
  EXPECT_FLOAT_EQ(Shake::ApplyEaseOutSin(2.0f, 4.0f, 1.0f), 4.0f);
  EXPECT_FLOAT_EQ(Shake::ApplyEaseOutSin(2.0f, 4.0f, 0.0f), 2.0f);
}

}  // namespace
}  // namespace camera_test
