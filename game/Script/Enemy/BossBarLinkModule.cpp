/*
 * Link reads the boss's status at the moment of the call; if bar, boss or status is missing, the
 * bar keeps what it had.
 */
#include "Script/Enemy/BossBarLinkModule.h"

#include "Script/Character/CharacterStatusModule.h"
#include "Script/Character/HealthBar.h"
#include "Script/Enemy/EnemyController.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void BossBarLinkModule::Bind(engine::Binder<BossBarLinkModule>& b) {
  b.Field(BIND(bar));
  b.Field(BIND(boss));
  b.Method(BIND(Link));
}

void BossBarLinkModule::Link() {
  if (bar && boss && boss->status) bar->SetStatus(boss->status.get());
}

}  // namespace Vesk::Gameplay
