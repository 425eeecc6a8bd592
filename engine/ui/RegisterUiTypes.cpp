/*
 * Builds the tables of names through which scene files and clones reach UI objects. A Describe
 * function gives its type a registry name and pairs text names with pointers to fields and
 * methods, and with enum numbers. RegisterUiTypes brings in the core types, then the shared enums,
 * then the concrete classes. The text names and numbers are a contract with stored data: changing
 * one can cut off older files, while renaming a C++ member behind an unchanged text name does not.
 * A new component needs both a Describe function and a line in the final list.
 */
#include "engine/ui/RegisterUiTypes.h"

#include "engine/reflect/CoreTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MaskHole.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// Plain records.

void ColorBlock::Describe(TypeBuilder<ColorBlock>& type) {
  // A plain record and not a component: it names no base, is absent from the list in
  // RegisterUiTypes, and its fields carry neither the Private nor the Serialized mark.
  type.Name("engine.ColorBlock");
  type.Field("normalColor", &ColorBlock::normalColor);
  type.Field("highlightedColor", &ColorBlock::highlightedColor);
  type.Field("pressedColor", &ColorBlock::pressedColor);
  type.Field("selectedColor", &ColorBlock::selectedColor);
  type.Field("disabledColor", &ColorBlock::disabledColor);
  type.Field("colorMultiplier", &ColorBlock::colorMultiplier);
  type.Field("fadeDuration", &ColorBlock::fadeDuration);
}

void RectOffset::Describe(TypeBuilder<RectOffset>& type) {
  type.Name("engine.RectOffset");
  // Text name and member are matched by hand. Two members of the same type can be swapped here
  // without a compile error, and left and right would then trade places in stored data.
  type.Field("left", &RectOffset::left);
  type.Field("right", &RectOffset::right);
  type.Field("top", &RectOffset::top);
  type.Field("bottom", &RectOffset::bottom);
}

void Dropdown::OptionData::Describe(TypeBuilder<OptionData>& type) {
  // The plus sign joins a nested class to the class that holds it, so Dropdown::OptionData becomes
  // this one string. The two image enums in RegisterUiTypes follow the same form.
  type.Name("engine.Dropdown+OptionData");
  type.Field("text", &OptionData::text);
  type.Field("image", &OptionData::image);
}

// Rects, canvases and groups.

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
  // A scene file or a clone writes the fields directly: the rect applies them once they are in.
  type.Name("engine.RectTransform").Base<Transform>().AfterRead(&RectTransform::RefreshFromParent);
  // Just the layout inputs are listed. The rect, the parent link and the last synced local
  // position are worked out from them, so they stay out of the data and are rebuilt by the hook.
  // With a size delta of 100 by 100, a pivot of 0.5 and both anchors at one point, the rebuilt
  // rect is (-50, -50, 100, 100). Writing the fields skips the setters, so without the hook the
  // rect would keep its earlier value. No other type here has an AfterRead hook.
  type.Field("m_anchorMin", &RectTransform::m_anchorMin).Private().Serialized();
  type.Field("m_anchorMax", &RectTransform::m_anchorMax).Private().Serialized();
  // The text name differs from the member's name. The member has three parts, so the depth in z
  // travels with x and y, although AnchoredPosition returns just two of them.
  type.Field("m_anchoredPosition", &RectTransform::m_anchored).Private().Serialized();
  type.Field("m_sizeDelta", &RectTransform::m_sizeDelta).Private().Serialized();
  type.Field("m_pivot", &RectTransform::m_pivot).Private().Serialized();
}

// Marked Abstract, as are Graphic, LayoutGroup and HorizontalOrVerticalLayoutGroup, and none of
// the four is in the list in RegisterUiTypes. The component classes below lead back to this one
// through Base, some directly and some by way of Graphic, Selectable or LayoutGroup.
void UiBehaviour::Describe(TypeBuilder<UiBehaviour>& type) { type.Name("engine.UiBehaviour").Abstract(); }

