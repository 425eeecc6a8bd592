/*
 * Keeps a chosen index within a list of options, mirrors it in the caption, and builds the pop-up
 * list on demand. Show takes the template or builds a panel, fills it with one row per option and
 * puts a screen-wide blocker beneath it. A row's click comes back through SelectOption and a click
 * on the blocker calls Hide, which undoes all that Show made. Index changes go through Set, except
 * in ClearOptions, which resets the index without an event.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

RectTransform& AddRect(SceneObject& object, Transform& parent) {
  RectTransform* rect = object.AddComponent<RectTransform>();
  rect->SetParent(&parent, false);
  return *rect;
}

// The list draws over the UI and takes pointers itself (a nested canvas needs its own raycaster).
void MakeOverlay(SceneObject& object, int sortingOrder) {
  Canvas* canvas = object.GetComponent<Canvas>();
  // Existing components are reused, since a template comes through here each time the list opens.
  if (!canvas) canvas = object.AddComponent<Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(sortingOrder);
  if (!object.GetComponent<GraphicRaycaster>()) object.AddComponent<GraphicRaycaster>();
}

}  // namespace

void Dropdown::OnEnable() {
  Selectable::OnEnable();
  Set(m_value, false);  // a scene file may hold an index out of range
  RefreshShownValue();
}

// The list closes with the dropdown, so no rows or blocker outlive it on screen.
void Dropdown::OnDisable() {
  Hide();
  Selectable::OnDisable();
}

void Dropdown::SetOptions(const std::vector<OptionData>& options) {
  m_options = options;
  Set(m_value, true);
  // Set returns early when the index stays the same, yet the option at that index may have new
  // text, so the caption is refreshed here as well.
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) m_options.push_back({t, ""});
  // Matters when the list was empty: index 0 had nothing to show and now names the first new
  // option.
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
  m_options.insert(m_options.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  m_options.clear();
  m_value = 0;
  RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* text) {
  m_captionText = text;
  RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image) {
  m_captionImage = image;
  RefreshShownValue();
}

void Dropdown::SetTemplate(RectTransform* list) {
  m_template = list;
  // Show activates the template again when the list opens.
  if (list) list->GetSceneObject().SetActive(false);
}

void Dropdown::Set(int value, bool notify) {
  const int count = static_cast<int>(m_options.size());
  // With three options, 7 becomes 2 and -1 becomes 0; with no options the index is 0.
  const int clamped = count == 0 ? 0 : (value < 0 ? 0 : (value >= count ? count - 1 : value));
  // The comparison uses the clamped index: with three options and 2 chosen, setting 7 changes
  // nothing and raises no event.
  if (clamped == m_value) return;
  m_value = clamped;
  RefreshShownValue();
  if (notify) m_onValueChanged.Invoke(m_value);
}

void Dropdown::RefreshShownValue() {
  const bool has = m_value >= 0 && m_value < static_cast<int>(m_options.size());
  if (Text* caption = m_captionText.Get()) caption->SetText(has ? m_options[static_cast<size_t>(m_value)].text : "");
  if (Image* image = m_captionImage.Get()) {
    image->SetSprite(has ? m_options[static_cast<size_t>(m_value)].image : "");
    // Without a sprite the image is switched off rather than left as a blank rectangle.
    image->SetEnabled(has && !m_options[static_cast<size_t>(m_value)].image.empty());
  }
}

RectTransform* Dropdown::ListContent() const {
  if (RectTransform* list = m_template.Get()) {
    if (auto* content = dynamic_cast<RectTransform*>(list->Find("Content"))) return content;
    if (auto* content = dynamic_cast<RectTransform*>(list->Find("Viewport/Content"))) return content;
    return list;
  }
  // Without a template the rows go straight into the built panel, which exists only while the list
  // is open; otherwise this gives null.
  SceneObject* built = m_list.Get();
  return built ? dynamic_cast<RectTransform*>(&built->GetTransform()) : nullptr;
}

std::vector<SceneObject*> Dropdown::OptionRows() const {
  std::vector<SceneObject*> rows;
  for (const Ref<SceneObject>& r : m_rows) {
    if (SceneObject* o = r.Get()) rows.push_back(o);
  }
  return rows;
}

SceneObject& Dropdown::BuildListPanel() {
  SceneObject* panel = SceneObject::Create("Dropdown List");
  RectTransform& rect = AddRect(*panel, GetTransform());
  // Hangs below the dropdown, as wide as it.
  rect.SetPivot(Vector2(0.5f, 1.0f));
  // Both anchors lie on the parent's bottom edge and the pivot is at the panel's top, so it grows
  // downwards: three options at the default height of 20 make it 60 high.
  rect.SetLayoutValues(Vector2(0, 0), Vector2(1, 0), Vector2(0, 0),
                       Vector2(0, m_itemHeight * static_cast<float>(m_options.size())));
  panel->AddComponent<Image>();
  return *panel;
}

void Dropdown::BuildRows(RectTransform& content) {
  for (size_t i = 0; i < m_options.size(); ++i) {
    SceneObject* row = SceneObject::Create("Item " + std::to_string(i) + ": " + m_options[i].text);
    RectTransform& rect = AddRect(*row, content);
    rect.SetPivot(Vector2(0.5f, 1.0f));
    // Rows are anchored to the content's top edge and stacked downwards; at height 20, row 2 sits
    // at y = -40.
    rect.SetLayoutValues(Vector2(0, 1), Vector2(1, 1), Vector2(0, -m_itemHeight * static_cast<float>(i)),
                         Vector2(0, m_itemHeight));
    Image* background = row->AddComponent<Image>();
    // The row of the current choice is tinted grey.
    if (static_cast<int>(i) == m_value) background->SetColor(Color(0.8f, 0.8f, 0.8f, 1.0f));
    row->AddComponent<DropdownItem>()->Bind(*this, static_cast<int>(i));

    SceneObject* label = SceneObject::Create("Item Label");
    RectTransform& labelRect = AddRect(*label, rect);
    labelRect.SetLayoutValues(Vector2(0, 0), Vector2(1, 1), Vector2(0, 0), Vector2(0, 0));
    Text* text = label->AddComponent<Text>();
    text->SetText(m_options[i].text);
    text->SetColor(Color::Black());
    text->SetAlignment(TextAnchor::MiddleLeft);
    // The label ignores pointers, so they hit the row's background behind it.
    text->SetRaycastTarget(false);
    m_rows.push_back(row);
  }
}

void Dropdown::BuildBlocker() {
  Canvas* canvas = Canvas::FindFor(GetSceneObject());
  if (!canvas) return;
  SceneObject* blocker = SceneObject::Create("Blocker");
  RectTransform& rect = AddRect(*blocker, canvas->RootCanvas().GetTransform());
  rect.SetLayoutValues(Vector2(0, 0), Vector2(1, 1), Vector2(0, 0), Vector2(0, 0));
  // One below the list's order (29999 against 30000): the blocker covers the rest of the UI but
  // stays under the rows.
  MakeOverlay(*blocker, c_listSortingOrder - 1);
  // Invisible, but it gives pointers a graphic to hit.
  blocker->AddComponent<Image>()->SetColor(Color::Clear());
  Button* button = blocker->AddComponent<Button>();
  button->SetTransition(Transition::None);
  button->OnClick().AddListener([this] { Hide(); }, this);
  m_blocker = blocker;
}

void Dropdown::Show() {
  // Refusing to open twice keeps a second set of rows and a second blocker from being made.
  if (!IsActive() || !IsInteractable() || IsExpanded()) return;
  SceneObject* list = nullptr;
  if (RectTransform* templ = m_template.Get()) {
    list = &templ->GetSceneObject();
    list->SetActive(true);
    m_builtList = false;
  } else {
    list = &BuildListPanel();
    m_builtList = true;
  }
  // Must be set before ListContent is called, which finds a built panel through m_list.
  m_list = list;
  MakeOverlay(*list, c_listSortingOrder);
  if (RectTransform* content = ListContent()) BuildRows(*content);
  BuildBlocker();
}

// Does nothing harmful when the list is already closed: the rows are empty and the references
// null.
void Dropdown::Hide() {
  for (const Ref<SceneObject>& r : m_rows) {
    if (SceneObject* row = r.Get()) {
      row->SetActive(false);  // gone for pointers now, destroyed at the end of the frame
      Object::Destroy(row);
    }
  }
  m_rows.clear();
  if (SceneObject* blocker = m_blocker.Get()) {
    blocker->SetActive(false);
    Object::Destroy(blocker);
  }
  m_blocker = nullptr;
  if (SceneObject* list = m_list.Get()) {
    list->SetActive(false);
    // A template belongs to the scene and is only deactivated, ready for the next Show. The flag
    // was recorded on opening, so replacing the template meanwhile does not change what is
    // destroyed.
    if (m_builtList) Object::Destroy(list);
  }
  m_list = nullptr;
}

void Dropdown::SelectOption(int index) {
  // The change event runs while the list is still open. Picking the current option raises no event
  // and just closes the list.
  SetValue(index);
  Hide();
}

void Dropdown::OnPointerClick(PointerEventData& data) {
  if (data.button == 0) Show();
}

}  // namespace engine
