#include "GameTypes.h"
#include "Script/Character/PlayerHealth.h"
#include "Script/Character/PlayerHealthBarController.h"
#include "Script/Character/PlayerHeart.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk {

using namespace Gameplay;

void RegisterPlayerHealthTypes(engine::TypeRegistry& registry) {
  registry.Component<PlayerHealthBarController, MiniHealthBarController>("PlayerHealthBarController");
  registry.Component<PlayerHeart>("PlayerHeart")
      .Field("defaultHearthValue", &PlayerHeart::defaultHearthValue)
      .Field("currentHearthValue", &PlayerHeart::currentHearthValue);
  registry.Component<PlayerHealth>("PlayerHealth")
      .Field("hearthPrefab", &PlayerHealth::hearthPrefab)
      .Field("playerHealth", &PlayerHealth::playerHealth)
      .Field("playerCurrentHealth", &PlayerHealth::playerCurrentHealth)
      .Field("maxValueForEach", &PlayerHealth::maxValueForEach)
      .Field("listHearthPrefab", &PlayerHealth::listHearthPrefab)
      .Field("parent", &PlayerHealth::parent);
}

}  // namespace Vesk
