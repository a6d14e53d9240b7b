#pragma once
// MeshLibrary: meshes by name, the primitives of every runtime and those a runtime generates.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/MeshData.h"

namespace engine {

// Named meshes. The primitives are always there, in world units:
//   "box"      1 x 1 x 1, centred
//   "sphere"   diameter 1, centred
//   "capsule"  height 2, radius 0.5, along Y, centred
//   "cylinder" height 2, radius 0.5, along Y, centred
//   "ball"     diameter 1, centred: a faceted low-poly sphere for props and hills
//   "capsule_low", "cylinder_low"  the same shapes with 12 sides instead of 20 (outline shells)
//   "cone"     height 1, base radius 0.5, along Y, centred, point up
//   "gem"      height 1, radius 0.5: two six-sided pyramids base to base, centred
//   "plane"    10 x 10 in XZ, facing +Y
//   "quad"     1 x 1 in XY, facing -Z (toward a camera that looks down +Z)
class MeshLibrary {
 public:
  // Null when no mesh has that name.
  static const MeshData* Find(std::string_view name);
  // Adds or replaces a generated mesh in the current runtime (another runtime never sees it); the
  // renderer uploads it on first use.
  static void Register(const std::string& name, MeshData mesh);
  // The current runtime's count of Register calls, so that uploaded copies know when they are stale.
  static std::uint64_t revision();
};

}  // namespace engine
