#include "Script/UI/UIGemCheckerModule.h"

namespace Vesk::UI {

void UIGemCheckerModule::Update() {}

}  // namespace Vesk::UI
