// The inspector window on its real templates: which agent each tagged member gets, edits and their
// conversions, reading typed numbers, what showing a member does (nothing), method calls, titles, log
// lines, opening and closing, watching one agent, and agents leaving with their component.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "VelkorTools/Lanthe/Command.h"
#include "VelkorTools/Lanthe/CounterAgent.h"
#include "VelkorTools/Lanthe/DropAgent.h"
#include "VelkorTools/Lanthe/InputFieldAgent.h"
#include "VelkorTools/Lanthe/LantheGUI.h"
#include "VelkorTools/Lanthe/MethodAgent.h"
#include "VelkorTools/Lanthe/NiceToggle.h"
#include "VelkorTools/Lanthe/Minion.h"
#include "VelkorTools/Lanthe/RegisterTypes.h"
#include "VelkorTools/Lanthe/Settings.h"
#include "VelkorTools/Lanthe/SizeAnimation.h"
#include "VelkorTools/Lanthe/SliderAgent.h"
#include "VelkorTools/Lanthe/ToggleAgent.h"
#include "VelkorTools/Lanthe/VectorAgent.h"
#include "engine/anim/AnimTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FileSystem.h"
#include "engine/data/ObjectCloner.h"
#include "engine/data/Resources.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace inspector_test {

using namespace VelkorTools::Lanthe;

// A component with members for the different agents. A range tag asks for a slider and a step tag
// for a counter; with a Text tag the member's type decides, so numbers and strings get an input
// field, a bool a toggle, an enum a dropdown and a vector a group of inputs.
class Tunable : public engine::Component {
 public:
  // Declared out of numeric order so that the dropdown test can tell sorting by value (Run, Fly,
  // Walk) from declaration order.
  enum class Mode : int32_t { Walk = 2, Run = 0, Fly = 1 };
  static void Describe(engine::TypeBuilder<Tunable>& type) {
    type.Name("InspectorTest.Tunable");
    type.Enum<Mode>("Mode", {{"Walk", 2}, {"Run", 0}, {"Fly", 1}});
    type.Field("slide", &Tunable::slide).With(Command::FloatRange(0, 20));
    type.Field("stepped", &Tunable::stepped).With(Command::StepFloat(0.5f));
    type.Field("typed", &Tunable::typed).With(Command::Text("typed"));
    // The slider works from 0 to 1 and maps onto this range as 10 + position * 190.
    type.Field("level", &Tunable::level).With(Command::IntRange(10, 200));
    type.Field("counted", &Tunable::counted).With(Command::StepInt(1));
    type.Field("whole", &Tunable::whole).With(Command::Text(""));
    type.Field("flag", &Tunable::flag).With(Command::Text(""));
    type.Field("mode", &Tunable::mode).With(Command::Text(""));
    type.Field("offset", &Tunable::offset).With(Command::Text(""));
    type.Field("label", &Tunable::label).With(Command::Text(""));
    type.Field("turn", &Tunable::turn).With(Command::Text(""));
    type.Method("Poke", &Tunable::Poke).With(Command::Text("Pokes it."));
    // Only "flag" has a default, so its toggle starts on, while the input for "count" starts at 0.
    type.Method("WithArgs", &Tunable::WithArgs).Params({"flag", "count"}).Default("flag", true).With(Command::Text(""));
    type.Method("Throw", &Tunable::Throw).With(Command::Text(""));
  }
  float slide = 4;
  float stepped = 1;
  float typed = 0;
  int level = 50;
  int counted = 0;
  int whole = 0;
  bool flag = true;
  Mode mode = Mode::Run;
  engine::Vector3 offset{1, 2, 3};
  std::string label = "x";
  engine::Quaternion turn;
  int pokes = 0;
  std::vector<std::string> calls;
  void Poke() { ++pokes; }
  // Records the arguments as text, for example "true,3", so a test can check both the values and
  // the number of calls.
  void WithArgs(bool f, int count) { calls.push_back(std::string(f ? "true" : "false") + "," + std::to_string(count)); }
  void Throw() { throw std::runtime_error("boom"); }
};

