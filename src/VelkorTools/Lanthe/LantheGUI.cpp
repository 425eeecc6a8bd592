/*
 * Runs the inspector window: a panel per component with tagged members, and a page of log lines.
 * Refresh clears the panels, runs Lanthe::Scan and passes the records to BuildPanel, which gets
 * its field controls from Agent; fonts and layout follow in a later Update. Log messages queue in
 * m_waitingLines and become objects once the log page is active or the lines are needed. Focus
 * lifts one rectangle out of the window and hides the rest until UnFocus puts it back.
 */
#include "VelkorTools/Lanthe/LantheGUI.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "VelkorTools/Lanthe/Agent.h"
#include "VelkorTools/Lanthe/CounterAgent.h"
#include "VelkorTools/Lanthe/DropAgent.h"
#include "VelkorTools/Lanthe/InputFieldAgent.h"
#include "VelkorTools/Lanthe/MemberAccess.h"
#include "VelkorTools/Lanthe/MethodAgent.h"
#include "VelkorTools/Lanthe/Minion.h"
#include "VelkorTools/Lanthe/Settings.h"
#include "VelkorTools/Lanthe/SliderAgent.h"
#include "VelkorTools/Lanthe/ToggleAgent.h"
#include "VelkorTools/Lanthe/VectorAgent.h"
#include "engine/core/Find.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/ObjectCloner.h"
#include "engine/reflect/FieldInfo.h"
#include "engine/reflect/NumberText.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace VelkorTools::Lanthe {
namespace {

// Below this length a Command's range counts as not set.
constexpr float c_minRangeLength = 0.00001f;

// Measures the pair as a vector from (0, 0), not as max minus min: the range (0, 5) gives 5, (-3,
// 4) also gives 5, and (0, 0) gives 0.
float Length(float a, float b) { return std::sqrt(a * a + b * b); }

// "[h:m:s] " of the local clock, without leading zeros.
std::string LocalClockText() {
  const double seconds = engine::Time::LocalNowSeconds();
  // The remainder takes the sign of the dividend, so times before the epoch need the correction
  // below: -1 becomes 86399, shown as 23:59:59. A value of 3661 shows as 1:1:1.
  const int64_t ofDay = static_cast<int64_t>(std::floor(seconds)) % 86400;
  const int64_t day = ofDay < 0 ? ofDay + 86400 : ofDay;
  return "[" + std::to_string(day / 3600) + ":" + std::to_string(day / 60 % 60) + ":" + std::to_string(day % 60) + "] ";
}

}  // namespace

// Update has to be asked for; the waiting log lines and the postponed rebuild both depend on it.
LantheGUI::LantheGUI() { SetFrameCallbacks(engine::c_callbackUpdate); }

void LantheGUI::Describe(engine::TypeBuilder<LantheGUI>& type) {
  type.Name("VelkorTools.Lanthe.LantheGUI");
  type.Field("toggleAgent", &LantheGUI::toggleAgent);
  type.Field("fieldAgent", &LantheGUI::fieldAgent);
  type.Field("dropAgent", &LantheGUI::dropAgent);
  type.Field("sliderAgent", &LantheGUI::sliderAgent);
  type.Field("counterAgent", &LantheGUI::counterAgent);
  type.Field("minionAgent", &LantheGUI::minionAgent);
  type.Field("vectorAgent", &LantheGUI::vectorAgent);
  type.Field("methodAgent", &LantheGUI::methodAgent);
  type.Field("logAgent", &LantheGUI::logAgent);
  type.Field("self", &LantheGUI::self);
  type.Field("content", &LantheGUI::content);
  type.Field("agentsPanel", &LantheGUI::agentsPanel);
  type.Field("logsPanel", &LantheGUI::logsPanel);
  type.Field("logsHolder", &LantheGUI::logsHolder);
  type.Field("header", &LantheGUI::header);
  type.Field("background", &LantheGUI::background);
  type.Field("agentsButtonImage", &LantheGUI::agentsButtonImage);
  type.Field("logsButtonImage", &LantheGUI::logsButtonImage);
  type.Field("settings", &LantheGUI::settings);
  // From here on the fields are state of the running window, registered but not saved.
  type.Field("shown", &LantheGUI::shown).NonSerialized();
  type.Field("focused", &LantheGUI::focused).NonSerialized();
  type.Field("parent", &LantheGUI::parent).NonSerialized();
  type.Field("width", &LantheGUI::width).NonSerialized();
  type.Field("index", &LantheGUI::index).NonSerialized();
  type.Method("ClearLogs", &LantheGUI::ClearLogs);
  type.Method("OpenAgents", &LantheGUI::OpenAgents);
  type.Method("OpenLogs", &LantheGUI::OpenLogs);
  type.Method("Toggle", &LantheGUI::Toggle);
  type.Method("Show", &LantheGUI::Show);
  type.Method("Hide", &LantheGUI::Hide);
  type.Method("Refresh", &LantheGUI::Refresh);
  type.Method("Resize", &LantheGUI::Resize).Params({"size"});
}

