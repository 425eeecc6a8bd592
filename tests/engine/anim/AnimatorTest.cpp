// Animator parameters: typed set and read-back, triggers, warnings for unknown or mistyped names, and
// the change event the renderer and tests observe.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

using namespace engine;

namespace {

// Drives an Animator directly, with no clips or rendered frames, through a float, an int, a bool
// and a trigger added by the fixture. Each test sets values by name, then reads them back, watches
// the log or listens to the change event. The engine member is built before the constructor body
// runs, so the hero object is created inside a live engine.
class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    animator = SceneObject::Create("Hero")->AddComponent<Animator>();
    animator->AddParameter("idleSpeed", AnimatorParameterType::Float);
    animator->AddParameter("level", AnimatorParameterType::Int);
    animator->AddParameter("isWalking", AnimatorParameterType::Bool);
    animator->AddParameter("Attack", AnimatorParameterType::Trigger);
  }
  Engine engine;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ValuesReadBackAndTriggersStayUntilResetOrConsumed) {
  animator->SetFloat("idleSpeed", 1.1f);
  animator->SetInteger("level", 4);
  animator->SetBool("isWalking", true);
  EXPECT_FLOAT_EQ(animator->GetFloat("idleSpeed"), 1.1f);
  EXPECT_EQ(animator->GetInteger("level"), 4);
  EXPECT_TRUE(animator->GetBool("isWalking"));

  EXPECT_FALSE(animator->IsTriggerSet("Attack"));
  animator->SetTrigger("Attack");
  EXPECT_TRUE(animator->IsTriggerSet("Attack"));
  // A trigger can also be read as a bool while it is set.
  EXPECT_TRUE(animator->GetBool("Attack"));
  animator->ResetTrigger("Attack");
  EXPECT_FALSE(animator->IsTriggerSet("Attack"));
  animator->SetTrigger("Attack");
  // Consuming reports whether the trigger was set and clears it, so the second call returns false.
  EXPECT_TRUE(animator->ConsumeTrigger("Attack"));
  EXPECT_FALSE(animator->ConsumeTrigger("Attack"));
}

TEST_F(AnimatorTest, UnknownOrMistypedNamesWarnNamingTheParameterAndChangeNothing) {
  LogCapture log;
  animator->SetFloat("Jump", 1.0f);
  EXPECT_TRUE(log.Contains(LogType::Warning, "'Jump'"));
  // Reading an unknown name falls back to zero and warns, just as a refused set does.
  EXPECT_EQ(animator->GetInteger("Nope"), 0);
  EXPECT_TRUE(log.Contains(LogType::Warning, "'Nope'"));

  const uint64_t before = animator->ChangeCount();
  animator->SetFloat("level", 2.0f);  // an int parameter
  EXPECT_TRUE(log.Contains(LogType::Warning, "'level' is an int, not a float"));
  EXPECT_EQ(animator->GetInteger("level"), 0);
  EXPECT_EQ(animator->ChangeCount(), before);
  // A name can be taken once only, even when the second request has another type.
  EXPECT_FALSE(animator->AddParameter("level", AnimatorParameterType::Bool));
}

TEST_F(AnimatorTest, EveryAcceptedSetIsRaisedSoRepeatedTriggersCount) {
  std::vector<std::string> seen;
  // Triggers go through boolValue and print as 1, while std::to_string gives floats six decimals,
  // hence 0.500000.
  animator->ParameterChanged().AddListener([&seen](const AnimatorParameter& p) {
    seen.push_back(p.name + "=" + (p.type == AnimatorParameterType::Float ? std::to_string(p.floatValue)
                                                                          : std::to_string(p.boolValue)));
  });
  animator->SetTrigger("Attack");
  animator->SetTrigger("Attack");
  animator->SetFloat("idleSpeed", 0.5f);
  animator->SetBool("missing", true);  // refused: not raised
  EXPECT_EQ(seen, (std::vector<std::string>{"Attack=1", "Attack=1", "idleSpeed=0.500000"}));
}

}  // namespace
