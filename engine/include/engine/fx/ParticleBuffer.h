#pragma once
// ParticleBuffer: the live particles of one effect, one array per attribute. Storage is sized once
// (Reserve) so that simulating and emitting never allocate; a dead particle's slot is filled by the
// last live one.
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class ParticleBuffer {
 public:
  void Reserve(int capacity);
  int capacity() const { return capacity_; }
  int count() const { return count_; }
  bool full() const { return count_ >= capacity_; }

  // A new slot with every attribute zeroed, or -1 when the buffer is full.
  int Add();
  void Remove(int index);
  void Clear() { count_ = 0; }

  // Simulation state, in the effect's simulation space.
  std::vector<Vec3> position;
  std::vector<Vec3> velocity;  // world units per second
  std::vector<float> age;      // seconds
  std::vector<float> lifetime; // seconds
  std::vector<float> startSize;
  std::vector<Color> startColor;
  // What is drawn, refreshed every step: world position, size (world units) and colour.
  std::vector<Vec3> worldPosition;
  std::vector<float> size;
  std::vector<Color> color;

 private:
  int capacity_ = 0;
  int count_ = 0;
};

}  // namespace engine
