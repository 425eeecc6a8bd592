#pragma once
// The pool of level numbers over board pieces (requested by their looks).
#include "_Game/Scripts/UITexts.h"

class UIMergeElementText : public UITexts {
 public:
  // The latest woken pool (never cleared; owners skip it once destroyed).
  static engine::Ref<UIMergeElementText> INSTANCE;

  static void Describe(engine::TypeBuilder<UIMergeElementText>& type);
  static void ResetStaticStateForTests() { INSTANCE = nullptr; }

 protected:
  void Awake() override;
};
