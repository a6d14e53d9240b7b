/*
 * Binds three methods with empty bodies, so a control wired to them can call them but nothing in
 * the game changes.
 */
#include "Script/UI/EndScreenController.h"

#include "engine/core/TypeRegistry.h"

namespace Vesk::UI {

void EndScreenController::Bind(engine::Binder<EndScreenController>& b) {
  b.Method(BIND(OpenLink));
  b.Method(BIND(OpenPlaystore));
  b.Method(BIND(ResetLevel));
}

void EndScreenController::OpenLink(const std::string&) {}
void EndScreenController::OpenPlaystore() {}
void EndScreenController::ResetLevel() {}

}  // namespace Vesk::UI
