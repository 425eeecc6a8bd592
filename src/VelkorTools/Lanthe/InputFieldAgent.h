#pragma once
// A text input for a number or a string: it shows the member while not being edited, and at the end of an
// edit reads the text as the member's kind (culture-invariant, strict) and edits with it. Text that
// doesn't read leaves the member as it was, with a warning.
#include "VelkorTools/Lanthe/Agent.h"

namespace engine {
class InputField;
}  // namespace engine

namespace VelkorTools::Lanthe {

class InputFieldAgent : public Agent {
 public:
  static void Describe(engine::TypeBuilder<InputFieldAgent>& type);

  void Load() override;
  void Tick() override;
  // Bound in the template to the input's end of edit.
  void InputEdit();
  // Bound to the input's selection and deselection.
  void Select() { selected = true; }
  void Deselect() { selected = false; }
  // Shows the text without raising the input's events.
  void ShowText(const std::string& text);

  engine::Ref<engine::InputField> input;
  bool selected = false;
  engine::Value link;  // its kind decides how text is read

 private:
  // The text read as `link`'s kind, or none.
  std::optional<engine::Value> Parse(const std::string& text) const;
};

}  // namespace VelkorTools::Lanthe