void Canvas::Describe(TypeBuilder<Canvas>& type) {
  type.Name("engine.Canvas").Base<UiBehaviour>();
  // The names of the RenderMode values are not given here. RegisterUiTypes registers that enum by
  // itself, before it registers the canvas, whereas CanvasScaler below declares its enums inside
  // its own Describe.
  type.Field("m_renderMode", &Canvas::m_renderMode).Private().Serialized();
  type.Field("m_sortingOrder", &Canvas::m_sortingOrder).Private().Serialized();
  type.Field("m_overrideSorting", &Canvas::m_overrideSorting).Private().Serialized();
  type.Field("m_scaleFactor", &Canvas::m_scaleFactor).Private().Serialized();
  type.Field("m_referencePixelsPerUnit", &Canvas::m_referencePixelsPerUnit).Private().Serialized();
  type.Field("m_worldCamera", &Canvas::m_worldCamera).Private().Serialized();
}

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
  type.Name("engine.CanvasScaler").Base<UiBehaviour>();
  // The numbers are written out by hand and must equal the C++ enumerator values. A mode inserted
  // before ScaleWithScreenSize in the class would move that one from 1 to 2 while this table still
  // said 1.
  type.Enum<ScaleMode>("ScaleMode", {{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}, {"ConstantPhysicalSize", 2}});
  type.Enum<ScreenMatchMode>("ScreenMatchMode", {{"MatchWidthOrHeight", 0}, {"Expand", 1}, {"Shrink", 2}});
  // The template argument picks the C++ type and the string picks what the registry calls it, so
  // the two may differ, as PhysicalUnit and Unit do.
  type.Enum<PhysicalUnit>("Unit", {{"Centimeters", 0}, {"Millimeters", 1}, {"Inches", 2}, {"Points", 3}, {"Picas", 4}});
  type.Field("m_scaleMode", &CanvasScaler::m_scaleMode).Private().Serialized();
  // Canvas also lists m_scaleFactor and m_referencePixelsPerUnit. Field names belong to the type
  // being built, so the scaler's values and the canvas's values are separate entries that do not
  // clash.
  type.Field("m_scaleFactor", &CanvasScaler::m_scaleFactor).Private().Serialized();
  type.Field("m_referenceResolution", &CanvasScaler::m_referenceResolution).Private().Serialized();
  type.Field("m_screenMatchMode", &CanvasScaler::m_screenMatchMode).Private().Serialized();
  type.Field("m_matchWidthOrHeight", &CanvasScaler::m_matchWidthOrHeight).Private().Serialized();
  type.Field("m_physicalUnit", &CanvasScaler::m_physicalUnit).Private().Serialized();
  type.Field("m_fallbackScreenDpi", &CanvasScaler::m_fallbackScreenDpi).Private().Serialized();
  type.Field("m_referencePixelsPerUnit", &CanvasScaler::m_referencePixelsPerUnit).Private().Serialized();
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
  type.Name("engine.CanvasGroup").Base<UiBehaviour>();
  type.Field("m_alpha", &CanvasGroup::m_alpha).Private().Serialized();
  type.Field("m_interactable", &CanvasGroup::m_interactable).Private().Serialized();
  type.Field("m_blocksRaycasts", &CanvasGroup::m_blocksRaycasts).Private().Serialized();
  type.Field("m_ignoreParentGroups", &CanvasGroup::m_ignoreParentGroups).Private().Serialized();
  // The field entries point straight at the members, while these go through the setters, so a
  // caller by name who needs whatever else a setter does must use the method. m_ignoreParentGroups
  // has no method entry and can be reached by name just as a field.
  type.Method("SetAlpha", &CanvasGroup::SetAlpha).Params({"alpha"});
  type.Method("SetInteractable", &CanvasGroup::SetInteractable).Params({"interactable"});
  type.Method("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts).Params({"blocks"});
}

void GraphicRaycaster::Describe(TypeBuilder<GraphicRaycaster>& type) {
  // With no fields listed, the type stores no settings of its own; its presence on an object is
  // what a file records.
  type.Name("engine.GraphicRaycaster").Base<UiBehaviour>();
}

// Graphics and masks.

