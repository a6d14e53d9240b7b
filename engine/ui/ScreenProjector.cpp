/*
 * Keeps one projector pointer per Runtime; without a current Runtime, reading gives null and
 * setting does nothing.
 */
#include "engine/ui/ScreenProjector.h"

#include "engine/core/RuntimeState.h"

namespace engine {

namespace {
struct InstalledProjector {
  // A plain pointer that is not deleted here, so the installer must keep the object alive while it
  // is current.
  ScreenProjector* projector = nullptr;
};
}  // namespace

ScreenProjector* ScreenProjector::current() {
  const Runtime* rt = Runtime::TryCurrent();
  const InstalledProjector* installed = rt ? FindRuntimeState<InstalledProjector>(*rt) : nullptr;
  return installed ? installed->projector : nullptr;
}

void ScreenProjector::SetCurrent(ScreenProjector* projector) {
  if (Runtime* rt = Runtime::TryCurrent()) RuntimeState<InstalledProjector>(*rt).projector = projector;
}

}  // namespace engine
