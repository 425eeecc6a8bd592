#pragma once
// A one-line (or multi-line) text entry. A click, or being selected, focuses it; while focused it takes
// the frame's typed text ('\b' erases the last character, return submits a single-line field) and shows
// it through its text component, masked for passwords and pins, with the placeholder shown while it is
// empty. Its content type filters characters, from typing and from code alike.
//
// Events: value changed (every real change, unless set without notifying), submit (return), end edit
// (focus lost, with the final text), and selected / deselected.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

template <class T> class TypeBuilder;

class InputField : public Selectable {
 public:
  enum class ContentType {
    Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin, Custom,
  };
  enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

  const std::string& GetText() const { return m_text; }
  void SetText(const std::string& text) { Set(text, true); }
  void SetTextWithoutNotify(const std::string& text) { Set(text, false); }
  ContentType GetContentType() const { return m_contentType; }
  void SetContentType(ContentType type);
  LineType GetLineType() const { return m_lineType; }
  void SetLineType(LineType type) { m_lineType = type; }
  // Characters (not bytes); 0 for no limit.
  int CharacterLimit() const { return m_characterLimit; }
  void SetCharacterLimit(int limit);
  bool ReadOnly() const { return m_readOnly; }
  void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
  char AsteriskChar() const { return m_asteriskChar; }
  void SetAsteriskChar(char c) { m_asteriskChar = c; UpdateLabel(); }

  Text* TextComponent() const { return m_textComponent.Get(); }
  void SetTextComponent(Text* text);
  Graphic* Placeholder() const { return m_placeholder.Get(); }
  void SetPlaceholder(Graphic* placeholder);

  bool IsFocused() const { return m_focused; }
  void ActivateInputField();
  // Ends editing: the end-edit event runs with the text.
  void DeactivateInputField();
  // The text as drawn (asterisks for passwords and pins).
  std::string DisplayText() const;

  Event<const std::string&>& OnValueChanged() { return m_onValueChanged; }
  Event<const std::string&>& OnSubmit() { return m_onSubmit; }
  Event<const std::string&>& OnEndEdit() { return m_onEndEdit; }
  Event<const std::string&>& OnSelected() { return m_onSelected; }
  Event<const std::string&>& OnDeselected() { return m_onDeselected; }

  uint32_t HandledUiEvents() const override;
  void OnPointerClick(PointerEventData& data) override;
  void OnSelect(PointerEventData& data) override;
  void OnDeselect(PointerEventData& data) override;
  void OnUpdateSelected(PointerEventData& data) override;

  static void Describe(TypeBuilder<InputField>& type);
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(const std::string& text, bool notify);
  // Appends what the content type accepts of `input` to `text`, within the character limit.
  std::string Filter(const std::string& text, const std::string& input) const;
  // The character as the content type accepts it at the end of `text`, or 0 to refuse it.
  uint32_t Validate(const std::string& text, uint32_t c) const;
  void Type(const std::string& typed);
  void UpdateLabel();

  std::string m_text;
  ContentType m_contentType = ContentType::Standard;
  LineType m_lineType = LineType::SingleLine;
  int m_characterLimit = 0;
  bool m_readOnly = false;
  char m_asteriskChar = '*';
  Ref<Text> m_textComponent;
  Ref<Graphic> m_placeholder;
  bool m_focused = false;
  Event<const std::string&> m_onValueChanged;
  Event<const std::string&> m_onSubmit;
  Event<const std::string&> m_onEndEdit;
  Event<const std::string&> m_onSelected;
  Event<const std::string&> m_onDeselected;
};

}  // namespace engine
