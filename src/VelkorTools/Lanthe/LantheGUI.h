#pragma once
// The on-screen tuning inspector. The agents tab shows one panel per component with tagged members, one
// agent per member; the logs tab mirrors every line of the engine's log. The window rebuilds its panels
// whenever it is shown, and can lift one agent out to watch it alone (focus). Its look comes from a
// Settings asset; window, panel, agents and log line are templates.
#include <optional>
#include <string>
#include <vector>

#include "VelkorTools/Lanthe/Lanthe.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Text;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace VelkorTools::Lanthe {

class Agent;
class Minion;
class Settings;
// The window has a method named Agent, as the inspector has always called it.
using AgentComponent = Agent;

class LantheGUI : public engine::Component {
 public:
  LantheGUI();
  static void Describe(engine::TypeBuilder<LantheGUI>& type);

  // Log view. A line's object is made when the logs page can show it: at once while the page is open,
  // otherwise when it opens (or the window is resized), so a session that never looks at the logs makes
  // no object for them. Each line keeps its text and font as they were when it was logged.
  void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type);
  void Log(const std::string& log, const std::string& trace, engine::LogType type);
  void ClearLogs();
  // The lines' texts in order, every line made.
  const std::vector<engine::Ref<engine::Text>>& LogLines();

  // Tabs and visibility.
  void OpenAgents();
  void OpenLogs();
  // Opens or closes the window; ignored while an agent is watched.
  void Toggle();
  void Show();
  void Hide();

  // Panels.
  void Refresh();
  void Clear();
  // The agent of one tagged field under `parent`, or null (a missing value, an unsupported type).
  AgentComponent* Agent(engine::Component* component, const std::string& fieldName, const Command* attribute,
               engine::Transform* parent);
  void Resize(float size);
  // The panel title: class and object names at the current sizes.
  std::string Title(const std::string& typeName, const std::string& objectName) const;

  // Watching one agent.
  bool Focusing() const;
  void Focus(engine::RectTransform* rectangle);
  void UnFocus();

  void Destroy(Minion* panel);
  void Destroy(AgentComponent* agent);

  // Templates.
  engine::Ref<engine::SceneObject> toggleAgent, fieldAgent, dropAgent, sliderAgent, counterAgent, minionAgent,
      vectorAgent, methodAgent, logAgent;
  // Parts of the window.
  engine::Ref<engine::RectTransform> self, content, agentsPanel, logsPanel, logsHolder, header;
  engine::Ref<engine::Image> background, agentsButtonImage, logsButtonImage;
  engine::Ref<Settings> settings;
  // State.
  bool shown = false;
  std::vector<engine::Ref<Minion>> minions;
  engine::Ref<engine::RectTransform> focused;  // the watched agent
  engine::Ref<engine::Transform> parent;       // its parent before watching
  float width = 0.0f;                          // its width before watching
  int index = 0;                               // its sibling index before watching

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float ParagraphSize() const;
  float HeaderSize() const;
  void BuildPanel(const Lanthe::Minion& record);
  void SetWindowPartsActive(bool active);
  // Fonts and layout of the panels made this frame, one frame later.
  void Rebuild();

  // A logged line whose object is not made yet.
  struct WaitingLine {
    std::string text;
    std::optional<std::string> font;  // none without settings
  };
  bool LogsPageActive() const;
  void MakeWaitingLines();
  void MakeLine(const WaitingLine& waiting);

  int64_t m_rebuildFrame = -1;  // the frame the pending rebuild was asked in
  std::vector<engine::Ref<engine::Text>> logs;  // the lines made, in order
  std::vector<WaitingLine> m_waitingLines;      // logged after them, in order
};

}  // namespace VelkorTools::Lanthe