// A component with tagged fields only: its panel goes once its last agent has left.
class FieldsOnly : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<FieldsOnly>& type) {
    type.Name("InspectorTest.FieldsOnly");
    type.Field("amount", &FieldsOnly::amount).With(Command::FloatRange(0, 1));
  }
  float amount = 0.5f;
};

class InspectorTest : public ::testing::Test {
 protected:
  // The order matters. The types are registered and the content folder is set before the canvas
  // template is loaded, and the Tuned object exists before the window opens, so the first panels
  // already include it.
  InspectorTest() {
    engine::RegisterCoreTypes();
    engine::RegisterAnimTypes();
    engine::RegisterUiTypes();
    VelkorTools::Lanthe::RegisterTypes();
    engine::TypeRegistry::Global().Register<Tunable>();
    engine::TypeRegistry::Global().Register<FieldsOnly>();
    engine::FileSystem::SetContentFolder(std::string(QEL_SOURCE_DIR) + "/content");
    tunable = engine::SceneObject::Create("Tuned")->AddComponent<Tunable>();
    auto* canvas = engine::Resources::Load<engine::SceneObject>("Lanthe/InspectorCanvas");
    // Works on a copy, which leaves the loaded template as it was for the next test.
    gui = engine::ObjectCloner::Instantiate(*canvas)->GetComponentInChildren<LantheGUI>();
    engine.Step();  // the window starts hidden
    EXPECT_FALSE(gui->shown);
    EXPECT_FALSE(gui->header->GetSceneObject().ActiveSelf());
    gui->Toggle();  // agents work while their page is shown
    engine.Step();
  }
  ~InspectorTest() override {
    // The content folder and the record list are static and would outlast this fixture, so both
    // are put back by hand.
    engine::FileSystem::SetContentFolder("");
    Lanthe::minions.clear();
  }

  // Gives null for a panel that isn't there, so a helper or an ASSERT can handle it without
  // indexing past the end.
  Minion* Panel(size_t i = 0) const { return i < gui->minions.size() ? gui->minions[i].Get() : nullptr; }
  // The agents of the first panel by member name.
  std::map<std::string, Agent*> Agents() const {
    // Built afresh on every call, leaving out agents that have been destroyed. The pointers are
    // good only until the panels are rebuilt, so tests look agents up again after that.
    std::map<std::string, Agent*> out;
    if (Minion* panel = Panel()) {
      for (const auto& a : panel->agents) {
        if (a) out[a->field] = a.Get();
      }
    }
    return out;
  }
  template <class T>
  T* AgentOf(const std::string& member) const {
    // Null both when no agent has this name, since the map's [] then adds a null entry, and when
    // the agent is of another class.
    return dynamic_cast<T*>(Agents()[member]);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step();
  }

  // Declared first, so it is built before the constructor body creates scene objects and destroyed
  // only after the destructor body has run.
  engine::Engine engine;
  Tunable* tunable = nullptr;
  LantheGUI* gui = nullptr;
};

TEST_F(InspectorTest, EachMemberGetsTheAgentItsTypeAndTagChoose) {
  ASSERT_EQ(gui->minions.size(), 1u);
  const std::map<std::string, Agent*> agents = Agents();
  // at() throws when a member has no agent, so a missing one fails here by name.
  EXPECT_TRUE(dynamic_cast<SliderAgent*>(agents.at("slide")));
  EXPECT_TRUE(dynamic_cast<CounterAgent*>(agents.at("stepped")));
  EXPECT_TRUE(dynamic_cast<InputFieldAgent*>(agents.at("typed")));
  EXPECT_TRUE(dynamic_cast<SliderAgent*>(agents.at("level")));
  EXPECT_TRUE(dynamic_cast<CounterAgent*>(agents.at("counted")));
  EXPECT_TRUE(dynamic_cast<InputFieldAgent*>(agents.at("whole")));
  EXPECT_TRUE(dynamic_cast<ToggleAgent*>(agents.at("flag")));
  EXPECT_TRUE(dynamic_cast<DropAgent*>(agents.at("mode")));
  EXPECT_TRUE(dynamic_cast<VectorAgent*>(agents.at("offset")));
  EXPECT_TRUE(dynamic_cast<InputFieldAgent*>(agents.at("label")));
  EXPECT_EQ(agents.count("turn"), 0u);  // a quaternion has no agent
  EXPECT_TRUE(dynamic_cast<MethodAgent*>(agents.at("Poke")));

  // Methods come first, in the panel's method column; the dropdown lists values in ascending order.
  EXPECT_EQ(Panel()->agents[0]->field, "Poke");
  const DropAgent* drop = AgentOf<DropAgent>("mode");
  ASSERT_EQ(drop->values.size(), 3u);
  EXPECT_EQ(drop->values[0].name, "Run");
  EXPECT_EQ(drop->values[2].name, "Walk");
  const CounterAgent* counter = AgentOf<CounterAgent>("stepped");
  // The button labels come from the step in the tag, with its sign: a step of 0.5 reads "-0.5" and
  // "+0.5".
  EXPECT_EQ(counter->backwardText->GetText(), "-0.5");
  EXPECT_EQ(counter->forwardText->GetText(), "+0.5");
  EXPECT_EQ(AgentOf<CounterAgent>("counted")->forwardText->GetText(), "+1");
}

