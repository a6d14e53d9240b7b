#pragma once
// MeshFactory: the primitive meshes, built once. Triangles are wound counter-clockwise around
// their outward normal (right-hand rule); the renderer sets its front face to match.
#include "engine/render/MeshData.h"

namespace engine {

class MeshFactory {
 public:
  static MeshData Box();
  static MeshData Sphere(int rings = 12, int segments = 20);
  static MeshData Capsule(int segments = 20);
  static MeshData Cylinder(int segments = 20);
  static MeshData Cone(int segments = 12);
  static MeshData Gem(int segments = 6);
  static MeshData Plane();
  static MeshData Quad();

  // A ring of the surface of revolution about Y: radius and height in world units, and the
  // normal in the (radius, height) plane.
  struct Ring {
    float radius;
    float y;
    float nr;
    float ny;
  };
  // Revolves `profile` (bottom to top) about Y.
  static MeshData Lathe(const std::vector<Ring>& profile, int segments);
  // Appends a triangle wound to face along its vertices' normals; degenerate ones are dropped.
  static void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c);
};

}  // namespace engine