void Graphic::Describe(TypeBuilder<Graphic>& type) {
  type.Name("engine.Graphic").Base<UiBehaviour>().Abstract();
  // Image and Text name Graphic as their base, so the colour, the raycast flag and their setters
  // are written once here. Listing m_color again in a derived table would describe the same member
  // twice.
  type.Field("m_color", &Graphic::m_color).Private().Serialized();
  type.Field("m_raycastTarget", &Graphic::m_raycastTarget).Private().Serialized();
  type.Method("SetColor", &Graphic::SetColor).Params({"color"});
  type.Method("SetRaycastTarget", &Graphic::SetRaycastTarget).Params({"value"});
}

void Image::Describe(TypeBuilder<Image>& type) {
  type.Name("engine.Image").Base<Graphic>();
  type.Field("m_sprite", &Image::m_sprite).Private().Serialized();
  // The value names for ImageType and FillMethod come from RegisterUiTypes, where both enums are
  // registered under the image's name.
  type.Field("m_type", &Image::m_type).Private().Serialized();
  type.Field("m_preserveAspect", &Image::m_preserveAspect).Private().Serialized();
  type.Field("m_fillCenter", &Image::m_fillCenter).Private().Serialized();
  type.Field("m_fillMethod", &Image::m_fillMethod).Private().Serialized();
  type.Field("m_fillAmount", &Image::m_fillAmount).Private().Serialized();
  type.Field("m_fillClockwise", &Image::m_fillClockwise).Private().Serialized();
  type.Field("m_fillOrigin", &Image::m_fillOrigin).Private().Serialized();
  type.Field("m_pixelsPerUnitMultiplier", &Image::m_pixelsPerUnitMultiplier).Private().Serialized();
  // Fill amount and sprite can be set by method name. The other image fields, such as the fill
  // method, have no method entry.
  type.Method("SetFillAmount", &Image::SetFillAmount).Params({"amount"});
  type.Method("SetSprite", &Image::SetSprite).Params({"sprite"});
}

void Text::Describe(TypeBuilder<Text>& type) {
  type.Name("engine.Text").Base<Graphic>();
  type.Field("m_text", &Text::m_text).Private().Serialized();
  type.Field("m_fontSize", &Text::m_fontSize).Private().Serialized();
  type.Field("m_font", &Text::m_font).Private().Serialized();
  type.Field("m_fontStyle", &Text::m_fontStyle).Private().Serialized();
  type.Field("m_alignment", &Text::m_alignment).Private().Serialized();
  type.Field("m_richText", &Text::m_richText).Private().Serialized();
  type.Field("m_lineSpacing", &Text::m_lineSpacing).Private().Serialized();
  // The two directions have separate enums, registered in RegisterUiTypes. Wrap is a name for the
  // horizontal one alone and Truncate for the vertical one, while Overflow is 1 in both.
  type.Field("m_horizontalOverflow", &Text::m_horizontalOverflow).Private().Serialized();
  type.Field("m_verticalOverflow", &Text::m_verticalOverflow).Private().Serialized();
  type.Method("SetText", &Text::SetText).Params({"text"});
  type.Method("SetFontSize", &Text::SetFontSize).Params({"size"});
}

void Mask::Describe(TypeBuilder<Mask>& type) {
  type.Name("engine.Mask").Base<UiBehaviour>();
  type.Field("m_showMaskGraphic", &Mask::m_showMaskGraphic).Private().Serialized();
}

// Like MaskHole below, this gives a name and a base but no fields, so there is nothing to tune in
// a file beyond adding the component.
void RectMask2D::Describe(TypeBuilder<RectMask2D>& type) { type.Name("engine.RectMask2D").Base<UiBehaviour>(); }

void MaskHole::Describe(TypeBuilder<MaskHole>& type) { type.Name("engine.MaskHole").Base<UiBehaviour>(); }

// Controls.

