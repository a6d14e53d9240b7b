/*
 * Makes the room components known to the engine's type registry in one call.
 */
#include "GameTypes.h"
#include "Script/Room/DoorController.h"
#include "Script/Room/EndRoomController.h"
#include "Script/Room/GuidePoint.h"
#include "Script/Room/RoomController.h"
#include "Script/Room/SlotUpgradeReshuffleController.h"
#include "Script/Room/TurnAwayFromCamera.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk {

using namespace Gameplay;

void RegisterRoomTypes(engine::TypeRegistry& registry) {
  registry.Register<RoomController>();
  // EndRoomController names RoomController as its base type, and the base is registered on the
  // line before it.
  registry.Register<EndRoomController>();
  registry.Register<DoorController>();
  registry.Register<GuidePoint>();
  registry.Register<SlotUpgradeReshuffleController>();
  registry.Register<TurnAwayFromCamera>();
}

}  // namespace Vesk
