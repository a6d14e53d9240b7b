#include "Script/UI/UIGemCheckerModule.h"

#include <string>

#include "Script/Manager/GameManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Label.h"

namespace Vesk::UI {

void UIGemCheckerModule::Bind(engine::Binder<UIGemCheckerModule>& b) { b.Field(BIND(txtGem)); }

void UIGemCheckerModule::Update() {
  if (txtGem && GameManager::instance) txtGem->SetText(std::to_string(GameManager::instance->intGemHave));
}

}  // namespace Vesk::UI
