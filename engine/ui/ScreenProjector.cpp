#include "engine/ui/ScreenProjector.h"

#include <cstdint>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {

namespace {
struct Installed {
  std::uint64_t runtime;  // serial: a new runtime at a dead one's address is another runtime
  ScreenProjector* projector;
};

std::vector<Installed>& Slots() {
  static std::vector<Installed> slots;
  return slots;
}

std::uint64_t CurrentSerial() {
  const Runtime* rt = Runtime::TryCurrent();
  return rt ? rt->serial() : 0;
}
}  // namespace

ScreenProjector* ScreenProjector::current() {
  const std::uint64_t serial = CurrentSerial();
  for (const Installed& slot : Slots())
    if (slot.runtime == serial) return slot.projector;
  return nullptr;
}

void ScreenProjector::SetCurrent(ScreenProjector* projector) {
  const std::uint64_t serial = CurrentSerial();
  std::erase_if(Slots(), [&](const Installed& slot) { return slot.runtime == serial; });
  if (projector) Slots().push_back({serial, projector});
}

}  // namespace engine
