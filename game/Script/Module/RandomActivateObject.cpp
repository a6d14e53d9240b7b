/*
 * Switches every listed object off and then one drawn at random on, once, in Start; an empty list
 * is left alone.
 */
#include "Script/Module/RandomActivateObject.h"

#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Module {

void RandomActivateObject::Bind(engine::Binder<RandomActivateObject>& b) {
  b.Field(BIND(arrObj));
  b.Check([](const RandomActivateObject& r, std::vector<std::string>& problems) {
    if (r.arrObj.empty()) problems.push_back("arrObj: needs at least one object");
  });
}

void RandomActivateObject::Start() {
  if (arrObj.empty()) return;
  // Everything goes off first, so whatever the scene had switched on, only the drawn entry can be
  // on afterwards.
  for (auto& obj : arrObj)
    if (obj) obj->SetActive(false);
  auto& pick = arrObj[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(arrObj.size())))];
  if (pick) pick->SetActive(true);
}

}  // namespace Vesk::Module
