#include "engine/ui/ScreenProjector.h"

namespace engine {

namespace {
ScreenProjector*& Slot() {
  static ScreenProjector* projector = nullptr;
  return projector;
}
}  // namespace

ScreenProjector* ScreenProjector::current() { return Slot(); }
void ScreenProjector::SetCurrent(ScreenProjector* projector) { Slot() = projector; }

}  // namespace engine
