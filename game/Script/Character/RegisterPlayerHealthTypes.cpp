#include "GameTypes.h"
#include "Script/Character/PlayerHealth.h"
#include "Script/Character/PlayerHealthBarController.h"
#include "Script/Character/PlayerHeart.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vesk {

using namespace Gameplay;

void RegisterPlayerHealthTypes(engine::TypeRegistry& registry) {
  registry.Component<PlayerHealthBarController, MiniHealthBarController>("PlayerHealthBarController")
      .Field("txtHealth", &PlayerHealthBarController::txtHealth);
  registry.Component<PlayerHeart>("PlayerHeart")
      .Field("dynamicIcon", &PlayerHeart::dynamicIcon)
      .Field("defaultHearthValue", &PlayerHeart::defaultHearthValue)
      .Field("currentHearthValue", &PlayerHeart::currentHearthValue)
      .Method("SetHeart", &PlayerHeart::SetHeart);
  registry.Component<PlayerHealth>("PlayerHealth")
      .Field("hearthPrefab", &PlayerHealth::hearthPrefab)
      .Field("playerHealth", &PlayerHealth::playerHealth)
      .Field("playerCurrentHealth", &PlayerHealth::playerCurrentHealth)
      .Field("maxValueForEach", &PlayerHealth::maxValueForEach)
      .Field("listHearthPrefab", &PlayerHealth::listHearthPrefab)
      .Field("parent", &PlayerHealth::parent)
      .Method("SetHearth", &PlayerHealth::SetHearth);
}

}  // namespace Vesk
