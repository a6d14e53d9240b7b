#include "engine/fx/ParticleBuffer.h"

#include <algorithm>
#include <limits>

namespace engine {

static_assert(sizeof(Vec3) == 3 * sizeof(float), "Move walks the vectors as one array of floats");

namespace {
constexpr float kNever = std::numeric_limits<float>::infinity();  // the lifetime of an empty slot
constexpr int kLanes = 4;
// The passes go over whole groups of four slots, so that each is a few plain vector steps with
// no odd end to finish one by one: storage is kept that long, and the slots past the live count
// hold a lifetime that never runs out.
int Padded(int n) { return (n + kLanes - 1) / kLanes * kLanes; }

// Adds `dt` to the first `n` ages (a whole number of groups) and says how many have run out.
int AgeGroups(float* __restrict ages, const float* __restrict lifetimes, int n, float dt) {
  int expired = 0;
  for (int i = 0; i < n; i += kLanes)
    for (int j = i; j < i + kLanes; ++j) {
      ages[j] += dt;
      expired += ages[j] >= lifetimes[j] ? 1 : 0;
    }
  return expired;
}

// p += v * dt over the first `n` floats (a whole number of groups).
void MoveGroups(float* __restrict p, const float* __restrict v, int n, float dt) {
  for (int i = 0; i < n; i += kLanes)
    for (int j = i; j < i + kLanes; ++j) p[j] += v[j] * dt;
}
}  // namespace

void ParticleBuffer::Reserve(int capacity) {
  capacity = std::max(capacity, 0);
  const auto n = static_cast<std::size_t>(Padded(capacity));
  position.resize(n);
  velocity.resize(n);
  age.resize(n);
  lifetime.resize(n);
  startSize.resize(n);
  startColor.resize(n);
  worldPosition.resize(n);
  size.resize(n);
  color.resize(n);
  capacity_ = capacity;
  count_ = std::min(count_, capacity_);
  std::fill(lifetime.begin() + count_, lifetime.end(), kNever);
}

void ParticleBuffer::Clear() {
  std::fill_n(lifetime.begin(), count_, kNever);
  count_ = 0;
}

int ParticleBuffer::Append(int wanted) {
  const int added = std::clamp(wanted, 0, capacity_ - count_);
  std::fill_n(age.begin() + count_, added, 0.f);
  count_ += added;
  return added;
}

void ParticleBuffer::Remove(int index) {
  const int last = --count_;
  if (index != last) {
    position[index] = position[last];
    velocity[index] = velocity[last];
    age[index] = age[last];
    lifetime[index] = lifetime[last];
    startSize[index] = startSize[last];
    startColor[index] = startColor[last];
  }
  lifetime[last] = kNever;
}

void ParticleBuffer::Age(float dt) {
  int expired = AgeGroups(age.data(), lifetime.data(), Padded(count_), dt);
  if (expired == 0) return;
  // Below the last expired particle every one lives on: the walk stops there.
  for (int i = count_ - 1; i >= 0; --i) {
    if (age[i] < lifetime[i]) continue;
    Remove(i);
    if (--expired == 0) return;
  }
}

void ParticleBuffer::Move(const Vec3& dv, float dt) {
  // Without gravity the velocities stay as they are: adding a zero could only turn a -0 into a +0.
  if (dv != Vec3(0.f))
    for (int i = 0; i < count_; ++i) velocity[i] += dv;
  MoveGroups(&position.data()->x, &velocity.data()->x, 3 * Padded(count_), dt);
}

}  // namespace engine