// Turns false by itself when the focused rectangle is destroyed, so Toggle and Focus work again
// without an UnFocus.
bool LantheGUI::Focusing() const { return focused.IsAlive(); }

// The fallbacks here and in HeaderSize keep titles readable without settings; 15.75 is 1.75 times
// 9.
float LantheGUI::ParagraphSize() const { return settings ? settings->ParagraphSize() : 9.0f; }
float LantheGUI::HeaderSize() const { return settings ? settings->HeaderSize() : 15.75f; }

void LantheGUI::Start() {
  // Only a root object can be kept across loads; the first scene, which holds the window in the game,
  // is never unloaded.
  if (!GetTransform().Parent()) GetSceneObject().DontDestroyOnLoad();
  // Start picks the page and builds the panels but leaves shown as it is; Show and Hide are what
  // change it.
  OpenAgents();
  Refresh();
}

// The listener is tied to the enabled state: messages logged while this is disabled are not
// collected.
void LantheGUI::OnEnable() { engine::Log::MessageReceived().AddListener(this, &LantheGUI::HandleLog); }

void LantheGUI::OnDisable() { engine::Log::MessageReceived().RemoveListener(this, &LantheGUI::HandleLog); }

void LantheGUI::HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type) {
  Log(logString, stackTrace, type);
}

void LantheGUI::Log(const std::string& log, const std::string&, engine::LogType type) {
  // Without a template or a holder no line could ever be made, so the message is dropped rather
  // than queued.
  if (!logAgent || !logsHolder) return;
  std::string prefix;
  switch (type) {
    case engine::LogType::Error: prefix = "<sprite name=error>"; break;
    case engine::LogType::Warning: prefix = "<sprite name=warning>"; break;
    case engine::LogType::Log: prefix = "<sprite name=log>"; break;
    // Other types get no icon; their text starts with the separating space.
    default: break;
  }
  // Everything the line shows is taken now: its text with the clock of this moment, and the font.
  WaitingLine line;
  line.text = prefix + " " + LocalClockText() + log;
  if (settings) line.font = settings->basic;
  m_waitingLines.push_back(std::move(line));
  // On a hidden page the line stays queued as plain text, and no object is cloned for it yet.
  if (LogsPageActive()) MakeWaitingLines();
}

// Asks about the whole hierarchy, so a hidden parent of logsHolder keeps lines waiting too.
bool LantheGUI::LogsPageActive() const { return logsHolder && logsHolder->GetSceneObject().ActiveInHierarchy(); }

// Makes the queued lines in the order they were logged. It doesn't test the page itself: callers
// that care check LogsPageActive first, while LogLines and Resize need the lines regardless.
void LantheGUI::MakeWaitingLines() {
  // Taken out first: a line's own set-up may log, and that line waits behind these.
  const std::vector<WaitingLine> waiting = std::exchange(m_waitingLines, {});
  for (const WaitingLine& line : waiting) MakeLine(line);
}

