#include "GameTypes.h"
#include "Script/Room/RoomController.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk {

void RegisterRoomTypes(engine::TypeRegistry& registry) { registry.Register<Gameplay::RoomController>(); }

}  // namespace Vesk