void Selectable::Describe(TypeBuilder<Selectable>& type) {
  // Unlike the other shared bases in this module's tables, this one is not marked Abstract and is
  // registered too. It can stand alone on an object as well as serve under Button, Toggle, Slider,
  // InputField and Dropdown.
  type.Name("engine.Selectable").Base<UiBehaviour>();
  // 0 and 1 are the whole range known here; another number has no name in this table.
  type.Enum<Transition>("Transition", {{"None", 0}, {"ColorTint", 1}});
  type.Field("m_interactable", &Selectable::m_interactable).Private().Serialized();
  type.Field("m_targetGraphic", &Selectable::m_targetGraphic).Private().Serialized();
  type.Field("m_transition", &Selectable::m_transition).Private().Serialized();
  type.Field("m_colors", &Selectable::m_colors).Private().Serialized();
  type.Method("SetInteractable", &Selectable::SetInteractable).Params({"interactable"});
  // Params lists argument names, so an entry with no arguments to name leaves it out, as Press,
  // Show and Hide do too.
  type.Method("Select", &Selectable::Select);
}

void Button::Describe(TypeBuilder<Button>& type) {
  type.Name("engine.Button").Base<Selectable>();
  // This is the one field the button adds. The interactable flag, target graphic, transition and
  // colours come with the Selectable base.
  type.Field("m_onClick", &Button::m_onClick).Private().Serialized();
  type.Method("Press", &Button::Press);
}

void Toggle::Describe(TypeBuilder<Toggle>& type) {
  type.Name("engine.Toggle").Base<Selectable>();
  // This enum stands beside the Transition that comes from Selectable, and the two are stored
  // apart: 1 is Fade in m_toggleTransition but ColorTint in m_transition.
  type.Enum<ToggleTransition>("ToggleTransition", {{"None", 0}, {"Fade", 1}});
  type.Field("m_isOn", &Toggle::m_isOn).Private().Serialized();
  type.Field("m_graphic", &Toggle::m_graphic).Private().Serialized();
  type.Field("m_toggleTransition", &Toggle::m_toggleTransition).Private().Serialized();
  type.Field("m_onValueChanged", &Toggle::m_onValueChanged).Private().Serialized();
  type.Method("SetIsOn", &Toggle::SetIsOn).Params({"on"});
}

void Slider::Describe(TypeBuilder<Slider>& type) {
  type.Name("engine.Slider").Base<Selectable>();
  // The values go in pairs: 0 and 1 are the horizontal directions, 2 and 3 the vertical ones, and
  // the second of a pair is the reverse of the first.
  type.Enum<Direction>("Direction", {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}});
  type.Field("m_minValue", &Slider::m_minValue).Private().Serialized();
  type.Field("m_maxValue", &Slider::m_maxValue).Private().Serialized();
  type.Field("m_wholeNumbers", &Slider::m_wholeNumbers).Private().Serialized();
  type.Field("m_value", &Slider::m_value).Private().Serialized();
  type.Field("m_direction", &Slider::m_direction).Private().Serialized();
  type.Field("m_fillRect", &Slider::m_fillRect).Private().Serialized();
  type.Field("m_handleRect", &Slider::m_handleRect).Private().Serialized();
  type.Field("m_onValueChanged", &Slider::m_onValueChanged).Private().Serialized();
  type.Method("SetValue", &Slider::SetValue).Params({"value"});
}

void InputField::Describe(TypeBuilder<InputField>& type) {
  type.Name("engine.InputField").Base<Selectable>();
  // The values run from 0 to 9 without gaps. A type added after Custom would take 10 and leave
  // stored numbers alone, while one added in the middle would shift those behind it.
  type.Enum<ContentType>("ContentType", {{"Standard", 0}, {"Autocorrected", 1}, {"IntegerNumber", 2},
                                         {"DecimalNumber", 3}, {"Alphanumeric", 4}, {"Name", 5},
                                         {"EmailAddress", 6}, {"Password", 7}, {"Pin", 8}, {"Custom", 9}});
  type.Enum<LineType>("LineType", {{"SingleLine", 0}, {"MultiLineSubmit", 1}, {"MultiLineNewline", 2}});
  type.Field("m_text", &InputField::m_text).Private().Serialized();
  type.Field("m_contentType", &InputField::m_contentType).Private().Serialized();
  type.Field("m_lineType", &InputField::m_lineType).Private().Serialized();
  type.Field("m_characterLimit", &InputField::m_characterLimit).Private().Serialized();
  type.Field("m_readOnly", &InputField::m_readOnly).Private().Serialized();
  type.Field("m_textComponent", &InputField::m_textComponent).Private().Serialized();
  type.Field("m_placeholder", &InputField::m_placeholder).Private().Serialized();
  // Submit and end of edit have separate entries, so listeners put on one are not carried over to
  // the other. The same goes for selecting and deselecting.
  type.Field("m_onValueChanged", &InputField::m_onValueChanged).Private().Serialized();
  type.Field("m_onSubmit", &InputField::m_onSubmit).Private().Serialized();
  type.Field("m_onEndEdit", &InputField::m_onEndEdit).Private().Serialized();
  type.Field("m_onSelected", &InputField::m_onSelected).Private().Serialized();
  type.Field("m_onDeselected", &InputField::m_onDeselected).Private().Serialized();
  type.Method("SetText", &InputField::SetText).Params({"text"});
  // Whether the field is being edited is not among the fields above, so a file or a clone does not
  // carry it. These two methods are the way to change it by name.
  type.Method("ActivateInputField", &InputField::ActivateInputField);
  type.Method("DeactivateInputField", &InputField::DeactivateInputField);
}

