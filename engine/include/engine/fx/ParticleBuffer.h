#pragma once
// ParticleBuffer: the live particles of one effect, one array per attribute. Storage is sized once
// (Reserve) so that simulating and emitting never allocate; a dead particle's slot is filled by the
// last live one. Ageing and moving go over each attribute array in one straight pass, so that the
// compiler can work on several particles at a time.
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

  // Appends up to `wanted` particles, as many as there is room for, and says how many. They take
  // the slots from the old count on, with age zero; the caller fills in the other simulation
  // attributes.
  int Append(int wanted);
  void Remove(int index);
  void Clear();

  // Adds `dt` seconds to every age, then removes the particles whose lifetime is over, walking
  // down from the last so that each is replaced by a survivor that was already looked at.
  void Age(float dt);
  // Adds `dv` to every velocity, then moves every particle by its velocity over `dt` seconds.
  void Move(const Vec3& dv, float dt);

  // Simulation state, in the effect's simulation space.
  std::vector<Vec3> position;
  std::vector<Vec3> velocity;   // world units per second
  std::vector<float> age;       // seconds
  std::vector<float> lifetime;  // seconds
  std::vector<float> startSize;
  std::vector<Color> startColor;
  // What is drawn: world position, size (world units) and colour. Worked out from the state above
  // for every live particle before it is read, so adding and removing leave it alone.
  std::vector<Vec3> worldPosition;
  std::vector<float> size;
  std::vector<Color> color;

 private:
  int capacity_ = 0;
  int count_ = 0;
};

}  // namespace engine
