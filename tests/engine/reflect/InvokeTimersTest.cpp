// Invoke-by-name timers: due times on the game clock, repetition, cancelling, and their end.
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"

using namespace engine;

namespace {

class Spawner : public Component {
 public:
  std::vector<int64_t> spawnFrames;
  std::vector<int64_t> attackFrames;
  float delayInUpdate = -1.0f;  // when set, Update asks for an Attack after this delay, once
  float attackDelayInSpawn = -1.0f;  // when set, each Spawn asks for an Attack after this delay
  int updatesSeen = 0;

  void Spawn() {
    spawnFrames.push_back(Time::FrameCount());
    if (attackDelayInSpawn >= 0.0f) Invoke("Attack", attackDelayInSpawn);
  }
  void Attack() { attackFrames.push_back(Time::FrameCount()); }
  static void Describe(TypeBuilder<Spawner>& type) {
    type.Name("Tests.Spawner");
    type.Method("AddOnGrid", &Spawner::Spawn).Private();
    type.Method("Attack", &Spawner::Attack);
  }

 protected:
  void Update() override {
    ++updatesSeen;
    if (delayInUpdate >= 0.0f) {
      Invoke("Attack", delayInUpdate);
      delayInUpdate = -1.0f;
    }
  }
};

class InvokeTimersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TypeRegistry::Global().Register<Spawner>();
    spawner = SceneObject::Create("spawner")->AddComponent<Spawner>();
  }
  Engine engine;  // 1/60 s frames
  Spawner* spawner = nullptr;
};

TEST_F(InvokeTimersTest, DelayRunsOnTheGameClock) {
  engine.Step();  // frame 1, game time 1/60
  spawner->Invoke("Attack", 0.1f);
  EXPECT_TRUE(spawner->IsInvoking("Attack"));
  engine.RunFrames(5);  // up to 6/60 = 0.1: due at 1/60 + 0.1, frame 7
  EXPECT_TRUE(spawner->attackFrames.empty());
  engine.Step();
  EXPECT_EQ(spawner->attackFrames, std::vector<int64_t>{7});
  EXPECT_FALSE(spawner->IsInvoking());
}

TEST_F(InvokeTimersTest, ZeroDelayFromAnUpdateRunsInTheSameFrame) {
  engine.Step();
  spawner->delayInUpdate = 0.0f;
  engine.Step();
  EXPECT_EQ(spawner->attackFrames, std::vector<int64_t>{2});
}

TEST_F(InvokeTimersTest, RepeatingAddsThePeriodToTheDueTime) {
  // Period 0.05 at 1/60 s frames: due at 0.05, 0.1, 0.15… → frames 3, 6, 9, 12.
  spawner->InvokeRepeating("AddOnGrid", 0.05f, 0.05f);
  engine.RunFrames(12);
  EXPECT_EQ(spawner->spawnFrames, (std::vector<int64_t>{3, 6, 9, 12}));
  // Time scale stretches it: the game clock is what counts.
  Time::SetTimeScale(0.5f);
  engine.RunFrames(6);
  EXPECT_EQ(spawner->spawnFrames.size(), 5u);
  Time::SetTimeScale(1.0f);
}

TEST_F(InvokeTimersTest, AtMostOneRunPerFrame) {
  spawner->InvokeRepeating("AddOnGrid", 0.0f, 0.005f);
  engine.RunFrames(4);
  EXPECT_EQ(spawner->spawnFrames, (std::vector<int64_t>{1, 2, 3, 4}));

  LogCapture log;
  spawner->InvokeRepeating("Attack", 0.0f, 0.0f);
  EXPECT_TRUE(log.Contains(LogType::Warning, "every frame"));
  engine.RunFrames(3);
  EXPECT_EQ(spawner->attackFrames, (std::vector<int64_t>{5, 6, 7}));
}

// Frames with no timer due skip the timers; a timer asked for later, from a timer or after a cancel must
// still run on time whatever else waits.
TEST_F(InvokeTimersTest, ATimerRunsOnTimeWhateverWasScheduledBeforeIt) {
  spawner->Invoke("Attack", 2.0f);  // due at frame 120
  spawner->Invoke("AddOnGrid", 0.05f);  // scheduled later, due earlier: frame 3
  spawner->attackDelayInSpawn = 0.05f;  // and it asks for an Attack due at 0.1: frame 6
  engine.RunFrames(6);
  EXPECT_EQ(spawner->spawnFrames, std::vector<int64_t>{3});
  EXPECT_EQ(spawner->attackFrames, std::vector<int64_t>{6});
  spawner->CancelInvoke("Attack");  // the one due at frame 120
  spawner->Invoke("AddOnGrid", 0.0f);  // due now: the next frame, 7
  spawner->attackDelayInSpawn = -1.0f;
  engine.RunFrames(120);
  EXPECT_EQ(spawner->spawnFrames, (std::vector<int64_t>{3, 7}));
  EXPECT_EQ(spawner->attackFrames, std::vector<int64_t>{6});
  EXPECT_FALSE(spawner->IsInvoking());
}

TEST_F(InvokeTimersTest, CancelOneOrAll) {
  spawner->InvokeRepeating("AddOnGrid", 0.0f, 0.02f);
  spawner->Invoke("Attack", 1.0f);
  engine.Step();
  spawner->CancelInvoke("AddOnGrid");
  EXPECT_FALSE(spawner->IsInvoking("AddOnGrid"));
  EXPECT_TRUE(spawner->IsInvoking());
  engine.RunFrames(3);
  EXPECT_EQ(spawner->spawnFrames.size(), 1u);
  spawner->CancelInvoke();
  EXPECT_FALSE(spawner->IsInvoking());
  engine.RunFrames(70);
  EXPECT_TRUE(spawner->attackFrames.empty());
}

TEST_F(InvokeTimersTest, TimersDieWithTheirComponentAndUnknownNamesAreRefused) {
  spawner->InvokeRepeating("AddOnGrid", 0.0f, 0.02f);
  spawner->SetEnabled(false);  // disabling does not stop them
  engine.Step();
  EXPECT_EQ(spawner->spawnFrames.size(), 1u);
  Object::Destroy(spawner);
  engine.RunFrames(3);  // no crash, nothing runs

  Spawner* fresh = SceneObject::Create("fresh")->AddComponent<Spawner>();
  LogCapture log;
  fresh->Invoke("Explode", 0.0f);
  EXPECT_TRUE(log.Contains(LogType::Error, "Explode"));
  EXPECT_FALSE(fresh->IsInvoking());
}

}  // namespace
