/*
 * Plays a box filling up step by step and reveals the result once the last step is reached. Init
 * sets the step range and hides the result; each PlayProgression then advances one step and tweens
 * the image, and the tween's completion tells the listeners and may close the round. Image, label
 * and result group are each optional, and steps are counted without them.
 */
#include "_Game/Scripts/Menus/FillBoxMenu.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/reflect/NumberText.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Qel::Menus {

void FillBoxMenu::Describe(engine::TypeBuilder<FillBoxMenu>& type) {
  type.Name("Qel.Menus.FillBoxMenu").Base<VelkorTools::Menus::Menu>();
  type.Field("m_resultIMG", &FillBoxMenu::m_resultIMG).Private().Serialized();
  type.Field("m_progressionIMG", &FillBoxMenu::m_progressionIMG).Private().Serialized();
  type.Field("m_progressionTMP", &FillBoxMenu::m_progressionTMP).Private().Serialized();
  type.Field("m_progressionDuration", &FillBoxMenu::m_progressionDuration).Private().Serialized();
  type.Field("m_progressionDelay", &FillBoxMenu::m_progressionDelay).Private().Serialized();
  type.Field("m_nbSteps", &FillBoxMenu::m_nbSteps).Private();
  type.Field("m_currentStep", &FillBoxMenu::m_currentStep).Private();
}

void FillBoxMenu::Init(int nbSteps, int startStep) {
  if (nbSteps <= 0) {
    // A box without steps has no ratio to show.
    engine::Log::Error("FillBoxMenu.Init needs a positive step count; got " + std::to_string(nbSteps), this);
    // A round that was already set up stays untouched.
    return;
  }
  m_nbSteps = nbSteps;
  m_currentStep = startStep;
  m_isInitialized = true;
  if (engine::CanvasGroup* result = m_resultIMG.Get()) result->SetAlpha(0.0f);
  ShowPercentage();
  engine::Log::Info("Init FillBox: " + PercentageText() + "% | " + std::to_string(m_currentStep) + "/" +
                    std::to_string(m_nbSteps));
}

void FillBoxMenu::PlayProgression() {
  engine::Image* fill = m_progressionIMG.Get();
  // Snaps to the ratio before the step is counted, so the tween starts there wherever the image
  // was left. The increment has to stay between this and the tween, whose end value is read after
  // it.
  if (fill) fill->SetFillAmount(ProgressionValue());
  ++m_currentStep;
  // The callbacks hold Refs and test them, as the menu or image may be gone when they run. With no
  // image the getter gives 0 and the setter does nothing, yet the tween still drives the label and
  // the completion.
  const engine::Ref<FillBoxMenu> self(this);
  const engine::Ref<engine::Image> fillRef(fill);
  engine::Tweens::To([fillRef] { return fillRef ? fillRef->FillAmount() : 0.0f; },
                     [fillRef](float amount) {
                       if (fillRef) fillRef->SetFillAmount(amount);
                     },
                     ProgressionValue(), m_progressionDuration, this)
      .SetDelay(m_progressionDelay)
      .OnUpdate([self] {
        if (self) self->ShowPercentage();
      })
      .OnComplete([self] {
        if (self) self->OnProgressionCompleted();
      });
}

void FillBoxMenu::AddOnProgressionAnimationEndedListener(std::function<void(int)> callback) {
  // Made for the first listener, so completion has to test for null.
  if (!m_onProgressionEndedEvent) m_onProgressionEndedEvent = std::make_unique<engine::Event<int>>();
  m_onProgressionEndedEvent->AddListener(std::move(callback));
}

std::string FillBoxMenu::PercentageText() const { return engine::ShortestText(ProgressionValue() * 100.0f); }

void FillBoxMenu::ShowPercentage() {
  if (engine::Text* label = m_progressionTMP.Get()) label->SetText(PercentageText() + "%");
}

void FillBoxMenu::OnProgressionCompleted() {
  engine::Log::Info("Progress FillBox: " + PercentageText() + "% | " + std::to_string(m_currentStep) + "/" +
                    std::to_string(m_nbSteps));
  // Listeners run before the last-step test. At step 3 of 3 they receive 3, then the result
  // appears and the initialized flag drops; at 2 of 3 the round stays open. A listener that calls
  // Init here changes the numbers tested next.
  if (m_onProgressionEndedEvent) m_onProgressionEndedEvent->Invoke(m_currentStep);
  if (m_currentStep >= m_nbSteps) {
    engine::Log::Info("Reset FillBox");
    if (engine::CanvasGroup* result = m_resultIMG.Get()) result->SetAlpha(1.0f);
    m_isInitialized = false;
  }
}

void FillBoxMenu::SetResultImage(engine::CanvasGroup* group) { m_resultIMG = group; }

void FillBoxMenu::SetProgressionImage(engine::Image* image) { m_progressionIMG = image; }

void FillBoxMenu::SetProgressionText(engine::Text* label) { m_progressionTMP = label; }

}  // namespace Qel::Menus
