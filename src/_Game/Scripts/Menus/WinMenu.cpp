/*
 * Runs the win screen as a chain of delayed calls. OnShowStart takes the label's text and empties
 * the label, OnShowEnd schedules one call per UTF-16 unit to put the text back, and the last of
 * these schedules the Next button's return. The text passes between the two steps in
 * m_initialSuccessText, so the start has to come before the end. The delayed calls reach the menu
 * through a Ref and do nothing once it is gone.
 */
#include "_Game/Scripts/Menus/WinMenu.h"

#include <string>
#include <vector>

#include "CindralX/Utf16.h"
#include "VelkorTools/VibrationManager/VibrationManager.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Qel::Menus {
namespace {

// What each typing step appends: one piece per UTF-16 unit of the text, as the timing counts them. The
// two units of a character outside the basic plane write it whole at the second one, so the label never
// holds half a character.
std::vector<std::string> TypingPieces(const std::string& text) {
  const std::u16string units = CindralXEncoding::Utf16::FromUtf8(text);
  const auto isHigh = [&](size_t k) { return units[k] >= 0xD800 && units[k] <= 0xDBFF; };
  const auto isLow = [&](size_t k) { return units[k] >= 0xDC00 && units[k] <= 0xDFFF; };
  // Pieces start empty, and the first unit of a pair stays so: "A" followed by an emoji is three
  // units and gives "A", "" and the whole emoji.
  std::vector<std::string> pieces(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    if (isHigh(i) && i + 1 < units.size() && isLow(i + 1)) continue;
    // For the second unit of a pair the piece starts one unit back and is two units long;
    // otherwise it is the single unit at i.
    const size_t first = isLow(i) && i > 0 && isHigh(i - 1) ? i - 1 : i;
    pieces[i] = CindralXEncoding::Utf16::ToUtf8(units.substr(first, i + 1 - first));
  }
  return pieces;
}

}  // namespace

using VibrationManagerT = VelkorTools::VibrationManager::VibrationManager;

void WinMenu::Describe(engine::TypeBuilder<WinMenu>& type) {
  type.Name("Qel.Menus.WinMenu").Base<VelkorTools::Menus::Menu>();
  type.Field("m_successText", &WinMenu::m_successText).Private().Serialized();
  type.Field("m_successTextAnimDuration", &WinMenu::m_successTextAnimDuration).Private().Serialized();
  type.Field("m_nextButton", &WinMenu::m_nextButton).Private().Serialized();
  type.Field("m_nextButtonDelay", &WinMenu::m_nextButtonDelay).Private().Serialized();
  type.Field("m_initialSuccessText", &WinMenu::m_initialSuccessText).Private();
}

void WinMenu::Awake() {
  Menu::Awake();
  if (engine::Button* button = m_nextButton.Get()) {
    button->OnClick().AddListener(
        [] {
          if (VibrationManagerT* vibration = VibrationManagerT::Instance()) vibration->Vibrate(engine::HapticPreset::Success);
        },
        this);
  }
}

void WinMenu::AddOnNextButtonListener(std::function<void()> callback) {
  // Without a button the callback is dropped, so the button must be set first.
  if (engine::Button* button = m_nextButton.Get()) button->OnClick().AddListener(std::move(callback));
}

void WinMenu::OnShowStart() {
  if (engine::Text* label = m_successText.Get()) {
    // Read again at every show: the typing has put the whole text back by its end, so the label
    // can serve as the source each time.
    m_initialSuccessText = label->GetText();
    label->SetText("");
  }
  if (engine::Button* button = m_nextButton.Get()) button->GetSceneObject().SetActive(false);
  Menu::OnShowStart();
}

void WinMenu::OnShowEnd() {
  Menu::OnShowEnd();
  StartTyping();
}

void WinMenu::StartTyping() {
  const std::vector<std::string> pieces = TypingPieces(m_initialSuccessText);
  if (pieces.empty()) {
    // Nothing to type: Next still comes after its delay.
    ShowNextButtonLater();
    return;
  }
  // The early return above keeps the divisor from being zero. Four units over 1 second give a step
  // of 0.25, so the pieces land at 0, 0.25, 0.5 and 0.75 seconds.
  const float step = m_successTextAnimDuration / static_cast<float>(pieces.size());
  const engine::Ref<WinMenu> self(this);
  float delay = 0.0f;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const bool last = i + 1 == pieces.size();
    engine::Tweens::DelayedCall(
        delay,
        [self, piece = pieces[i], last] {
          WinMenu* menu = self.Get();
          if (!menu) return;
          // Appends to what the label holds, which relies on OnShowStart having emptied it and on
          // the pieces arriving in order.
          if (engine::Text* label = menu->m_successText.Get()) label->SetText(label->GetText() + piece);
          // Chained to the last piece, so the button's delay counts from the end of the typing and
          // not from its start.
          if (last) menu->ShowNextButtonLater();
        },
        this, true);
    delay += step;
  }
}

void WinMenu::ShowNextButtonLater() {
  const engine::Ref<WinMenu> self(this);
  engine::Tweens::DelayedCall(
      m_nextButtonDelay,
      [self] {
        if (!self) return;
        if (engine::Button* button = self->m_nextButton.Get()) button->GetSceneObject().SetActive(true);
      },
      this, true);
}

void WinMenu::SetSuccessText(engine::Text* label) { m_successText = label; }

engine::Button* WinMenu::NextButton() const { return m_nextButton.Get(); }

void WinMenu::SetNextButton(engine::Button* button) { m_nextButton = button; }

}  // namespace Qel::Menus
