/*
 * Registers the three notice components, for saves, the clear sting and first-time tips, with the
 * type registry in one call.
 */
#include "GameTypes.h"
#include "Script/UI/ClearStingModule.h"
#include "Script/UI/FirstTimeTipsModule.h"
#include "Script/UI/SaveNoticeModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk {

void RegisterNoticeTypes(engine::TypeRegistry& registry) {
  registry.Register<UI::SaveNoticeModule>();
  registry.Register<UI::ClearStingModule>();
  registry.Register<UI::FirstTimeTipsModule>();
}

}  // namespace Vesk
