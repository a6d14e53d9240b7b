#include "GameTypes.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk {

void RegisterFortuneWheelTypes(engine::TypeRegistry&) {}

}  // namespace Vesk