void Dropdown::Describe(TypeBuilder<Dropdown>& type) {
  type.Name("engine.Dropdown").Base<Selectable>();
  // OptionData, described near the top, gives an option its text and image. The caption fields
  // below are separate entries and do not belong to an option.
  type.Field("m_options", &Dropdown::m_options).Private().Serialized();
  type.Field("m_value", &Dropdown::m_value).Private().Serialized();
  type.Field("m_captionText", &Dropdown::m_captionText).Private().Serialized();
  type.Field("m_captionImage", &Dropdown::m_captionImage).Private().Serialized();
  type.Field("m_template", &Dropdown::m_template).Private().Serialized();
  type.Field("m_itemHeight", &Dropdown::m_itemHeight).Private().Serialized();
  type.Field("m_onValueChanged", &Dropdown::m_onValueChanged).Private().Serialized();
  type.Method("SetValue", &Dropdown::SetValue).Params({"value"});
  // No field records whether the list is open, so that state is left out of stored data and is
  // reached by name through Show and Hide.
  type.Method("Show", &Dropdown::Show);
  type.Method("Hide", &Dropdown::Hide);
}

void ScrollRect::Describe(TypeBuilder<ScrollRect>& type) {
  type.Name("engine.ScrollRect").Base<UiBehaviour>();
  type.Enum<MovementType>("MovementType", {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}});
  type.Field("m_content", &ScrollRect::m_content).Private().Serialized();
  type.Field("m_viewport", &ScrollRect::m_viewport).Private().Serialized();
  type.Field("m_horizontal", &ScrollRect::m_horizontal).Private().Serialized();
  type.Field("m_vertical", &ScrollRect::m_vertical).Private().Serialized();
  type.Field("m_movementType", &ScrollRect::m_movementType).Private().Serialized();
  // Elasticity and deceleration rate are listed whatever the movement type and inertia flag say,
  // so switching either setting and back loses neither number.
  type.Field("m_elasticity", &ScrollRect::m_elasticity).Private().Serialized();
  type.Field("m_inertia", &ScrollRect::m_inertia).Private().Serialized();
  type.Field("m_decelerationRate", &ScrollRect::m_decelerationRate).Private().Serialized();
  type.Field("m_onValueChanged", &ScrollRect::m_onValueChanged).Private().Serialized();
  // No current speed is listed above, so a scroll in progress is not stored. This is the one
  // method of the type offered by name.
  type.Method("StopMovement", &ScrollRect::StopMovement);
}

