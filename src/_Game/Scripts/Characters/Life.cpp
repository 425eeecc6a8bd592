/*
 * Keeps a character's hit points and, each frame while the display is on, hands them to the
 * health-bar pool. Both operators go through ChangeBy(), which clamps the life and refreshes the
 * full-health flag; Awake() and SetMaxLife() set life and flag directly.
 */
#include "_Game/Scripts/Characters/Life.h"

#include <algorithm>

#include "_Game/Scripts/HealthBars.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace Qel {

Life::Life() { SetFrameCallbacks(engine::c_callbackUpdate); }

void Life::Update() {
  if (!m_enableDisplay) return;
  HealthBars* bars = HealthBars::INSTANCE.Get();
  if (!bars) return;
  // The owner's text takes the place of the number the pool would write (an empty one too).
  bars->Show(BarAnchor(), static_cast<float>(m_currentLife), static_cast<float>(m_startLife), GetInstanceId(), &m_text,
             &m_barMemo);
}

// The current life is not serialized, so it is filled here from the serialized maximum.
void Life::Awake() {
  m_currentLife = m_startLife;
  m_fullHealth = true;
}

void Life::SetMaxLife(int value) {
  m_startLife = value;
  m_currentLife = value;
  m_fullHealth = true;
}

float Life::Ratio() const {
  if (m_startLife <= 0) return 0.0f;
  return static_cast<float>(m_currentLife) / static_cast<float>(m_startLife);
}

engine::Vector3 Life::BarAnchor() const { return GetTransform().Position() + m_uiOffset; }

Life& Life::operator+=(int value) {
  ChangeBy(value);
  return *this;
}

Life& Life::operator-=(int value) {
  // Widened before the negation, because negating the smallest int would overflow in int.
  ChangeBy(-static_cast<long long>(value));
  return *this;
}

// Wide arithmetic, so a huge damage can't wrap around into healing.
void Life::ChangeBy(long long delta) {
  // A negative maximum would put the upper bound below 0, which std::clamp does not allow. With
  // life 30 of 100, a delta of -50 gives 0 and +90 gives 100.
  const long long upper = std::max(0, m_startLife);
  m_currentLife = static_cast<int>(std::clamp(static_cast<long long>(m_currentLife) + delta, 0LL, upper));
  m_fullHealth = m_currentLife == m_startLife;
}

void Life::Describe(engine::TypeBuilder<Life>& type) {
  type.Name("Qel.Life");
  type.Field("m_startLife", &Life::m_startLife).Private().Serialized();
  type.Field("m_enableDisplay", &Life::m_enableDisplay).Private().Serialized();
  type.Field("m_uiOffset", &Life::m_uiOffset).Private().Serialized();
  type.Field("m_currentLife", &Life::m_currentLife).Private();
  type.Field("m_fullHealth", &Life::m_fullHealth).Private();
}

}  // namespace Qel
