/*
 * Publishes the label pool that wakes up through a static reference; a later pool replaces an
 * earlier one.
 */
#include "_Game/Scripts/UICharacterText.h"

#include "engine/reflect/TypeBuilder.h"

engine::Ref<UICharacterText> UICharacterText::INSTANCE;

void UICharacterText::Describe(engine::TypeBuilder<UICharacterText>& type) { type.Name("UICharacterText").Base<UITexts>(); }

void UICharacterText::Awake() { INSTANCE = this; }
