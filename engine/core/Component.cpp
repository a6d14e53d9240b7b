/*
 * Gives a component its link to the object that owns it and to the current runtime. Tag, name and
 * transform come from the owner, while coroutines and delayed calls are handed to the runtime's
 * scheduler with this component as their key. SetEnabled keeps the wanted state apart from the
 * live one.
 */
#include "engine/core/Component.h"

#include "RoutineScheduler.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }
bool Component::CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive object only the flag changes, and no callback runs.
  if (destroyed_ || !owner_ || !owner_->activeInHierarchy()) return;
  if (enabled && !live_) {
    // `live_` is set before OnEnable, so a component that disables itself there still gets its
    // OnDisable.
    live_ = true;
    Runtime::Current().WentLive(*this);
    Runtime::Current().QueueStart(*this);
    OnEnable();
  } else if (!enabled && live_) {
    live_ = false;
    Runtime::Current().WentIdle(*this);
    OnDisable();
  }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  return Runtime::Current().routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
  if (handle) Runtime::Current().routines().Stop(*this, handle);
}

void Component::StopAllCoroutines() { Runtime::Current().routines().StopAll(*this); }

void Component::Invoke(const std::string& method, float seconds) {
  // Told at the call, where the caller is, rather than when the delay runs out.
  RUMBLE_CHECK(typeInfo() && typeInfo()->FindMethod(method));
  Runtime& rt = Runtime::Current();
  // The scheduler takes a due time, not a delay: 2.5 seconds asked for at time 10 gives 12.5.
  rt.routines().Invoke(*this, method, rt.clock().time + seconds);
}

void Component::CancelInvoke(const std::string& method) { Runtime::Current().routines().CancelInvoke(*this, &method); }
void Component::CancelInvoke() { Runtime::Current().routines().CancelInvoke(*this, nullptr); }
bool Component::IsInvoking(const std::string& method) const {
  return Runtime::Current().routines().IsInvoking(*this, method);
}

}  // namespace engine
