/*
 * Registers the small icon, its manager and the continue panel, three types that
 * RegisterScreenTypes also lists among its own.
 */
#include "GameTypes.h"
#include "Script/UI/PanelContinueController.h"
#include "Script/UI/PowerUpSmallIcon.h"
#include "Script/UI/SmallIconManager.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk {

using namespace UI;

void RegisterIconAndPanelTypes(engine::TypeRegistry& registry) {
  registry.Register<PowerUpSmallIcon>();
  registry.Register<SmallIconManager>();
  registry.Register<PanelContinueController>();
}

}  // namespace Vesk
