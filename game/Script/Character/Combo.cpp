/*
 * Keeps a running count and a clock that each hit restarts, and announces changes on the event
 * bus. With a limit of 5 s, hits at 0, 4 and 8 s make a combo of 3 that ends at about 13 s.
 */
#include "Script/Character/Combo.h"

#include "Script/Manager/GameManager.h"
#include "engine/core/EventBus.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void Combo::Bind(engine::Binder<Combo>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(fltComboResetTime)).Unit(Seconds).Min(0);
  b.Method(BIND(ComboUp));
}

void Combo::Awake() { instance = this; }

void Combo::Update() {
  // The clock ignores the play switch: a pause does not save a combo.
  if (intCurrentCombo < 1) return;
  fltCurrentTime += engine::Time::deltaTime();
  if (fltCurrentTime >= fltComboResetTime) ComboReset(true, true);
}

void Combo::ComboUp() {
  ++intCurrentCombo;
  fltCurrentTime = 0.f;
  // The manager is told only when the record is beaten, not when it is equalled.
  if (intCurrentCombo > intBestCombo) {
    intBestCombo = intCurrentCombo;
    if (GameManager::instance) GameManager::instance->SetBestCombo(intBestCombo);
  }
  engine::EventBus::Raise(ComboCountChanged{intCurrentCombo});
}

void Combo::ComboReset(bool _hide, bool _resetLevel) {
  // A count of 0 also stops the clock in Update; the best values stay untouched.
  intCurrentCombo = 0;
  fltCurrentTime = 0.f;
  engine::EventBus::Raise(ComboCountChanged{0, _hide, _resetLevel});
}

// Returns true only for a new best, so repeating a rank gives false.
bool Combo::UpdateComboRank(int _rank) {
  if (_rank <= intBestComboRank) return false;
  intBestComboRank = _rank;
  return true;
}

}  // namespace Vesk::Gameplay
