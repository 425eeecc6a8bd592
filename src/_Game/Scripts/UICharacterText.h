#pragma once
// The pool of labels over characters (requested by their looks).
#include "_Game/Scripts/UITexts.h"

class UICharacterText : public UITexts {
 public:
  // The latest woken pool (never cleared; owners skip it once destroyed).
  static engine::Ref<UICharacterText> INSTANCE;

  static void Describe(engine::TypeBuilder<UICharacterText>& type);
  static void ResetStaticStateForTests() { INSTANCE = nullptr; }

 protected:
  void Awake() override;
};