// Layout.

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
  type.Name("engine.LayoutElement").Base<UiBehaviour>();
  type.Field("m_ignoreLayout", &LayoutElement::m_ignoreLayout).Private().Serialized();
  // Minimum, preferred and flexible sizes have a separate entry for width and height, six numbers
  // in total, so a file can change one axis and leave the other as it was.
  type.Field("m_minWidth", &LayoutElement::m_minWidth).Private().Serialized();
  type.Field("m_minHeight", &LayoutElement::m_minHeight).Private().Serialized();
  type.Field("m_preferredWidth", &LayoutElement::m_preferredWidth).Private().Serialized();
  type.Field("m_preferredHeight", &LayoutElement::m_preferredHeight).Private().Serialized();
  type.Field("m_flexibleWidth", &LayoutElement::m_flexibleWidth).Private().Serialized();
  type.Field("m_flexibleHeight", &LayoutElement::m_flexibleHeight).Private().Serialized();
  type.Field("m_layoutPriority", &LayoutElement::m_layoutPriority).Private().Serialized();
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
  type.Name("engine.LayoutGroup").Base<UiBehaviour>().Abstract();
  // The grid, vertical and horizontal groups share these two fields. Spacing is not here because
  // the grid and the row-or-column base declare their own.
  type.Field("m_padding", &LayoutGroup::m_padding).Private().Serialized();
  type.Field("m_childAlignment", &LayoutGroup::m_childAlignment).Private().Serialized();
}

