#pragma once
// A box that fills step by step: each PlayProgression animates the fill to the next step after a delay,
// writes the percentage, raises the ended event with the step reached, and shows the result picture once
// the box is full. Nothing in the game drives it yet.
#include <functional>
#include <memory>
#include <string>

#include "VelkorTools/Menus/Menu.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Qel::Menus {

class FillBoxMenu : public VelkorTools::Menus::Menu {
 public:
  static void Describe(engine::TypeBuilder<FillBoxMenu>& type);

  // A step count that is not positive is refused with an error.
  void Init(int nbSteps, int startStep);
  void PlayProgression();
  void AddOnProgressionAnimationEndedListener(std::function<void(int)> callback);

  bool IsInitialized() const { return m_isInitialized; }
  // 0 before a successful Init.
  float ProgressionValue() const {
    return m_nbSteps > 0 ? static_cast<float>(m_currentStep) / static_cast<float>(m_nbSteps) : 0.0f;
  }
  int CurrentStep() const { return m_currentStep; }

  void SetResultImage(engine::CanvasGroup* group);
  void SetProgressionImage(engine::Image* image);
  void SetProgressionText(engine::Text* label);

 private:
  // The current step as a percentage, in the float's shortest text.
  std::string PercentageText() const;
  void ShowPercentage();
  void OnProgressionCompleted();

  engine::Ref<engine::CanvasGroup> m_resultIMG;  // shown when the box is full
  engine::Ref<engine::Image> m_progressionIMG;   // the box's fill
  engine::Ref<engine::Text> m_progressionTMP;    // percentage; optional
  float m_progressionDuration = 1.0f;             // seconds of one step's fill
  float m_progressionDelay = 0.5f;                // seconds before it
  int m_nbSteps = 0;
  int m_currentStep = 0;
  std::unique_ptr<engine::Event<int>> m_onProgressionEndedEvent;  // made with its first listener
  bool m_isInitialized = false;
};

}  // namespace Qel::Menus
