/*
 * Rewrites the gem label each frame with the manager's count minus the gems in flight, so 12 owned
 * with 3 flying shows 9; without a FlyingPickupIcons beside it, nothing is subtracted.
 */
#include "Script/UI/UIGemCheckerModule.h"

#include <string>

#include "Script/Manager/GameManager.h"
#include "Script/UI/FlyingPickupIcons.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Label.h"

namespace Vesk::UI {

void UIGemCheckerModule::Bind(engine::Binder<UIGemCheckerModule>& b) { b.Field(BIND(txtGem)); }

void UIGemCheckerModule::Awake() { flight = GetComponent<FlyingPickupIcons>(); }

void UIGemCheckerModule::Update() {
  if (!txtGem || !GameManager::instance) return;
  const int arriving = flight ? flight->gemsInFlight() : 0;
  txtGem->SetText(std::to_string(GameManager::instance->intGemHave - arriving));
}

}  // namespace Vesk::UI