void HorizontalOrVerticalLayoutGroup::Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type) {
  type.Name("engine.HorizontalOrVerticalLayoutGroup").Base<LayoutGroup>().Abstract();
  // This level holds what rows and columns share. A vertical group's chain runs through this class
  // and LayoutGroup to UiBehaviour, so it gets five fields from here and two from LayoutGroup.
  type.Field("m_spacing", &HorizontalOrVerticalLayoutGroup::m_spacing).Private().Serialized();
  type.Field("m_childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::m_childForceExpandWidth).Private().Serialized();
  type.Field("m_childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::m_childForceExpandHeight).Private().Serialized();
  type.Field("m_childControlWidth", &HorizontalOrVerticalLayoutGroup::m_childControlWidth).Private().Serialized();
  type.Field("m_childControlHeight", &HorizontalOrVerticalLayoutGroup::m_childControlHeight).Private().Serialized();
}

void VerticalLayoutGroup::Describe(TypeBuilder<VerticalLayoutGroup>& type) {
  // No field is added, so vertical and horizontal groups store the same seven values and differ in
  // stored data by type name alone.
  type.Name("engine.VerticalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
}

void HorizontalLayoutGroup::Describe(TypeBuilder<HorizontalLayoutGroup>& type) {
  type.Name("engine.HorizontalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
}

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type) {
  type.Name("engine.GridLayoutGroup").Base<LayoutGroup>();
  // The numbers work as two bits: the low bit is 1 for the right side and the next is 1 for the
  // lower row. LowerRight is therefore 2 + 1 = 3.
  type.Enum<Corner>("Corner", {{"UpperLeft", 0}, {"UpperRight", 1}, {"LowerLeft", 2}, {"LowerRight", 3}});
  type.Enum<Axis>("Axis", {{"Horizontal", 0}, {"Vertical", 1}});
  type.Enum<Constraint>("Constraint", {{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}});
  type.Field("m_cellSize", &GridLayoutGroup::m_cellSize).Private().Serialized();
  // The row-or-column base has a field of this name too, but it is not in this class's base chain,
  // so a grid has just this one.
  type.Field("m_spacing", &GridLayoutGroup::m_spacing).Private().Serialized();
  type.Field("m_startCorner", &GridLayoutGroup::m_startCorner).Private().Serialized();
  type.Field("m_startAxis", &GridLayoutGroup::m_startAxis).Private().Serialized();
  type.Field("m_constraint", &GridLayoutGroup::m_constraint).Private().Serialized();
  type.Field("m_constraintCount", &GridLayoutGroup::m_constraintCount).Private().Serialized();
}

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type) {
  type.Name("engine.ContentSizeFitter").Base<UiBehaviour>();
  type.Enum<FitMode>("FitMode", {{"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2}});
  // One enum serves both axes and the choices are stored apart, so width can be Unconstrained (0)
  // while height is PreferredSize (2).
  type.Field("m_horizontalFit", &ContentSizeFitter::m_horizontalFit).Private().Serialized();
  type.Field("m_verticalFit", &ContentSizeFitter::m_verticalFit).Private().Serialized();
}

// Events.

void EventSystem::Describe(TypeBuilder<EventSystem>& type) {
  type.Name("engine.EventSystem").Base<UiBehaviour>();
  // This is the one stored setting. What is selected or dragged at the moment has no entry here.
  type.Field("m_pixelDragThreshold", &EventSystem::m_pixelDragThreshold).Private().Serialized();
}

void EventTrigger::Describe(TypeBuilder<EventTrigger>& type) {
  type.Name("engine.EventTrigger").Base<UiBehaviour>();
  // Each of the eleven events has its own field, so listeners for a press stay separate from those
  // for a click. An event added to the class needs a line here too, or this table will not carry
  // its listeners.
  type.Field("m_pointerEnter", &EventTrigger::m_pointerEnter).Private().Serialized();
  type.Field("m_pointerExit", &EventTrigger::m_pointerExit).Private().Serialized();
  type.Field("m_pointerDown", &EventTrigger::m_pointerDown).Private().Serialized();
  type.Field("m_pointerUp", &EventTrigger::m_pointerUp).Private().Serialized();
  type.Field("m_pointerClick", &EventTrigger::m_pointerClick).Private().Serialized();
  type.Field("m_beginDrag", &EventTrigger::m_beginDrag).Private().Serialized();
  type.Field("m_drag", &EventTrigger::m_drag).Private().Serialized();
  type.Field("m_endDrag", &EventTrigger::m_endDrag).Private().Serialized();
  type.Field("m_drop", &EventTrigger::m_drop).Private().Serialized();
  type.Field("m_select", &EventTrigger::m_select).Private().Serialized();
  type.Field("m_deselect", &EventTrigger::m_deselect).Private().Serialized();
}

// Enums are registered before the classes, so their value names are already in the registry when a
// class that uses them arrives. Keep a new shared enum in the upper block.
void RegisterUiTypes() {
  RegisterCoreTypes();  // the base of rect transforms; registering twice is harmless
  TypeRegistry& registry = TypeRegistry::Global();
  registry.RegisterEnum<RenderMode>("engine.RenderMode",
                                    {{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2}});
  // The number is row times 3 plus column, with rows counted from the top and columns from the
  // left. MiddleRight is 1 × 3 + 2 = 5.
  registry.RegisterEnum<TextAnchor>("engine.TextAnchor",
                                    {{"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3},
                                     {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7},
                                     {"LowerRight", 8}});
  registry.RegisterEnum<ImageType>("engine.Image+Type", {{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3}});
  registry.RegisterEnum<FillMethod>("engine.Image+FillMethod", {{"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2},
                                                               {"Radial180", 3}, {"Radial360", 4}});
  // Bold and Italic act as the bits 1 and 2, so BoldAndItalic is their sum, 3.
  registry.RegisterEnum<FontStyle>("engine.FontStyle", {{"Normal", 0}, {"Bold", 1}, {"Italic", 2}, {"BoldAndItalic", 3}});
  registry.RegisterEnum<HorizontalWrapMode>("engine.HorizontalWrapMode", {{"Wrap", 0}, {"Overflow", 1}});
  registry.RegisterEnum<VerticalWrapMode>("engine.VerticalWrapMode", {{"Truncate", 0}, {"Overflow", 1}});

  // Register is given just the type; the name, base and fields are in that type's Describe
  // function. The abstract bases and the plain records at the top are not listed.
  registry.Register<RectTransform>();
  registry.Register<Canvas>();
  registry.Register<CanvasScaler>();
  registry.Register<CanvasGroup>();
  registry.Register<GraphicRaycaster>();
  registry.Register<Image>();
  registry.Register<Text>();
  registry.Register<Mask>();
  registry.Register<RectMask2D>();
  registry.Register<MaskHole>();
  registry.Register<Selectable>();
  registry.Register<Button>();
  registry.Register<Toggle>();
  registry.Register<Slider>();
  registry.Register<InputField>();
  registry.Register<Dropdown>();
  registry.Register<ScrollRect>();
  registry.Register<LayoutElement>();
  registry.Register<VerticalLayoutGroup>();
  registry.Register<HorizontalLayoutGroup>();
  registry.Register<GridLayoutGroup>();
  registry.Register<ContentSizeFitter>();
  registry.Register<EventSystem>();
  registry.Register<EventTrigger>();
}

}  // namespace engine