TEST_F(InspectorTest, TitlesAndCellsTakeTheSettingsSizes) {
  Minion* panel = Panel();
  ASSERT_NE(panel, nullptr);
  // Sizes follow the window's scale. Resize(1.0f) in a later test gives size 12 and cells of 400
  // by 200; the 9 and the 300 by 150 expected here are three quarters of those.
  EXPECT_EQ(panel->title->GetText(),
            "<size=9>Class </size><size=15.75><b>InspectorTest.Tunable</b></size><size=9> Halden </size>"
            "<size=15.75><b>Tuned</b></size>");
  EXPECT_EQ(panel->fieldLayout->CellSize(), engine::Vector2(300, 150));
  const MethodAgent* poke = AgentOf<MethodAgent>("Poke");
  EXPECT_EQ(poke->noon->GetText(), "<size=15.75>Poke</size>\n<size=9><color=#808080>Pokes it.</size>");
}

TEST_F(InspectorTest, ShowingMembersWritesNothing) {
  // These values are written straight to the component, past the agents, as running game code
  // would do it.
  tunable->level = 500;  // beyond the slider's range
  tunable->slide = -3;
  tunable->typed = 0.1f;
  // Gives the agents several frames to refresh their controls; if a refreshed slider wrote its
  // clamped position back, level would drop from 500 to 200 here.
  Frames(5);
  EXPECT_EQ(tunable->level, 500);
  EXPECT_EQ(tunable->slide, -3.0f);
  EXPECT_EQ(tunable->typed, 0.1f);
  EXPECT_FLOAT_EQ(AgentOf<SliderAgent>("level")->slider->Value(), 1.0f);  // shown at the nearer end
  // The handle stops at the end of the range, but the text still tells the real value.
  EXPECT_EQ(AgentOf<SliderAgent>("level")->currentText->GetText(), "500");
  // The float is shown in its short form, without the digits that its binary value adds.
  EXPECT_EQ(AgentOf<InputFieldAgent>("typed")->input->GetText(), "0.1");
}

TEST_F(InspectorTest, UserMovesOfASliderEditAndRoundIntegersHalfToEven) {
  SliderAgent* level = AgentOf<SliderAgent>("level");
  level->slider->SetValue(0.5f);
  // 10 + 0.5 * 190 = 105.
  EXPECT_EQ(tunable->level, 105);
  EXPECT_TRUE(level->sizeAnim->IsPlaying());  // the edit was converted: it pulses
  level->slider->SetValue(0.4975f);           // 104.525
  // 104.525 goes to the nearest integer, 105; cutting off the fraction would store 104.
  EXPECT_EQ(tunable->level, 105);
  AgentOf<SliderAgent>("slide")->slider->SetValue(0.25f);
  EXPECT_FLOAT_EQ(tunable->slide, 5.0f);

  struct Case { float edit; int stored; };
  // Ties go to the even neighbour: 2.5 to 2, 3.5 to 4, -2.5 to -2. The results lie outside 10 to
  // 200, so Edit itself does not clamp to the tag's range. The last case leaves 7 for the checks
  // below.
  for (const Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{-2.5f, -2}, Case{7.0f, 7}}) {
    level->Edit(engine::Value(c.edit));
    EXPECT_EQ(tunable->level, c.stored) << c.edit;
  }
  engine::LogCapture log;
  // 3e9 and -3e9 lie outside int32, and NaN and infinity have no integer value. Each edit is
  // refused before anything is stored, with one warning, hence the count of 4.
  for (const float bad : {3e9f, -3e9f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    level->Edit(engine::Value(bad));
    EXPECT_EQ(tunable->level, 7) << bad;
  }
  EXPECT_EQ(log.Count(engine::LogType::Warning), 4);
}