void LantheGUI::MakeLine(const WaitingLine& waiting) {
  if (!logAgent || !logsHolder) return;
  engine::SceneObject* line = engine::ObjectCloner::Instantiate(*logAgent, &logsHolder->GetTransform(), false);
  engine::Text* text = line->GetComponent<engine::Text>();
  // The template may carry its text on the root or on a child; the root is tried first.
  if (!text) text = line->GetComponentInChildren<engine::Text>(true);
  if (text) {
    if (waiting.font) text->SetFont(*waiting.font);
    text->SetText(waiting.text);
    logs.push_back(text);
  }
  // Refresh switches the template off, so the copy is switched on here, after its font and text
  // are in place.
  line->SetActive(true);
}

// Flushes the queue first, so the list covers messages logged while the page was hidden. The
// result refers to the live list, which later messages and ClearLogs change.
const std::vector<engine::Ref<engine::Text>>& LantheGUI::LogLines() {
  MakeWaitingLines();
  return logs;
}

void LantheGUI::ClearLogs() {
  // The queue goes too, or cleared messages would appear when the page is next opened.
  m_waitingLines.clear();
  for (const engine::Ref<engine::Text>& line : logs) {
    // A line may have been destroyed elsewhere, in which case its reference is empty.
    if (line) engine::Object::Destroy(&line->GetSceneObject());
  }
  logs.clear();
}

void LantheGUI::OpenAgents() {
  if (agentsPanel) agentsPanel->GetSceneObject().SetActive(true);
  if (logsPanel) logsPanel->GetSceneObject().SetActive(false);
  // The open page's button takes the button colour and the other the dark one; OpenLogs does the
  // reverse.
  if (settings && agentsButtonImage) agentsButtonImage->SetColor(settings->button);
  if (settings && logsButtonImage) logsButtonImage->SetColor(settings->dark);
}

void LantheGUI::OpenLogs() {
  if (logsPanel) logsPanel->GetSceneObject().SetActive(true);
  // Has to follow the activation above, since the test reads the hierarchy. If the window itself
  // is hidden, the lines wait for Show or Update.
  if (LogsPageActive()) MakeWaitingLines();
  if (agentsPanel) agentsPanel->GetSceneObject().SetActive(false);
  if (settings && logsButtonImage) logsButtonImage->SetColor(settings->button);
  if (settings && agentsButtonImage) agentsButtonImage->SetColor(settings->dark);
}

void LantheGUI::Toggle() {
  // While a rectangle is focused the window is hidden on purpose, and UnFocus is the way back.
  if (Focusing()) return;
  if (shown) {
    Hide();
  } else {
    Show();
  }
}

// Switches the header and background, not this component's own object.
void LantheGUI::SetWindowPartsActive(bool active) {
  if (header) header->GetSceneObject().SetActive(active);
  if (background) background->GetSceneObject().SetActive(active);
}

void LantheGUI::Show() {
  // Rebuilt on each showing, so the panels match the components that exist now.
  Refresh();
  SetWindowPartsActive(true);
  // Comes after the parts are active, because only then can the log page count as active.
  if (LogsPageActive()) MakeWaitingLines();
  shown = true;
}

void LantheGUI::Hide() {
  SetWindowPartsActive(false);
  shown = false;
}

void LantheGUI::Clear() {
  for (const engine::Ref<Minion>& panel : minions) {
    if (panel) engine::Object::Destroy(&panel->GetSceneObject());
  }
  minions.clear();
}

// The fixed words get the paragraph size and the two names the header size in bold. The sizes are
// written into the text, so a change of size needs a new title, as in Resize.
std::string LantheGUI::Title(const std::string& typeName, const std::string& objectName) const {
  const std::string p = engine::ShortestText(ParagraphSize());
  const std::string h = engine::ShortestText(HeaderSize());
  return "<size=" + p + ">Class </size><size=" + h + "><b>" + typeName + "</b></size><size=" + p +
         "> Halden </size><size=" + h + "><b>" + objectName + "</b></size>";
}

