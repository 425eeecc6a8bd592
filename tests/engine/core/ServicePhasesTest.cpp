// Engine services are called in the frame phases they take part in, in phase order and creation order,
// and nowhere else; a service made during a phase joins it in the same pass.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineService.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

std::vector<std::string> g_trace;

class Input : public EngineService {
 public:
  using EngineService::EngineService;
  void OnFrameStart() override { g_trace.push_back("Input.FrameStart"); }
  void OnTweens() override { g_trace.push_back("Input.Tweens"); }
  void OnAfterFrame() override { g_trace.push_back("Input.AfterFrame"); }
};

class Physics : public EngineService {
 public:
  using EngineService::EngineService;
  void OnPhysicsSimulate(float fixedDelta) override {
    g_trace.push_back("Physics.Simulate " + std::to_string(fixedDelta).substr(0, 4));
  }
  void OnTweens() override { g_trace.push_back("Physics.Tweens"); }
  void OnTeardown() override { g_trace.push_back("Physics.Teardown"); }
};

class Late : public EngineService {
 public:
  using EngineService::EngineService;
  void OnCameraBrain() override { g_trace.push_back("Late.CameraBrain"); }
};

// Makes a Late service from its camera-brain phase and throws on its first call.
class Maker : public EngineService {
 public:
  using EngineService::EngineService;
  void OnCameraBrain() override {
    g_trace.push_back("Maker.CameraBrain");
    GetEngine().GetService<Late>();
    if (m_calls++ == 0) throw std::runtime_error("first frame");
  }

 private:
  int m_calls = 0;
};

TEST(ServicePhasesTest, EachServiceIsCalledOnlyInItsPhasesInPhaseThenCreationOrder) {
  g_trace.clear();
  {
    EngineSettings settings;
    settings.frameSeconds = 0.02;  // one physics step a frame
    Engine engine(settings);
    engine.GetService<Input>();
    engine.GetService<Physics>();
    const std::vector<std::string> frame = {"Input.FrameStart", "Physics.Simulate 0.02", "Input.Tweens",
                                            "Physics.Tweens", "Input.AfterFrame"};
    for (int i = 0; i < 3; ++i) {
      g_trace.clear();
      engine.Step();
      EXPECT_EQ(g_trace, frame) << "frame " << i;
    }
    g_trace.clear();
  }
  EXPECT_EQ(g_trace, std::vector<std::string>{"Physics.Teardown"});
}

TEST(ServicePhasesTest, AServiceMadeDuringAPhaseJoinsItAndAThrowingServiceStaysIn) {
  g_trace.clear();
  LogCapture capture;
  Engine engine;
  engine.GetService<Maker>();
  engine.Step();
  EXPECT_EQ(g_trace, (std::vector<std::string>{"Maker.CameraBrain", "Late.CameraBrain"}));
  EXPECT_TRUE(capture.Contains(LogType::Exception, "first frame"));
  g_trace.clear();
  engine.Step();
  EXPECT_EQ(g_trace, (std::vector<std::string>{"Maker.CameraBrain", "Late.CameraBrain"}));
}

}  // namespace
