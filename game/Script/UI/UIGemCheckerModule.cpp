#include "Script/UI/UIGemCheckerModule.h"

#include <string>

#include "Script/Manager/GameManager.h"
#include "engine/ui/Label.h"

namespace Vesk::UI {

void UIGemCheckerModule::Update() {
  if (txtGem && GameManager::instance) txtGem->SetText(std::to_string(GameManager::instance->intGemHave));
}

}  // namespace Vesk::UI