void LantheGUI::Refresh() {
  Clear();
  if (self) {
    // Anchors from 0 to 1 with zero offsets make self fill its parent.
    self->SetAnchors({0, 0}, {1, 1});
    self->SetOffsetMin({0, 0});
    self->SetOffsetMax({0, 0});
    self->GetTransform().SetAsLastSibling();
  }
  if (logAgent) logAgent->SetActive(false);
  Lanthe::Scan(engine::FindObjectsOfType<engine::Component>());
  // The scan's records are copied: an agent's own refresh may scan again.
  const std::vector<Lanthe::Minion> records = Lanthe::minions;
  for (const Lanthe::Minion& record : records) BuildPanel(record);
  // Fonts and layout wait for a later frame. Refreshing again before then just moves the mark, so
  // several refreshes lead to one Rebuild.
  m_rebuildFrame = engine::Time::FrameCount();
}

void LantheGUI::BuildPanel(const Lanthe::Minion& record) {
  // Empty when the component was destroyed after the scan; the record is then skipped.
  engine::Component* component = record.mono.Get();
  if (!minionAgent || !content || !component) return;
  engine::SceneObject* copy = engine::ObjectCloner::Instantiate(*minionAgent, &content->GetTransform(), false);
  Minion* panel = copy->GetComponent<Minion>();
  if (!panel) {
    engine::Log::Error("The Lanthe panel template has no Minion", this);
    engine::Object::Destroy(copy);
    return;
  }
  panel->manager = this;
  const engine::TypeInfo* type = engine::TypeRegistry::Global().TypeOf(*component);
  panel->typeName = type ? type->QualifiedName() : engine::DemangledTypeName(typeid(*component));
  panel->objectName = component->GetSceneObject().Name();
  if (panel->title) panel->title->SetText(Title(panel->typeName, panel->objectName));
  engine::Transform& methodParent = panel->self ? panel->self->GetTransform() : copy->GetTransform();
  for (const Lanthe::MethodReference& method : record.methods) {
    MethodAgent* agent = nullptr;
    if (methodAgent) {
      engine::SceneObject* made = engine::ObjectCloner::Instantiate(*methodAgent, &methodParent, false);
      agent = made->GetComponent<MethodAgent>();
      // A template without a MethodAgent is no use: the copy is removed and the method reported
      // below, while the rest of the panel is still built.
      if (!agent) engine::Object::Destroy(made);
    }
    if (!agent) {
      engine::Log::Info("Something went wrong when referencing " + method.ToString(), this);
      continue;
    }
    agent->GetSceneObject().SetActive(true);
    agent->manager = panel;
    agent->Load(method.info, component, method.attribute);
    panel->agents.push_back(agent);
  }
  engine::Transform& fieldParent = panel->fieldHolder ? panel->fieldHolder->GetTransform() : copy->GetTransform();
  for (const Lanthe::FieldReference& reference : record.fields) {
    const engine::FieldInfo* info = FindMemberField(*component, reference.field);
    if (!info) continue;
    const engine::Value current = GetMemberValue(*component, *info);
    // Members without a value and empty object references are passed over silently; a kind that
    // Agent can't handle is reported instead.
    if (current.IsNone() || (current.Kind() == engine::ValueKind::ObjectRef && !current.AsObject())) continue;
    AgentComponent* agent = Agent(component, reference.field, reference.attribute, &fieldParent);
    if (!agent) {
      engine::Log::Info(info->Type().name + " isn't supported (yet) in the Lanthe inspector :(", this);
      continue;
    }
    // Set after Agent() has already run the control's Load, so a field control can't count on
    // manager during Load. Method agents get theirs before it.
    agent->manager = panel;
    panel->agents.push_back(agent);
  }
  // A size of 0.5 gives cells of 200 by 100. Resize uses the same factors, and the two must agree.
  if (settings && panel->fieldLayout) panel->fieldLayout->SetCellSize({settings->size * 400.0f, settings->size * 200.0f});
  // Activated last, once the title and the members are in place.
  copy->SetActive(true);
  minions.push_back(panel);
}

