#include "engine/fx/ParticleBuffer.h"

#include <algorithm>

namespace engine {

void ParticleBuffer::Reserve(int capacity) {
  capacity = std::max(capacity, 0);
  const auto n = static_cast<std::size_t>(capacity);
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
}

int ParticleBuffer::Add() {
  if (full()) return -1;
  const int i = count_++;
  position[i] = velocity[i] = worldPosition[i] = Vec3(0.f);
  age[i] = lifetime[i] = startSize[i] = size[i] = 0.f;
  startColor[i] = color[i] = Colors::White;
  return i;
}

void ParticleBuffer::Remove(int index) {
  const int last = --count_;
  if (index == last) return;
  position[index] = position[last];
  velocity[index] = velocity[last];
  age[index] = age[last];
  lifetime[index] = lifetime[last];
  startSize[index] = startSize[last];
  startColor[index] = startColor[last];
  worldPosition[index] = worldPosition[last];
  size[index] = size[last];
  color[index] = color[last];
}

}  // namespace engine
