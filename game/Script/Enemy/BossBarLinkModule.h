#pragma once
// BossBarLinkModule: hands a boss's statistics to a bar when a level event asks (a boss arena's
// gate). The end room does this for its own boss; this serves bosses met outside an end room.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class EnemyController;
class HealthBar;

class BossBarLinkModule : public engine::Component {
  RUMBLE_TYPE(BossBarLinkModule, engine::Component)

 public:
  engine::Ref<HealthBar> bar;
  engine::Ref<EnemyController> boss;

  void Link();
};

}  // namespace Vesk::Gameplay