// Picks a control from the kind of the member's current value and the Command's range and step,
// clones its template and loads it. Gives null for a missing member, an unsupported kind, an unset
// template or a template without an AgentComponent; BuildPanel reports these.
AgentComponent* LantheGUI::Agent(engine::Component* component, const std::string& fieldName, const Command* attribute,
                                 engine::Transform* parentTransform) {
  if (!component || !attribute) return nullptr;
  const engine::FieldInfo* info = FindMemberField(*component, fieldName);
  if (!info) return nullptr;
  const engine::Value current = GetMemberValue(*component, *info);
  enum class Kind { None, Slider, Counter, Input, Toggle, Drop, Vector } kind = Kind::None;
  float min = 0.0f, max = 0.0f, step = 0.0f;
  switch (current.Kind()) {
    case engine::ValueKind::Float:
    case engine::ValueKind::Double:
      // A range wins over a step: range (0, 10) with step 0.5 gives a slider. Without a range, a
      // non-zero step gives a counter and a zero step a text input.
      if (Length(attribute->rangeFloat.x, attribute->rangeFloat.y) >= c_minRangeLength) {
        kind = Kind::Slider;
        min = attribute->rangeFloat.x;
        max = attribute->rangeFloat.y;
      } else if (attribute->stepFloat == 0.0f) {
        kind = Kind::Input;
      } else {
        kind = Kind::Counter;
        step = attribute->stepFloat;
      }
      break;
    case engine::ValueKind::Int32:
    case engine::ValueKind::Int64: {
      const float a = static_cast<float>(attribute->rangeInt.first);
      const float b = static_cast<float>(attribute->rangeInt.second);
      // Same order of choice as for reals, with the bounds taken as floats.
      if (Length(a, b) >= c_minRangeLength) {
        kind = Kind::Slider;
        min = a;
        max = b;
      } else if (attribute->stepInt != 0) {
        kind = Kind::Counter;
        step = static_cast<float>(attribute->stepInt);
      } else {
        kind = Kind::Input;
      }
      break;
    }
    case engine::ValueKind::String: kind = Kind::Input; break;
    case engine::ValueKind::Bool: kind = Kind::Toggle; break;
    case engine::ValueKind::Enum: kind = Kind::Drop; break;
    case engine::ValueKind::Vector2:
    case engine::ValueKind::Vector3: kind = Kind::Vector; break;
    default: return nullptr;
  }
  // Indexed by Kind, so the order must match the enum. The null first entry is not reached,
  // because each case above sets a kind or returns.
  const engine::Ref<engine::SceneObject>* templates[] = {nullptr,      &sliderAgent, &counterAgent, &fieldAgent,
                                                          &toggleAgent, &dropAgent,   &vectorAgent};
  const engine::SceneObject* original = templates[static_cast<int>(kind)]->Get();
  if (!original) return nullptr;
  engine::SceneObject* copy = engine::ObjectCloner::Instantiate(*original, parentTransform, false);
  AgentComponent* agent = copy->GetComponent<AgentComponent>();
  if (!agent) {
    engine::Object::Destroy(copy);
    return nullptr;
  }
  copy->SetActive(true);
  // Target and field come before Load, which reads the member through them.
  agent->target = component;
  agent->field = fieldName;
  // These two Loads take arguments and can't be reached through the base class. The casts are
  // unchecked, so the slider and counter templates must carry a SliderAgent and a CounterAgent.
  if (kind == Kind::Slider) {
    static_cast<SliderAgent*>(agent)->Load(min, max);
  } else if (kind == Kind::Counter) {
    static_cast<CounterAgent*>(agent)->Load(step);
  } else {
    agent->Load();
  }
  return agent;
}

void LantheGUI::Rebuild() {
  if (!content) return;
  const std::string font = settings ? settings->basic : "";
  // Fonts come before the layout, since they change how much room the texts need.
  for (engine::Text* text : content->GetSceneObject().GetComponentsInChildren<engine::Text>(true)) text->SetFont(font);
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
}

