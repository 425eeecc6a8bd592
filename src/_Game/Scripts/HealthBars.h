#pragma once
// The pool of health bars over characters: each Life asks for its bar every frame (Show), which places
// the bar at the character's screen point with its life as text and eases the bar toward the life ratio.
#include <string>

#include "_Game/Scripts/OverlayPlacement.h"
#include "_Game/Scripts/Pool.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class Progression;

class HealthBars final : public Pool {
 public:
  class HealthBar final : public Pool::Entity {
   public:
    // Shows or hides the bar's object.
    void Activate(bool isActive) override;

    engine::Ref<Progression> progression;  // the bar widget at the root of the clone
    // The bar's size bump; stays none: the pool never plays it.
    engine::Ref<engine::Component> boing;
    OverlayPlacement::RememberedScreenPoint placement;  // where the owner's point fell last time

   private:
    friend class HealthBars;
    // Shows or hides the object of `bar`, the bar widget of this entry.
    static void ShowObject(Progression& bar, bool isActive);
  };

  // The latest woken pool (never cleared; owners skip it once destroyed).
  static engine::Ref<HealthBars> INSTANCE;

  // What an owner that asks every frame keeps between its requests, so that asking again is cheap.
  struct OwnerMemo {
    Pool::Lookup lookup;                          // the last search for its bar
    OverlayPlacement::RememberedScreenPoint placement;  // where its point fell last time
  };

  static void Describe(engine::TypeBuilder<HealthBars>& type);
  static void ResetStaticStateForTests() { INSTANCE = nullptr; }

  // The bar of the owner `instanceID` at world point `position`, or null when the point is behind the
  // main camera or off screen, when there is no main camera, or when bars can't be made. The bar's text is
  // `text` when given (an empty one too), else the life as a whole number. An owner that passes its
  // `memo` gets the same bar, sooner.
  HealthBar* Show(const engine::Vector3& position, float current, float max, engine::InstanceId instanceID,
                  const std::string* text = nullptr, OwnerMemo* memo = nullptr);

 protected:
  void Awake() override;

 private:
  HealthBar* Get(engine::InstanceId id, Pool::Lookup* lookup);
  HealthBar* Create();
};
