#pragma once
// The win screen: at every show it types its label's authored text letter by letter over
// m_successTextAnimDuration seconds, then offers the Next button m_nextButtonDelay seconds later. A press
// of Next plays the success haptic beside whatever the game adds to it.
#include <functional>
#include <string>

#include "VelkorTools/Menus/Menu.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Qel::Menus {

class WinMenu : public VelkorTools::Menus::Menu {
 public:
  static void Describe(engine::TypeBuilder<WinMenu>& type);

  void AddOnNextButtonListener(std::function<void()> callback);

  void SetSuccessText(engine::Text* label);
  void SetNextButton(engine::Button* button);
  engine::Button* NextButton() const;

 protected:
  // Next plays the success haptic.
  void Awake() override;
  // Takes the text, clears the label and hides Next.
  void OnShowStart() override;
  // Types the text, then shows Next.
  void OnShowEnd() override;

 private:
  void StartTyping();
  void ShowNextButtonLater();

  engine::Ref<engine::Text> m_successText;
  float m_successTextAnimDuration = 1.0f;  // seconds to type the whole text
  engine::Ref<engine::Button> m_nextButton;
  float m_nextButtonDelay = 1.0f;  // seconds between the end of the typing and Next
  std::string m_initialSuccessText;
};

}  // namespace Qel::Menus
