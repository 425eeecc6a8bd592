// The device watcher: the ratio taken at wake and announced once per change, nothing measured while the
// screen has no size, and the dpi-based helpers with their 160 fallback.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "VelkorTools/Core/Helpers/Device.h"
#include "VelkorTools/Core/Helpers/RegisterTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Screen.h"

namespace {

using VelkorTools::Core::DesignPatterns::SingletonAutoInitializeBase;
using VelkorTools::Core::Helpers::Device;

class DeviceTest : public ::testing::Test {
 protected:
  DeviceTest() {
    VelkorTools::Core::Helpers::RegisterTypes();
    Device::ResetStaticStateForTests();
  }
  ~DeviceTest() override { Device::ResetStaticStateForTests(); }

  void WakeDevice() {
    SingletonAutoInitializeBase::OnBeforeSceneLoad({SingletonAutoInitializeBase::Entry::Of<Device>()});
    Device::OnRatioChanged().AddListener([this] { ++m_changes; });
  }

  engine::Engine m_engine;
  int m_changes = 0;
};

TEST_F(DeviceTest, RotationIsAnnouncedOnceOnTheFirstFrameWithTheNewSize) {
  engine::Screen::SetSize(1080, 1920);
  WakeDevice();
  EXPECT_EQ(Device::Ratio(), 1080.0f / 1920.0f);
  m_engine.RunFrames(2);
  EXPECT_EQ(m_changes, 0);

  engine::Screen::SetSize(1920, 1080);
  m_engine.Step();
  EXPECT_EQ(m_changes, 1);
  EXPECT_EQ(Device::Ratio(), 1920.0f / 1080.0f);
  m_engine.RunFrames(3);
  EXPECT_EQ(m_changes, 1);

  // Another size of the same ratio is no change.
  engine::Screen::SetSize(960, 540);
  m_engine.Step();
  EXPECT_EQ(m_changes, 1);
}

TEST_F(DeviceTest, AScreenWithoutASizeIsNotMeasured) {
  engine::Engine::Current().ScreenInfo().width = 0;  // a window minimised before the first scene
  WakeDevice();
  m_engine.RunFrames(3);
  EXPECT_EQ(m_changes, 0);
  EXPECT_EQ(Device::Ratio(), 0.0f);

  // Its first real size is announced once.
  engine::Engine::Current().ScreenInfo().width = 1080;
  m_engine.RunFrames(2);
  EXPECT_EQ(m_changes, 1);
  EXPECT_EQ(Device::Ratio(), 1080.0f / 1920.0f);

  // Losing the size again changes nothing: no infinite or undefined ratio, no event every frame.
  engine::Engine::Current().ScreenInfo().height = 0;
  m_engine.RunFrames(3);
  EXPECT_EQ(m_changes, 1);
  EXPECT_EQ(Device::Ratio(), 1080.0f / 1920.0f);
  EXPECT_TRUE(Device::IsPhone());
}

struct DpiCase {
  std::string name;
  int width, height, nativeWidth;
  float dpi, fixedDpiFactor;
  float downScale, resolutionDpi, fixedTargetDpi;
  bool phone;
};

TEST_F(DeviceTest, DpiHelpersFallBackTo160AndFollowTheRenderedWidth) {
  const std::vector<DpiCase> cases = {
      {"no dpi, native width", 1080, 1920, 1080, 0, 1, 1, 160, 160, false},  // 13.8 in at 160 dpi
      {"phone at 440 dpi", 1080, 2340, 1080, 440, 1, 1, 440, 440, true},       // 5.9 in
      {"tablet at 264 dpi", 1536, 2048, 1536, 264, 1, 1, 264, 264, false},     // 9.7 in
      {"rendered at half width", 540, 1170, 1080, 440, 2, 0.5f, 220, 110, true},
  };
  for (const DpiCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Screen::SetSize(c.width, c.height);
    engine::Screen::SetNativeDisplayWidth(c.nativeWidth);
    engine::Screen::SetDpi(c.dpi);
    engine::QualitySettings::SetResolutionScalingFixedDpiFactor(c.fixedDpiFactor);
    EXPECT_FLOAT_EQ(Device::ResolutionDownScale(), c.downScale);
    EXPECT_FLOAT_EQ(Device::ResolutionDpi(), c.resolutionDpi);
    EXPECT_FLOAT_EQ(Device::PxPerCm(), c.resolutionDpi / 2.54f);
    EXPECT_FLOAT_EQ(Device::FixedTargetDpi(), c.fixedTargetDpi);
    EXPECT_FLOAT_EQ(Device::DeviceDiagonal(), std::sqrt(float(c.width * c.width + c.height * c.height)));
    EXPECT_EQ(Device::IsPhone(), c.phone);
    EXPECT_NE(Device::IsTablet(), c.phone);
  }
}

TEST_F(DeviceTest, TheEngineNeverTakesAZeroNativeWidthOrFixedDpiFactor) {
  engine::LogCapture log;
  engine::Screen::SetNativeDisplayWidth(0);
  engine::Screen::SetNativeDisplayWidth(-5);
  EXPECT_EQ(engine::Screen::NativeDisplayWidth(), 1080);  // the engine's screen width at start
  for (const float factor : {0.0f, -1.0f, NAN, INFINITY}) engine::QualitySettings::SetResolutionScalingFixedDpiFactor(factor);
  EXPECT_EQ(engine::QualitySettings::ResolutionScalingFixedDpiFactor(), 1.0f);
  EXPECT_EQ(log.Count(engine::LogType::Warning), 4);
  EXPECT_TRUE(std::isfinite(Device::FixedTargetDpi()));
}

}  // namespace
