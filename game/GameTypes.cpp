#include "GameTypes.h"

#include "engine/core/TypeRegistry.h"

namespace Vesk {

void RegisterGameTypes(engine::TypeRegistry&) {}

}  // namespace Vesk