TEST_F(InspectorTest, TypedTextIsReadStrictlyAsTheMembersKind) {
  struct Case { const char* member; const char* text; bool accepted; };
  // The rules are stricter than for remote configuration texts: a leading blank or a comma is
  // refused. The cases run in order on the same members, so each refused text must leave what the
  // last accepted one stored.
  const Case cases[] = {
      {"whole", "42", true},        {"whole", "-7", true},   {"whole", "12a", false}, {"whole", "1.5", false},
      {"whole", "99999999999", false}, {"whole", " 3", false}, {"whole", "", false},
      {"typed", "1.5", true},       {"typed", "1e3", true},  {"typed", "1,5", false}, {"typed", "inf", false},
      {"typed", "nan", false},      {"typed", "1e39", false}, {"label", "any text", true},
  };
  for (const Case& c : cases) {
    InputFieldAgent* agent = AgentOf<InputFieldAgent>(c.member);
    ASSERT_NE(agent, nullptr) << c.member;
    const std::string before = agent->Value().ToString();
    // A new capture for each case, so the warning count starts at zero every time.
    engine::LogCapture log;
    // Sets the text without raising the field's own event; the edit then happens once, through
    // InputEdit, and a refusal logs exactly one warning.
    agent->input->SetTextWithoutNotify(c.text);
    agent->InputEdit();
    if (c.accepted) {
      EXPECT_EQ(log.Count(engine::LogType::Warning), 0) << c.text;
    } else {
      EXPECT_EQ(agent->Value().ToString(), before) << c.text;
      EXPECT_EQ(log.Count(engine::LogType::Warning), 1) << c.text;
    }
  }
  // The values of the last accepted texts: "-7" and "1e3". All the refused ones after them changed
  // nothing.
  EXPECT_EQ(tunable->whole, -7);
  EXPECT_EQ(tunable->typed, 1000.0f);
  EXPECT_EQ(tunable->label, "any text");
}

TEST_F(InspectorTest, CountersStepAndStopAtTheIntegerRange) {
  AgentOf<CounterAgent>("stepped")->Increment();
  EXPECT_FLOAT_EQ(tunable->stepped, 1.5f);
  CounterAgent* counted = AgentOf<CounterAgent>("counted");
  counted->Decrement();
  EXPECT_EQ(tunable->counted, -1);
  // The text changes together with the value; no frame has passed since Decrement.
  EXPECT_EQ(counted->currentText->GetText(), "-1");
  // One step up from here would overflow the int, so the counter has to refuse it and warn rather
  // than wrap to a negative number.
  tunable->counted = std::numeric_limits<int>::max();
  engine::LogCapture log;
  counted->Increment();
  EXPECT_EQ(tunable->counted, std::numeric_limits<int>::max());
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
}

TEST_F(InspectorTest, OtherControlsEditTheirMembers) {
  AgentOf<ToggleAgent>("flag")->niceToggle->Press();
  EXPECT_FALSE(tunable->flag);
  DropAgent* drop = AgentOf<DropAgent>("mode");
  // The dropdown takes a position in its sorted list, and position 2 is Walk.
  drop->dropdown->SetValue(2);
  EXPECT_EQ(tunable->mode, Tunable::Mode::Walk);
  VectorAgent* vector = AgentOf<VectorAgent>("offset");
  EXPECT_EQ(vector->count, 3);
  // The inputs follow the components x, y, z, so index 1 edits y.
  InputFieldAgent* y = vector->inputs[1].Get();
  EXPECT_EQ(y->input->GetText(), "2");
  y->input->SetTextWithoutNotify("5.5");
  y->InputEdit();
  // Editing one input must write back the whole vector with the other two components unchanged.
  EXPECT_EQ(tunable->offset, engine::Vector3(1, 5.5f, 3));
}

