#pragma once
// A choice among options: the caption shows the chosen option; a click opens the option list over the
// rest of the UI, where a click picks an option (and closes the list) and a click anywhere else closes it.
// The list is the template rect when one is set (kept inactive while closed; option rows go into its child
// "Content", or into the template itself) or else a plain panel under the dropdown. The change event runs
// on every real change, from the list or from code, unless set without notifying.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

template <class T> class TypeBuilder;

class SceneObject;

class Dropdown : public Selectable {
 public:
  static constexpr int c_listSortingOrder = 30000;  // the open list draws over everything

  struct OptionData {
    std::string text;
    std::string image;  // sprite name, may be empty

    static void Describe(TypeBuilder<OptionData>& type);
  };

  const std::vector<OptionData>& Options() const { return m_options; }
  void SetOptions(const std::vector<OptionData>& options);
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<OptionData>& options);
  void ClearOptions();

  // The chosen index; clamped to the options (0 with none).
  int Value() const { return m_value; }
  void SetValue(int value) { Set(value, true); }
  void SetValueWithoutNotify(int value) { Set(value, false); }
  Event<int>& OnValueChanged() { return m_onValueChanged; }

  Text* CaptionText() const { return m_captionText.Get(); }
  void SetCaptionText(Text* text);
  Image* CaptionImage() const { return m_captionImage.Get(); }
  void SetCaptionImage(Image* image);
  RectTransform* Template() const { return m_template.Get(); }
  void SetTemplate(RectTransform* list);
  // Height of one option row in the list.
  float ItemHeight() const { return m_itemHeight; }
  void SetItemHeight(float height) { m_itemHeight = height; }
  // Where option rows go: the template's "Content" child, the template, or the built panel.
  RectTransform* ListContent() const;

  bool IsExpanded() const { return m_list.IsAlive() && m_list->ActiveInHierarchy(); }
  void Show();
  void Hide();
  // The caption shows the chosen option again (after the options changed).
  void RefreshShownValue();
  // Called by an option row.
  void SelectOption(int index);
  // The option rows while open, in option order.
  std::vector<SceneObject*> OptionRows() const;

  uint32_t HandledUiEvents() const override { return Selectable::HandledUiEvents() | c_uiPointerClick; }
  void OnPointerClick(PointerEventData& data) override;

  static void Describe(TypeBuilder<Dropdown>& type);
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(int value, bool notify);
  SceneObject& BuildListPanel();
  void BuildRows(RectTransform& content);
  void BuildBlocker();

  std::vector<OptionData> m_options;
  int m_value = 0;
  Ref<Text> m_captionText;
  Ref<Image> m_captionImage;
  Ref<RectTransform> m_template;
  float m_itemHeight = 20.0f;
  Event<int> m_onValueChanged;
  Ref<SceneObject> m_list;     // the open list (the template, or a built panel)
  bool m_builtList = false;
  std::vector<Ref<SceneObject>> m_rows;
  Ref<SceneObject> m_blocker;
};

}  // namespace engine
