/*
 * Advances the registered particle effects and damage number spawners in one pass. Members join
 * and leave the lists as they are enabled and disabled, and effects that report a finished run get
 * their stop action after both lists are done.
 */
#include "engine/fx/FxSystem.h"

#include "engine/core/Runtime.h"
#include "engine/fx/DamageNumberSpawner.h"
#include "engine/fx/ParticleSystem.h"

namespace engine {

// Swap-remove keeps the lists dense; each member remembers its slot.
template <class T>
void FxSystem::AddTo(std::vector<T*>& list, T& item) {
  item.liveSlot_ = list.size();
  list.push_back(&item);
}
template <class T>
void FxSystem::RemoveFrom(std::vector<T*>& list, T& item) {
  const std::size_t slot = item.liveSlot_;
  // An item that is not in the list, or was already removed, fails this test, so a stale slot
  // cannot evict another member.
  if (slot >= list.size() || list[slot] != &item) return;
  list[slot] = list.back();
  // When the item is itself the last one, this rewrites its own slot and the pop still removes it.
  list[slot]->liveSlot_ = slot;
  list.pop_back();
}

FxSystem& FxSystem::Get() { return Runtime::Current().GetSystem<FxSystem>(); }

std::uint32_t FxSystem::NextEffectSeed() {
  nextSeed_ = nextSeed_ * 1664525u + 1013904223u;
  return nextSeed_ | 1u;  // xorshift never leaves zero
}

FxSystem* FxSystem::Find() {
  // Unlike Get, this gives null when there is no current runtime.
  Runtime* rt = Runtime::TryCurrent();
  return rt ? rt->FindSystem<FxSystem>() : nullptr;
}

void FxSystem::Animate(float dt) { Step(dt); }

void FxSystem::Step(float dt) {
  due_.clear();
  for (ParticleSystem* ps : effects_)
    if (!ps->idle() && ps->Simulate(dt)) due_.push_back(ps);
  for (DamageNumberSpawner* s : spawners_) s->Step(dt);
  // Stop actions switch objects off, which changes the lists: they wait for the end of the pass.
  for (std::size_t i = 0; i < due_.size(); ++i) due_[i]->RunStopAction();
  due_.clear();
}

int FxSystem::particleCount() const {
  int n = 0;
  for (const ParticleSystem* ps : effects_) n += ps->particleCount();
  return n;
}

void FxSystem::ExpectEffect() {
  // Doubling keeps reallocations rare: from an empty list the first effect reserves 2 and the
  // third reserves 6.
  if (effects_.capacity() < ++expectedEffects_) effects_.reserve(2 * expectedEffects_);
}
void FxSystem::Add(ParticleSystem& effect) { AddTo(effects_, effect); }
void FxSystem::Remove(ParticleSystem& effect) { RemoveFrom(effects_, effect); }
void FxSystem::Add(DamageNumberSpawner& spawner) { AddTo(spawners_, spawner); }
void FxSystem::Remove(DamageNumberSpawner& spawner) { RemoveFrom(spawners_, spawner); }

}  // namespace engine