TEST_F(InspectorTest, MethodAgentsCallWithTheirArgumentsAndNotOnAGoneComponent) {
  MethodAgent* poke = AgentOf<MethodAgent>("Poke");
  poke->executeButton->Press();
  EXPECT_EQ(tunable->pokes, 1);

  MethodAgent* withArgs = AgentOf<MethodAgent>("WithArgs");
  // The agent itself comes first, then one control per parameter in declaration order. The static
  // casts below depend on that order, so the size is asserted first.
  const auto controls = withArgs->GetSceneObject().GetComponentsInChildren<Agent>();
  ASSERT_EQ(controls.size(), 3u);  // itself, the toggle and the input
  EXPECT_TRUE(static_cast<ToggleAgent*>(controls[1])->niceToggle->value);
  EXPECT_EQ(static_cast<InputFieldAgent*>(controls[2])->input->GetText(), "0");
  // Called with untouched controls, which gives the starting arguments "true,0".
  withArgs->Execute();
  auto* count = static_cast<InputFieldAgent*>(controls[2]);
  count->input->SetTextWithoutNotify("3");
  count->InputEdit();
  withArgs->Execute();
  EXPECT_EQ(tunable->calls, (std::vector<std::string>{"true,0", "true,3"}));

  // Destroyed at once and with no Step after it, so the agent is still there while its component
  // is gone. Execute must notice that itself and warn with the method's name instead of calling.
  engine::Object::DestroyImmediate(&tunable->GetSceneObject());
  engine::LogCapture log;
  poke->Execute();
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Poke"));
}

TEST_F(InspectorTest, LogLinesCarryTheKindsIconAndTheLocalTimeWithoutLeadingZeros) {
  // The base plus 9 hours, 5 minutes and 3 seconds, which must read 9:5:3 and not 09:05:03.
  engine.VirtualClock()->SetUtcSeconds(1767225600.0 + 9 * 3600 + 5 * 60 + 3);
  gui->ClearLogs();
  engine::Log::Warning("careful");
  engine::Log::Exception("std::runtime_error", "x");
  engine::Log::Info("note");
  const auto& lines = gui->LogLines();
  // The logs page is never opened in this test; LogLines returns the lines all the same.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]->GetText(), "<sprite name=warning> [9:5:3] careful");
  // Checks only the start of the line: an exception has no icon, so the text begins with the blank
  // before the time.
  EXPECT_EQ(lines[1]->GetText().rfind(" [9:5:3] ", 0), 0u);
  EXPECT_EQ(lines[2]->GetText(), "<sprite name=log> [9:5:3] note");
  gui->ClearLogs();
  EXPECT_TRUE(gui->LogLines().empty());
}

TEST_F(InspectorTest, LinesLoggedWithTheLogsPageClosedAppearWhenItOpensWithTheirOwnTimeInOrder) {
  const double nine = 1767225600.0 + 9 * 3600;
  // The test counts the holder's children because LogLines also returns lines that were still
  // waiting, which would hide when they are made.
  const engine::Transform& holder = gui->logsHolder->GetTransform();
  gui->ClearLogs();
  const int before = holder.ChildCount();
  engine.VirtualClock()->SetUtcSeconds(nine + 3);
  engine::Log::Info("first");
  engine.VirtualClock()->SetUtcSeconds(nine + 10);
  engine::Log::Warning("second");
  EXPECT_EQ(holder.ChildCount(), before);  // the page is closed: nothing is made yet

  // The clock already stands ten seconds past the hour, so the 9:0:3 expected for "first" can only
  // come from a time kept when it was logged.
  gui->OpenLogs();
  EXPECT_EQ(holder.ChildCount(), before + 2);
  engine.VirtualClock()->SetUtcSeconds(nine + 20);
  engine::Log::Info("third");
  EXPECT_EQ(holder.ChildCount(), before + 3);  // made at once while the page is open

  // Leaving the logs page makes new lines wait again, which "fourth" relies on.
  gui->OpenAgents();
  engine::Log::Info("fourth");
  gui->Resize(0.5f);  // a line still waiting takes the new size like the others
  const auto& lines = gui->LogLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]->GetText(), "<sprite name=log> [9:0:3] first");
  EXPECT_EQ(lines[1]->GetText(), "<sprite name=warning> [9:0:10] second");
  EXPECT_EQ(lines[2]->GetText(), "<sprite name=log> [9:0:20] third");
  EXPECT_EQ(lines[3]->GetText(), "<sprite name=log> [9:0:20] fourth");
  for (const auto& line : lines) EXPECT_EQ(line->FontSize(), gui->settings->HeaderSize()) << line->GetText();

  engine::Log::Info("dropped");
  gui->ClearLogs();  // a waiting line goes with the others
  gui->OpenLogs();
  EXPECT_TRUE(gui->LogLines().empty());
}

