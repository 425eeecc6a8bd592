/*
 * Turns typed characters into edited text and mirrors it to the label and placeholder. Added text
 * passes through Filter, which asks Validate about one character at a time. Selecting the field or
 * clicking it with button 0 gives it focus; while focused, OnUpdateSelected feeds input to Type,
 * and submitting, deselecting or disabling ends the edit. The label is updated before the change
 * event, so listeners find it current.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <vector>

#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Code points of UTF-8 text; a malformed byte reads as itself.
std::vector<uint32_t> Decode(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (i + static_cast<size_t>(extra) >= s.size()) extra = 0;  // a cut-off sequence: the byte reads as itself
    // The mask keeps the lead byte's payload bits, and each following byte adds six: C3 A9 gives
    // 3, then 3 * 64 + 0x29 = 0xE9.
    uint32_t cp = extra == 0 ? c : (c & (0x3Fu >> extra));
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3Fu);
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

std::string Encode(uint32_t cp) {
  std::string out;
  AppendUtf8(out, static_cast<char32_t>(cp));
  return out;
}

bool IsDigit(uint32_t c) { return c >= '0' && c <= '9'; }
bool IsUpper(uint32_t c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(uint32_t c) { return c >= 'a' && c <= 'z'; }
// Everything from 0xC0 up counts as a letter, but the case tests know ASCII only, so names keep
// the case of accented letters.
bool IsLetter(uint32_t c) { return IsUpper(c) || IsLower(c) || c >= 0xC0; }

}  // namespace

void InputField::SetContentType(ContentType type) {
  m_contentType = type;
  Set(m_text, true);  // the new type may refuse characters already there
  // Set returns early when the text stays the same, yet a switch to or from Password still changes
  // what is shown.
  UpdateLabel();
}

void InputField::SetCharacterLimit(int limit) {
  // Zero means no limit. A lower limit cuts the present text at once and notifies listeners.
  m_characterLimit = limit < 0 ? 0 : limit;
  Set(m_text, true);
}

void InputField::SetTextComponent(Text* text) {
  m_textComponent = text;
  UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  m_placeholder = placeholder;
  UpdateLabel();
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  UpdateLabel();
}

void InputField::OnDisable() {
  // Ends a running edit first, so end-edit listeners run before the base class handles the
  // disabling.
  DeactivateInputField();
  Selectable::OnDisable();
}

// Judges c as if appended to text, and returns the character to store, possibly with its case
// changed, or 0 to refuse it.
uint32_t InputField::Validate(const std::string& text, uint32_t c) const {
  const std::vector<uint32_t> chars = Decode(text);
  const uint32_t last = chars.empty() ? 0 : chars.back();
  const auto contains = [&chars](uint32_t x) { return std::find(chars.begin(), chars.end(), x) != chars.end(); };
  switch (m_contentType) {
    case ContentType::Standard:
    case ContentType::Autocorrected:
    case ContentType::Password:
    case ContentType::Custom:
      return c;
    case ContentType::IntegerNumber:
    case ContentType::Pin:
      if (IsDigit(c)) return c;
      return c == '-' && chars.empty() ? c : 0;
    case ContentType::DecimalNumber:
      if (IsDigit(c)) return c;
      if (c == '-' && chars.empty()) return c;
      return c == '.' && !contains('.') ? c : 0;
    case ContentType::Alphanumeric:
      return IsDigit(c) || IsUpper(c) || IsLower(c) ? c : 0;
    case ContentType::Name:
      if (IsLetter(c)) {
        // Each word starts with a capital, the rest is lower case.
        const bool wordStart = chars.empty() || last == ' ';
        if (wordStart && IsLower(c)) return c - 'a' + 'A';
        // A capital after an apostrophe is kept: "anna o'BRIEN" becomes "Anna O'Brien".
        if (!wordStart && last != '\'' && IsUpper(c)) return c - 'A' + 'a';
        return c;
      }
      // The search covers the whole text, so a name holds one apostrophe in total, not one per
      // word.
      if (c == '\'') return last != ' ' && last != '\'' && !chars.empty() && !contains('\'') ? c : 0;
      if (c == ' ') return !chars.empty() && last != ' ' && last != '\'' ? c : 0;
      return 0;
    case ContentType::EmailAddress: {
      static const std::string special = "!#$%&'*+-/=?^_`{|}~";
      if (IsDigit(c) || IsUpper(c) || IsLower(c)) return c;
      if (c == '@') return contains('@') ? 0 : c;
      // The range check must come before the narrowing cast, or 0x121 would turn into '!' and
      // pass.
      if (c < 0x80 && special.find(static_cast<char>(c)) != std::string::npos) return c;
      if (c == '.') return last != '.' ? c : 0;
      return 0;
    }
  }
  return c;
}

// Appends what is acceptable of input to text, which is not checked again. The limit counts code
// points, not bytes: with a limit of 3, "ab" plus "cd" gives "abc".
std::string InputField::Filter(const std::string& text, const std::string& input) const {
  std::string out = text;
  int count = static_cast<int>(Decode(out).size());
  for (uint32_t c : Decode(input)) {
    if (m_characterLimit > 0 && count >= m_characterLimit) break;
    if (c == '\0') continue;
    if (m_lineType == LineType::SingleLine && (c == '\n' || c == '\r' || c == '\t')) continue;
    // Checking against out makes characters accepted earlier in the same input count: "1.2.3" in a
    // decimal field becomes "1.23".
    const uint32_t accepted = Validate(out, c);
    if (accepted == 0) continue;
    out += Encode(accepted);
    ++count;
  }
  return out;
}

void InputField::Set(const std::string& text, bool notify) {
  // Starts from an empty string, so the whole text is checked again. The result is a separate
  // string, which lets callers pass m_text itself.
  const std::string filtered = Filter("", text);
  if (filtered == m_text) return;
  m_text = filtered;
  UpdateLabel();
  if (notify) m_onValueChanged.Invoke(m_text);
}

std::string InputField::DisplayText() const {
  if (m_contentType != ContentType::Password && m_contentType != ContentType::Pin) return m_text;
  // One mask character per code point, so a multi-byte character does not show as several.
  return std::string(Decode(m_text).size(), m_asteriskChar);
}

void InputField::UpdateLabel() {
  if (Text* label = m_textComponent.Get()) label->SetText(DisplayText());
  if (Graphic* placeholder = m_placeholder.Get()) placeholder->SetEnabled(m_text.empty());
}

void InputField::ActivateInputField() {
  if (m_focused || !IsActive() || !IsInteractable()) return;
  m_focused = true;
}

void InputField::DeactivateInputField() {
  // Makes end-edit fire once per edit. The flag is cleared before the callback, so a listener that
  // deactivates the field again returns here.
  if (!m_focused) return;
  m_focused = false;
  m_onEndEdit.Invoke(m_text);
}

uint32_t InputField::HandledUiEvents() const {
  return Selectable::HandledUiEvents() | c_uiPointerClick | c_uiUpdateSelected;
}

void InputField::OnPointerClick(PointerEventData& data) {
  // Submitting drops the focus without deselecting, so a click can start editing again.
  if (data.button == 0) ActivateInputField();
}

void InputField::OnSelect(PointerEventData& data) {
  Selectable::OnSelect(data);
  ActivateInputField();
  m_onSelected.Invoke(m_text);
}

void InputField::OnDeselect(PointerEventData& data) {
  // End-edit listeners run before the deselected ones.
  DeactivateInputField();
  Selectable::OnDeselect(data);
  m_onDeselected.Invoke(m_text);
}

void InputField::OnUpdateSelected(PointerEventData&) {
  if (m_focused) Type(Input::InputString());
}

void InputField::Type(const std::string& typed) {
  // A read-only field ignores Enter as well, so typing never submits it.
  if (typed.empty() || m_readOnly) return;
  std::string text = m_text;
  std::string pending;
  bool submitted = false;
  for (uint32_t c : Decode(typed)) {
    if (c == '\b') {
      // Characters typed before the backspace are filtered first, so it deletes the last accepted
      // one: "ab", backspace, "c" after "x" gives "xac". A refused character leaves nothing to
      // delete, so the backspace takes the one before it.
      text = Filter(text, pending);
      pending.clear();
      std::vector<uint32_t> chars = Decode(text);
      if (!chars.empty()) chars.pop_back();
      text.clear();
      for (uint32_t k : chars) text += Encode(k);
    } else if ((c == '\n' || c == '\r') && m_lineType != LineType::MultiLineNewline) {
      // Whatever follows Enter in the same input is dropped.
      submitted = true;
      break;
    } else {
      pending += Encode(c);
    }
  }
  text = Filter(text, pending);
  // One change event covers the whole input, and none is raised if the text ends up the same.
  if (text != m_text) {
    m_text = text;
    UpdateLabel();
    m_onValueChanged.Invoke(m_text);
  }
  if (submitted) {
    // Submit comes after the change event and before end-edit, so its listeners get the final
    // text.
    m_onSubmit.Invoke(m_text);
    DeactivateInputField();
  }
}

}  // namespace engine
