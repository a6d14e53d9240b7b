/*
 * Builds the primitive meshes as vertex and index lists in memory. Flat faces come from AddQuad,
 * while round shapes describe a profile of rings that Lathe sweeps about Y. Both pass their
 * triangles through AddTriangle, which settles the winding from the vertex normals, so the shape
 * code need not care about corner order.
 */
#include "MeshFactory.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;

// u and v are half-extents: the corners lie at centre ± u ± v. Each quad gets four vertices of its
// own, so neighbouring faces keep separate normals and a hard edge.
void AddQuad(MeshData& m, const Vec3& centre, const Vec3& u, const Vec3& v, const Vec3& n) {
  const auto base = static_cast<std::uint32_t>(m.vertices.size());
  m.vertices.push_back({centre - u - v, n});
  m.vertices.push_back({centre + u - v, n});
  m.vertices.push_back({centre + u + v, n});
  m.vertices.push_back({centre - u + v, n});
  MeshFactory::AddTriangle(m, base, base + 1, base + 2);
  MeshFactory::AddTriangle(m, base, base + 2, base + 3);
}
}  // namespace

void MeshFactory::AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const auto& va = mesh.vertices[a];
  const auto& vb = mesh.vertices[b];
  const auto& vc = mesh.vertices[c];
  const Vec3 face = glm::cross(vb.position - va.position, vc.position - va.position);
  // The cross product is twice the triangle's area long, so this drops areas below about 5e-7.
  // Lathe counts on it at the poles and between repeated rings, where triangles collapse.
  if (glm::dot(face, face) < 1e-12f) return;
  // Swapping two corners turns the face around. For a Box face with normal -n, u x v still points
  // along n, the dot product comes out as -3, and b and c are exchanged.
  if (glm::dot(face, va.normal + vb.normal + vc.normal) < 0.f) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

MeshData MeshFactory::Box() {
  MeshData m;
  const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int i = 0; i < 3; ++i) {
    const Vec3 n = axes[i];
    const Vec3 u = axes[(i + 1) % 3] * 0.5f;
    const Vec3 v = axes[(i + 2) % 3] * 0.5f;
    AddQuad(m, n * 0.5f, u, v, n);
    AddQuad(m, -n * 0.5f, u, v, -n);
  }
  return m;
}

MeshData MeshFactory::Lathe(const std::vector<Ring>& profile, int segments) {
  MeshData m;
  // The column at the full turn repeats the one at angle 0, so the index arithmetic below needs no
  // wrap-around.
  const int cols = segments + 1;
  for (const Ring& ring : profile)
    for (int s = 0; s <= segments; ++s) {
      const float a = 2.f * kPi * static_cast<float>(s) / static_cast<float>(segments);
      const float c = std::cos(a), sn = std::sin(a);
      m.vertices.push_back(
          {{ring.radius * c, ring.y, ring.radius * sn}, glm::normalize(Vec3{ring.nr * c, ring.ny, ring.nr * sn})});
    }
  for (std::size_t r = 0; r + 1 < profile.size(); ++r)
    for (int s = 0; s < segments; ++s) {
      // Vertices lie ring by ring. With 6 segments there are 7 columns, so r = 1, s = 2 gives i0 =
      // 9, i1 = 10, j0 = 16 and j1 = 17.
      const auto i0 = static_cast<std::uint32_t>(r * cols + s);
      const auto i1 = i0 + 1;
      const auto j0 = static_cast<std::uint32_t>(i0 + cols);
      const auto j1 = j0 + 1;
      AddTriangle(m, i0, j0, j1);
      AddTriangle(m, i0, j1, i1);
    }
  return m;
}

MeshData MeshFactory::Sphere(int rings, int segments) {
  std::vector<Ring> profile;
  for (int i = 0; i <= rings; ++i) {
    // phi runs from the south pole to the north pole; the default 12 rings give 13 profile entries
    // 15 degrees apart.
    const float phi = -kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(rings);
    profile.push_back({0.5f * std::cos(phi), 0.5f * std::sin(phi), std::cos(phi), std::sin(phi)});
  }
  return Lathe(profile, segments);
}

MeshData MeshFactory::Capsule(int segments) {
  std::vector<Ring> profile;
  const int cap = 6;
  for (int i = 0; i <= cap; ++i) {  // lower half-sphere, centre at y = -0.5
    const float phi = -kPi / 2 + (kPi / 2) * static_cast<float>(i) / cap;
    profile.push_back({0.5f * std::cos(phi), -0.5f + 0.5f * std::sin(phi), std::cos(phi), std::sin(phi)});
  }
  // Both loops include their equator, at y = -0.5 and y = +0.5. The band Lathe spans between those
  // two rings is the straight wall, and the whole capsule is 2 units high.
  for (int i = 0; i <= cap; ++i) {  // upper half-sphere, centre at y = +0.5
    const float phi = (kPi / 2) * static_cast<float>(i) / cap;
    profile.push_back({0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi), std::cos(phi), std::sin(phi)});
  }
  return Lathe(profile, segments);
}

MeshData MeshFactory::Cylinder(int segments) {
  // Rings repeat at the rims with a new normal so that the caps stay flat.
  const std::vector<Ring> profile = {{0.f, -1.f, 0.f, -1.f}, {0.5f, -1.f, 0.f, -1.f}, {0.5f, -1.f, 1.f, 0.f},
                                     {0.5f, 1.f, 1.f, 0.f},  {0.5f, 1.f, 0.f, 1.f},   {0.f, 1.f, 0.f, 1.f}};
  return Lathe(profile, segments);
}

MeshData MeshFactory::Cone(int segments) {
  // The slope rises 1 over a run of 0.5, so its outward normal leans (1, 0.5).
  const float nr = 2.f / std::sqrt(5.f), ny = 1.f / std::sqrt(5.f);
  // The tip has radius 0 but still gets one vertex per column, each with the normal of its own
  // side of the slope.
  const std::vector<Ring> profile = {
      {0.f, -0.5f, 0.f, -1.f}, {0.5f, -0.5f, 0.f, -1.f}, {0.5f, -0.5f, nr, ny}, {0.f, 0.5f, nr, ny}};
  return Lathe(profile, segments);
}

MeshData MeshFactory::Gem(int segments) {
  // Two pyramids base to base; the belt ring repeats so that the upper and lower facets stay hard.
  const float k = 1.f / std::sqrt(2.f);
  const std::vector<Ring> profile = {{0.f, -0.5f, k, -k}, {0.5f, 0.f, k, -k}, {0.5f, 0.f, k, k}, {0.f, 0.5f, k, k}};
  return Lathe(profile, segments);
}

MeshData MeshFactory::Plane() {
  MeshData m;
  // Half-extents of 5 make a floor of 10 by 10 units.
  AddQuad(m, Vec3{0.f}, Vec3{5.f, 0.f, 0.f}, Vec3{0.f, 0.f, 5.f}, kUp);
  return m;
}

MeshData MeshFactory::Quad() {
  MeshData m;
  // The normal is opposite to kForward, so the quad faces a viewer who looks along kForward.
  AddQuad(m, Vec3{0.f}, Vec3{0.5f, 0.f, 0.f}, Vec3{0.f, 0.5f, 0.f}, -kForward);
  return m;
}

}  // namespace engine