TEST_F(InspectorTest, ToggleOpensAndClosesButNotWhileWatching) {
  EXPECT_TRUE(gui->shown);
  EXPECT_TRUE(gui->background->GetSceneObject().ActiveSelf());
  gui->Toggle();
  EXPECT_FALSE(gui->shown);
  EXPECT_FALSE(gui->background->GetSceneObject().ActiveSelf());
  gui->Toggle();
  EXPECT_TRUE(gui->shown);
  Frames(2);

  SliderAgent* slide = AgentOf<SliderAgent>("slide");
  slide->Watch();
  EXPECT_TRUE(gui->Focusing());
  EXPECT_FALSE(gui->shown);
  // While watched, the agent hangs directly under the window object, so it stays visible although
  // the panels are hidden.
  EXPECT_EQ(slide->GetTransform().Parent(), &gui->GetTransform());
  gui->Toggle();
  EXPECT_FALSE(gui->shown);  // ignored while watching
  slide->UnWatch();
  EXPECT_FALSE(gui->Focusing());
  EXPECT_TRUE(gui->shown);  // shown again, panels rebuilt
  // The rebuild leaves the old slide pointer out of date, which is why the agent is looked up
  // again below.
  Frames(2);

  // A watched agent that leaves with its component leaves Toggle working.
  AgentOf<SliderAgent>("slide")->Watch();
  engine::Object::Destroy(&tunable->GetSceneObject());
  Frames(3);
  // Nobody called UnWatch; the focus has to end by itself, or Toggle would stay ignored for good.
  EXPECT_FALSE(gui->Focusing());
  gui->Toggle();
  EXPECT_TRUE(gui->shown);
}

TEST_F(InspectorTest, AgentsLeaveWithTheirComponentAndResizeTitlesTheRemainingPanels) {
  FieldsOnly* first = engine::SceneObject::Create("First")->AddComponent<FieldsOnly>();
  engine::SceneObject::Create("Second")->AddComponent<FieldsOnly>();
  // The panels were built before these two components existed; Refresh scans again and brings the
  // count from one to three.
  gui->Refresh();
  Frames(1);
  ASSERT_EQ(gui->minions.size(), 3u);
  engine::Object::Destroy(&first->GetSceneObject());
  engine::Object::Destroy(&tunable->GetSceneObject());
  // Destroy takes effect during a Step, and the agents then leave their panels.
  Frames(3);
  // The fields-only panel went with its agent; the other keeps its method agents until the next rebuild.
  ASSERT_EQ(gui->minions.size(), 2u);
  // A cleared handle would also fail this cast, so the list may hold no dead entries either.
  for (const auto& agent : Panel(0)->agents) EXPECT_TRUE(dynamic_cast<MethodAgent*>(agent.Get()));
  // The first panel's component is already gone, so Resize has to get past it and still title the
  // second one.
  gui->Resize(1.0f);
  Minion* panel = Panel(1);
  EXPECT_NE(panel->title->GetText().find("<b>Second</b>"), std::string::npos);
  EXPECT_NE(panel->title->GetText().find("<size=12>Class"), std::string::npos);
  EXPECT_EQ(panel->fieldLayout->CellSize(), engine::Vector2(400, 200));
}

TEST_F(InspectorTest, AMethodsExceptionIsNotCaughtByItsAgent) {
  // The exception goes through Execute to whoever called it, so the agent neither hides nor logs
  // it in the caller's place.
  EXPECT_THROW(AgentOf<MethodAgent>("Throw")->Execute(), std::runtime_error);
}

}  // namespace inspector_test