void LantheGUI::Update() {
  // The page may have been opened from outside the window's own buttons.
  if (!m_waitingLines.empty() && LogsPageActive()) MakeWaitingLines();
  // Strictly later than the frame of the Refresh: marked in frame 10, it runs in frame 11 at the
  // earliest. -1 means nothing is pending, and it is set first so that Rebuild runs once.
  if (m_rebuildFrame >= 0 && engine::Time::FrameCount() > m_rebuildFrame) {
    m_rebuildFrame = -1;
    Rebuild();
  }
}

void LantheGUI::Resize(float size) {
  if (!settings) return;
  // Stored before the rest, so that panels built later use the new size as well.
  settings->size = size;
  MakeWaitingLines();  // every line takes the new size, as one made before would
  for (const engine::Ref<Minion>& panel : minions) {
    if (!panel) continue;
    if (panel->fieldLayout) panel->fieldLayout->SetCellSize({size * 400.0f, size * 200.0f});
    if (panel->title) panel->title->SetText(Title(panel->typeName, panel->objectName));
  }
  for (const engine::Ref<engine::Text>& line : logs) {
    if (line) line->SetFontSize(HeaderSize());
  }
}

// Moves the rectangle directly under the window's object and notes its parent, sibling index and
// width for UnFocus. One at a time: a second call is ignored, or it would overwrite what was
// noted.
void LantheGUI::Focus(engine::RectTransform* rectangle) {
  if (Focusing() || !rectangle) return;
  focused = rectangle;
  engine::Transform& transform = rectangle->GetTransform();
  // Read before SetParent, which changes both the parent and the index.
  index = transform.GetSiblingIndex();
  parent = transform.Parent();
  transform.SetParent(&GetTransform(), true);
  // On a 1920 by 1080 screen this is the point (960, 270), and the new width is 960.
  transform.SetPosition({static_cast<float>(engine::Screen::Width() / 2), static_cast<float>(engine::Screen::Height() / 4), 0});
  width = rectangle->Size().x;
  rectangle->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, static_cast<float>(engine::Screen::Width() / 2));
  Hide();
}

// Undoes Focus. If the rectangle has been destroyed there is nothing to put back, but the window
// is still shown again.
void LantheGUI::UnFocus() {
  if (engine::RectTransform* rectangle = focused.Get()) {
    engine::Transform& transform = rectangle->GetTransform();
    transform.SetParent(parent.Get(), false);
    // The index counts among the old parent's children, so it is set after the return to that
    // parent.
    transform.SetSiblingIndex(index);
    transform.SetLocalPosition({0, 0, 0});
    rectangle->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
  }
  parent = nullptr;
  // Cleared before Show, so that Focusing() is already false while the panels are rebuilt.
  focused = nullptr;
  Show();
}

void LantheGUI::Destroy(Minion* panel) {
  auto it = std::find_if(minions.begin(), minions.end(), [panel](const engine::Ref<Minion>& m) { return m.Get() == panel; });
  // The null test matters even after the search: a null panel would match an entry whose panel is
  // already gone.
  if (!panel || it == minions.end()) return;
  minions.erase(it);
  engine::Object::Destroy(&panel->GetSceneObject());
}

void LantheGUI::Destroy(AgentComponent* agent) {
  if (!agent) return;
  // Read before the agent is destroyed, as the panel is needed afterwards.
  Minion* panel = agent->manager.Get();
  if (panel) {
    auto& agents = panel->agents;
    agents.erase(std::remove_if(agents.begin(), agents.end(), [agent](const engine::Ref<AgentComponent>& a) { return a.Get() == agent; }),
                 agents.end());
  }
  engine::Object::Destroy(&agent->GetSceneObject());
  // A panel goes with its last agent: removing one of two keeps it, removing the second destroys
  // it too.
  if (panel && panel->agents.empty()) Destroy(panel);
}

}  // namespace VelkorTools::Lanthe
