/*
 * Makes the board pieces' label pool reachable through a static reference, which each waking pool
 * points at itself.
 */
#include "_Game/Scripts/UIMergeElementText.h"

#include "engine/reflect/TypeBuilder.h"

engine::Ref<UIMergeElementText> UIMergeElementText::INSTANCE;

void UIMergeElementText::Describe(engine::TypeBuilder<UIMergeElementText>& type) { type.Name("UIMergeElementText").Base<UITexts>(); }

void UIMergeElementText::Awake() { INSTANCE = this; }
