// Sliders, toggles, input fields and dropdowns: their change events on every real change (programmatic
// sets included, none when set without notifying), pointer use and the input filters.
#include <gtest/gtest.h>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "UiTestScene.h"

namespace engine::test {
namespace {

// Each test hangs a widget on an image under a fresh canvas and compares what its listeners
// recorded with the whole expected sequence, so a missing, extra or misplaced event fails. Setters
// act at once and are checked without running a frame. Scripted taps, moves and typing only wait
// in the script until engine.RunFrames plays them, so checks on input come after that call.
// Several scripted steps may be lined up before one run, and they play in order.
class WidgetTest : public UiTest {
 protected:
  void SetUp() override {
    MakeEventSystem();
    canvas = MakeCanvas("Canvas");
  }
  Canvas* canvas = nullptr;
};

TEST_F(WidgetTest, SliderRaisesOnEveryRealChange) {
  Slider* slider = MakeImage("Slider", canvas, 0, 0, 200, 20)->GetSceneObject().AddComponent<Slider>();
  std::vector<float> seen;
  slider->OnValueChanged().AddListener([&seen](float v) { seen.push_back(v); });
  // The value of 0 still lies inside the range, so this records nothing. With the maximum at 200,
  // both 10 and 150.4 fit.
  slider->SetMaxValue(200);
  slider->SetMinValue(10);            // clamps 0 up to 10: a real change
  slider->SetValue(10);               // same value: nothing
  slider->SetValue(150.4f);
  slider->SetWholeNumbers(true);      // rounds 150.4 to 150
  slider->SetValue(104.5f);           // halves round to even
  // The value does move to 50, but the list below has no entry for it.
  slider->SetValueWithoutNotify(50);
  slider->SetValue(500);              // clamped to the maximum
  // In order: the raised minimum, the plain set, the switch to whole numbers, 104.5 going to its
  // even neighbour 104 rather than 105, and 500 cut to 200.
  EXPECT_EQ(seen, (std::vector<float>{10, 150.4f, 150, 104, 200}));
  EXPECT_EQ(slider->Value(), 200);
  EXPECT_FLOAT_EQ(slider->NormalizedValue(), 1.0f);
}

TEST_F(WidgetTest, SliderFollowsThePointerAndMovesItsFill) {
  Image* body = MakeImage("Slider", canvas, 100, 100, 400, 40);
  RectTransform* fillArea = MakeRect("Fill Area", body, 0, 0, 400, 40);
  // Zero size on purpose: the fill's width then comes from its anchors alone. At 5 of 10 the right
  // anchor is 0.5, and half of the 400-pixel area is 200.
  RectTransform* fill = MakeRect("Fill", fillArea, 0, 0, 0, 0);
  Slider* slider = body->GetSceneObject().AddComponent<Slider>();
  slider->SetFillRect(fill);
  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);
  std::vector<float> seen;
  slider->OnValueChanged().AddListener([&seen](float v) { seen.push_back(v); });
  // Pressing jumps to the point (no drag threshold), dragging follows, past the end it stops at the end.
  script.Press(0, {200, 120});
  // The body starts at x = 100 and is 400 wide, so 402 is 302 / 400 of the way: 7.55, rounded to
  // 8.
  script.Move(0, {402, 120}, 1);
  script.Move(0, {900, 120}, 1);
  script.Release(0);
  engine.RunFrames(5);
  // The press at x = 200 is a quarter of the way, 2.5, and halves go to the even number, hence 2
  // and not 3.
  EXPECT_EQ(seen, (std::vector<float>{2, 8, 10}));
  EXPECT_EQ(fill->AnchorMax(), Vector2(1, 1));
  slider->SetValue(5);
  EXPECT_EQ(fill->AnchorMax(), Vector2(0.5f, 1));
  EXPECT_NEAR(fill->Size().x, 200, 1e-3f);
  // Right to left: the fill anchors at the far end.
  slider->SetDirection(Slider::Direction::RightToLeft);
  // The value is still 5, so the width would be the same in both directions; only the anchors, now
  // 0.5 to 1, show that the fill switched sides.
  EXPECT_EQ(fill->AnchorMin(), Vector2(0.5f, 0));
  EXPECT_EQ(fill->AnchorMax(), Vector2(1, 1));
}

TEST_F(WidgetTest, ToggleFlipsOnClickAndShowsItsCheck) {
  Image* box = MakeImage("Toggle", canvas, 0, 0, 100, 100);
  Image* check = MakeImage("Check", box, 10, 10, 80, 80);
  // The check covers the middle of the box, where the taps land. Leaving it out of raycasts lets
  // them hit the box itself.
  check->SetRaycastTarget(false);
  Toggle* toggle = box->GetSceneObject().AddComponent<Toggle>();
  toggle->SetCheckGraphic(check);
  std::vector<bool> seen;
  toggle->OnValueChanged().AddListener([&seen](bool on) { seen.push_back(on); });
  EXPECT_TRUE(toggle->IsOn());
  script.Tap(0, {50, 50});
  engine.RunFrames(3);
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_EQ(check->RendererColor().a, 0.0f);
  // Already off after the tap, so no event.
  toggle->SetIsOn(false);
  // Silent for listeners, yet the check graphic must still follow the new state.
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_EQ(check->RendererColor().a, 1.0f);
  toggle->SetIsOn(false);
  // From here a tap must change nothing; a flip would add a true to the list.
  toggle->SetInteractable(false);
  script.Tap(0, {50, 50});
  engine.RunFrames(3);
  // The first false is the tap, the second is SetIsOn(false) after the silent switch to on.
  EXPECT_EQ(seen, (std::vector<bool>{false, false}));
}

struct FilterCase {
  InputField::ContentType type;
  std::string typed;
  std::string expected;
};

TEST_F(WidgetTest, InputFieldFiltersByContentType) {
  InputField* field = MakeImage("Field", canvas, 0, 0, 300, 50)->GetSceneObject().AddComponent<InputField>();
  // Position matters as well as the character: an integer keeps only a leading minus, a decimal
  // only its first point, an email address its first @ and one of two adjacent dots. Name also
  // changes case and folds the double space.
  const std::vector<FilterCase> cases = {
      {InputField::ContentType::Standard, "a b\nc", "a bc"},
      {InputField::ContentType::IntegerNumber, "-12a-3.5", "-1235"},
      {InputField::ContentType::DecimalNumber, "1.5.2-", "1.52"},
      {InputField::ContentType::Alphanumeric, "ab_12 !", "ab12"},
      {InputField::ContentType::Name, "jOHN  o'neil", "John O'neil"},
      {InputField::ContentType::EmailAddress, "a@b@c..d", "a@bc.d"},
      {InputField::ContentType::Pin, "12ab34", "1234"},
  };
  for (const FilterCase& c : cases) {
    SCOPED_TRACE(c.typed);
    // One field serves all the cases, so the previous result is cleared before the type changes.
    field->SetTextWithoutNotify("");
    field->SetContentType(c.type);
    field->SetText(c.typed);
    EXPECT_EQ(field->GetText(), c.expected);
  }
  field->SetContentType(InputField::ContentType::Password);
  field->SetText("héllo");
  // One star for each character, not each byte: the é takes two bytes in UTF-8, but there are five
  // stars, not six.
  EXPECT_EQ(field->DisplayText(), "*****");
  // The limit cuts text that is already there, and it too counts characters: "hél" is three
  // characters in four bytes.
  field->SetCharacterLimit(3);
  EXPECT_EQ(field->GetText(), "hél");
}

TEST_F(WidgetTest, InputFieldTakesTypedTextWhileFocused) {
  Image* box = MakeImage("Field", canvas, 0, 0, 300, 50);
  Text* label = MakeRect("Text", box, 0, 0, 300, 50)->GetSceneObject().AddComponent<Text>();
  // Label and placeholder both cover the field, so neither may catch the tap meant to focus it.
  label->SetRaycastTarget(false);
  Text* placeholder = MakeRect("Placeholder", box, 0, 0, 300, 50)->GetSceneObject().AddComponent<Text>();
  placeholder->SetRaycastTarget(false);
  InputField* field = box->GetSceneObject().AddComponent<InputField>();
  field->SetTextComponent(label);
  field->SetPlaceholder(placeholder);
  field->SetContentType(InputField::ContentType::IntegerNumber);
  std::vector<std::string> trace;
  field->OnValueChanged().AddListener([&trace](const std::string& t) { trace.push_back("change " + t); });
  field->OnSelected().AddListener([&trace](const std::string& t) { trace.push_back("select " + t); });
  field->OnSubmit().AddListener([&trace](const std::string& t) { trace.push_back("submit " + t); });
  field->OnEndEdit().AddListener([&trace](const std::string& t) { trace.push_back("end " + t); });
  field->OnDeselected().AddListener([&trace](const std::string& t) { trace.push_back("deselect " + t); });
  EXPECT_TRUE(placeholder->Enabled());

  script.Type("5");  // typed before focus: ignored
  script.Tap(0, {100, 25});
  // The letter is filtered out and the rest arrives as a single change, "12".
  script.Type("12a");
  // Handled as one batch: 12, 123, 12, 1, 14. Only the final text is reported.
  script.Type("3\b\b4");
  script.Type("\n");
  script.Type("9");  // after submit: not focused any more
  // The newline has already ended the edit, so this tap must not bring a second end or deselect.
  script.Tap(0, {900, 1900});
  engine.RunFrames(9);
  EXPECT_EQ(trace, (std::vector<std::string>{"select ", "change 12", "change 14", "submit 14", "end 14",
                                             "deselect 14"}));
  EXPECT_EQ(label->GetText(), "14");
  EXPECT_FALSE(placeholder->Enabled());
  EXPECT_FALSE(field->IsFocused());
}

// The inspector's number fields read their text at the end of an edit: a tap anywhere else ends it, on
// empty screen or on another control.
TEST_F(WidgetTest, ATapElsewhereEndsTheEdit) {
  Image* box = MakeImage("Field", canvas, 0, 0, 300, 50);
  InputField* field = box->GetSceneObject().AddComponent<InputField>();
  Image* other = MakeImage("Other", canvas, 400, 400, 100, 100);
  other->GetSceneObject().AddComponent<Button>();
  // The first point is empty screen, the second lies on the button.
  for (const Vector2 elsewhere : {Vector2(900, 1900), Vector2(450, 450)}) {
    std::vector<std::string> trace;
    // The old listener holds a reference to the trace of the previous pass, which no longer
    // exists, so it must go before the next edit.
    field->OnEndEdit().RemoveAllListeners();
    field->OnEndEdit().AddListener([&trace](const std::string& t) { trace.push_back("end " + t); });
    field->SetTextWithoutNotify("");
    script.Tap(0, {100, 25});
    script.Type("7");
    // No newline is typed: losing focus alone has to end the edit and hand over the text.
    script.Tap(0, elsewhere);
    engine.RunFrames(6);
    EXPECT_EQ(trace, (std::vector<std::string>{"end 7"})) << elsewhere.x;
    EXPECT_FALSE(field->IsFocused());
  }
}

TEST_F(WidgetTest, DropdownOpensPicksAndClosesWithABlocker) {
  Image* box = MakeImage("Dropdown", canvas, 100, 1000, 300, 50);
  Text* caption = MakeRect("Label", box, 0, 0, 300, 50)->GetSceneObject().AddComponent<Text>();
  caption->SetRaycastTarget(false);
  Dropdown* dropdown = box->GetSceneObject().AddComponent<Dropdown>();
  dropdown->SetCaptionText(caption);
  dropdown->SetItemHeight(50);
  dropdown->AddOptions(std::vector<std::string>{"Low", "Medium", "High"});
  std::vector<int> seen;
  dropdown->OnValueChanged().AddListener([&seen](int v) { seen.push_back(v); });
  // The caption shows option 0 as soon as the options are added, before anything is picked.
  EXPECT_EQ(caption->GetText(), "Low");

  script.Tap(0, {250, 1025});
  engine.RunFrames(3);
  ASSERT_TRUE(dropdown->IsExpanded());
  ASSERT_EQ(dropdown->OptionRows().size(), 3u);
  // The list hangs below the dropdown: rows at 950-1000, 900-950, 850-900.
  script.Tap(0, {250, 875});
  // y = 875 falls in the third row, 850-900, which is index 2, "High".
  engine.RunFrames(3);
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(seen, (std::vector<int>{2}));
  EXPECT_EQ(caption->GetText(), "High");
  // Open, then tap elsewhere: the blocker closes the list without a change.
  script.Tap(0, {250, 1025});
  script.Tap(0, {800, 200});
  engine.RunFrames(5);
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(seen, (std::vector<int>{2}));
  // Moves the value off 2 silently. Otherwise 7, clamped to 2, would be no change and raise no
  // event.
  dropdown->SetValueWithoutNotify(0);
  dropdown->SetValue(7);  // clamped to the last option
  EXPECT_EQ(seen, (std::vector<int>{2, 2}));
  dropdown->Show();       // left open: the engine tears it down with everything else
  EXPECT_TRUE(dropdown->IsExpanded());
}

}  // namespace
}  // namespace engine::test
