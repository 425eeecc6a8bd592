#pragma once
// The hit points of a character: damage and healing clamp to [0, maximum], and the life compares with a
// number (the game asks whether it equals 0).
#include <string>

#include "_Game/Scripts/HealthBars.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Qel {

class Life : public engine::Component {
 public:
  Life();

  // Setting the maximum also fills the life up to it.
  int MaxLife() const { return m_startLife; }
  void SetMaxLife(int value);
  int CurrentLife() const { return m_currentLife; }
  bool FullHealth() const { return m_fullHealth; }
  // Current over maximum; 0 when the maximum is 0.
  float Ratio() const;

  // Whether a health bar is requested (a dead character switches it off).
  bool EnableDisplay() const { return m_enableDisplay; }
  void SetEnableDisplay(bool enable) { m_enableDisplay = enable; }
  // Where the bar hangs: the object's position plus this offset, world units.
  const engine::Vector3& UiOffset() const { return m_uiOffset; }
  engine::Vector3 BarAnchor() const;
  // Written on the health bar in place of the pool's number.
  const std::string& Text() const { return m_text; }
  void SetText(const std::string& text) { m_text = text; }

  // The same component, its life moved by `value` and clamped to [0, maximum].
  Life& operator+=(int value);
  Life& operator-=(int value);
  friend bool operator==(const Life& life, int value) { return life.m_currentLife == value; }
  friend bool operator!=(const Life& life, int value) { return life.m_currentLife != value; }

  static void Describe(engine::TypeBuilder<Life>& type);

 protected:
  void Awake() override;
  // Asks the health-bar pool for this character's bar while the display is on.
  void Update() override;

 private:
  void ChangeBy(long long delta);

  int m_startLife = 1;           // maximum life
  bool m_enableDisplay = true;   // request a health bar every frame
  engine::Vector3 m_uiOffset;    // bar anchor offset from the object's position
  int m_currentLife = 1;         // always within [0, m_startLife] after an operator
  bool m_fullHealth = true;      // current equals maximum
  std::string m_text;            // the health bar's text
  HealthBars::OwnerMemo m_barMemo;  // what the health-bar pool found for this life last time
};

}  // namespace Qel
