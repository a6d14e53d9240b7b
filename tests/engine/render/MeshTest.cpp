/*
 * Checks mesh data on the processor, without drawing. Meshes are found by name in a library whose
 * content and revision belong to the current runtime, so tests that register one first create a
 * runtime. The later tests place mesh renderers and blob shadows on objects, then read the matrix,
 * colour or fade they compute and the lists in which the render system keeps them.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

namespace rendertest {

using engine::Vec3;

// A library mesh and the corner of its bounds. One half extent is enough because the meshes are
// centred on the origin.
struct Primitive {
  const char* name;
  Vec3 halfExtent;
};

class Primitives : public ::testing::TestWithParam<Primitive> {};

TEST_P(Primitives, SpanTheirSizeAndAreWoundOutward) {
  const Primitive p = GetParam();
  const engine::MeshData* mesh = engine::MeshLibrary::Find(p.name);
  // Both checks stop the test: the mesh is dereferenced from here on, and an empty one would pass
  // the triangle loop unnoticed.
  ASSERT_NE(mesh, nullptr);
  ASSERT_GT(mesh->triangleCount(), 0);
  // The bounds start inside out, so the first vertex replaces both.
  Vec3 lo{1e9f}, hi{-1e9f};
  for (const auto& v : mesh->vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
    EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-4f);
  }
  EXPECT_NEAR(glm::distance(hi, p.halfExtent), 0.f, 1e-4f);
  EXPECT_NEAR(glm::distance(lo, -p.halfExtent), 0.f, 1e-4f);
  // Counter-clockwise about the outward normal; the renderer's culling relies on it.
  for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
    const auto& a = mesh->vertices[mesh->indices[i]];
    const auto& b = mesh->vertices[mesh->indices[i + 1]];
    const auto& c = mesh->vertices[mesh->indices[i + 2]];
    // The cross product of two edges points to the side from which a, b, c run counter-clockwise.
    const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    // A triangle with no area gives 0 and fails as well. The summed normals stand for the outward
    // side, since smooth meshes may have a different normal at each corner.
    ASSERT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.f) << p.name << " triangle " << i / 3;
  }
}

// Flat meshes have a zero extent on one axis. The gem's z extent is 0.5 x sin 60 = 0.4330127,
// because its nearest vertices stand 60 degrees from x.
INSTANTIATE_TEST_SUITE_P(
    Library, Primitives,
    ::testing::Values(Primitive{"box", {0.5f, 0.5f, 0.5f}}, Primitive{"sphere", {0.5f, 0.5f, 0.5f}},
                      Primitive{"capsule", {0.5f, 1.f, 0.5f}}, Primitive{"cylinder", {0.5f, 1.f, 0.5f}},
                      Primitive{"ball", {0.5f, 0.5f, 0.5f}}, Primitive{"cone", {0.5f, 0.5f, 0.5f}},
                      Primitive{"capsule_low", {0.5f, 1.f, 0.5f}}, Primitive{"cylinder_low", {0.5f, 1.f, 0.5f}},
                      Primitive{"gem", {0.5f, 0.5f, 0.4330127f}},  // six sides: no vertex on z
                      Primitive{"plane", {5.f, 0.f, 5.f}}, Primitive{"quad", {0.5f, 0.5f, 0.f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeshLibrary, GeneratedMeshesJoinByNameAndBumpTheRevision) {
  engine::Runtime rt;
  EXPECT_EQ(engine::MeshLibrary::Find("no such mesh"), nullptr);
  const auto before = engine::MeshLibrary::revision();
  engine::MeshData tri;
  // Wound to match its normals: edge (0, 1, 0) cross edge (1, 0, 0) gives (0, 0, -1).
  tri.vertices = {{{0, 0, 0}, {0, 0, -1}}, {{0, 1, 0}, {0, 0, -1}}, {{1, 0, 0}, {0, 0, -1}}};
  tri.indices = {0, 1, 2};
  engine::MeshLibrary::Register("test_triangle", tri);
  ASSERT_NE(engine::MeshLibrary::Find("test_triangle"), nullptr);
  EXPECT_EQ(engine::MeshLibrary::Find("test_triangle")->triangleCount(), 1);
  // The revision has to move on Register, so that a holder of earlier mesh data can tell that it
  // is out of date.
  EXPECT_GT(engine::MeshLibrary::revision(), before);
}

TEST(MeshLibrary, AGeneratedMeshBelongsToTheRuntimeThatMadeIt) {
  engine::MeshData tri;
  tri.vertices = {{{0, 0, 0}, {0, 0, -1}}, {{0, 1, 0}, {0, 0, -1}}, {{1, 0, 0}, {0, 0, -1}}};
  tri.indices = {0, 1, 2};
  engine::Runtime first;
  engine::MeshLibrary::Register("test_triangle", tri);
  engine::MeshLibrary::Register("box", tri);  // a runtime may replace a primitive for itself
  {
    // The library calls name no runtime; they use the current one. Creating this runtime makes it
    // current, and the end of the block hands that back to the first.
    engine::Runtime beside;
    EXPECT_EQ(engine::MeshLibrary::Find("test_triangle"), nullptr);
    // Six faces of two triangles each. The replacement made in the first runtime would have only
    // one.
    EXPECT_EQ(engine::MeshLibrary::Find("box")->triangleCount(), 12) << "the other runtime keeps the primitive";
    // The revision is also counted per runtime: the two meshes registered in the first do not show
    // here.
    EXPECT_EQ(engine::MeshLibrary::revision(), 1u);
  }
  EXPECT_EQ(engine::MeshLibrary::Find("box")->triangleCount(), 1);
  EXPECT_NE(engine::MeshLibrary::Find("test_triangle"), nullptr);
}

// The order is size, offset, then the object's transform. The tip goes 0.5 x 2 + 1 = 2 along local
// x, which the turn makes world z -2, and the position brings it to (1, 2, 1). Scaling the offset
// as well would end at z 0.
TEST_F(Headless, MeshMatrixAppliesOffsetAndSizeInsideTheObject) {
  auto& go = engine::GameObject::Create("Arm");
  go.transform().SetPosition({1.f, 2.f, 3.f});
  go.transform().SetEulerAngles({0.f, 90.f, 0.f});  // local +X now points to world -Z
  auto& r = go.AddComponent<engine::MeshRenderer>();
  r.offset = {1.f, 0.f, 0.f};
  r.size = {2.f, 1.f, 1.f};
  const Vec3 tip = Vec3(r.meshMatrix() * engine::Vec4(0.5f, 0.f, 0.f, 1.f));
  EXPECT_NEAR(glm::distance(tip, Vec3(1.f, 2.f, 1.f)), 0.f, 1e-4f);
}

TEST_F(Headless, TintMultipliesTheMaterialColour) {
  auto& r = engine::GameObject::Create("M").AddComponent<engine::MeshRenderer>();
  r.color = {0.5f, 1.f, 1.f, 1.f};
  // Set through the interface, as code that knows only Tintable would do it. The tint is kept
  // apart from the material's colour, so GetTint returns it unmultiplied.
  engine::Tintable& tintable = r;
  tintable.SetTint({1.f, 0.5f, 1.f, 0.25f});
  EXPECT_EQ(r.finalColor(), (engine::Color{0.5f, 0.5f, 1.f, 0.25f}));
  EXPECT_EQ(tintable.GetTint(), (engine::Color{1.f, 0.5f, 1.f, 0.25f}));
}

TEST_F(Headless, RenderersJoinTheSystemOnlyWhileEnabled) {
  auto& go = engine::GameObject::Create("M");
  auto& r = go.AddComponent<engine::MeshRenderer>();
  auto& s = go.AddComponent<engine::BlobShadow>();
  auto& system = runtime.GetSystem<engine::RenderSystem>();
  EXPECT_EQ(system.meshRenderers().size(), 1u);
  EXPECT_EQ(system.shadows().size(), 1u);
  r.SetEnabled(false);
  go.SetActive(false);
  EXPECT_TRUE(system.meshRenderers().empty());
  EXPECT_TRUE(system.shadows().empty());
  // Switching the object back on returns only the shadow; the renderer's own enabled flag is still
  // off.
  go.SetActive(true);
  EXPECT_EQ(system.meshRenderers().size(), 0u);
  EXPECT_EQ(system.shadows().front(), &s);
  engine::Destroy(go);
  // Destruction is checked after a tick, not straight after the call.
  runtime.Tick(1.f / 60.f);
  EXPECT_TRUE(system.shadows().empty());
}

TEST_F(Headless, BlobShadowShrinksAndFadesWithHeight) {
  auto& go = engine::GameObject::Create("Jumper");
  auto& s = go.AddComponent<engine::BlobShadow>();
  s.radius = 1.f;
  s.opacity = 0.5f;
  s.fadeHeight = 4.f;
  EXPECT_FLOAT_EQ(s.currentRadius(), 1.f);
  EXPECT_FLOAT_EQ(s.currentOpacity(), 0.5f);
  // Half of fadeHeight takes a quarter off the radius (1 to 0.75) and half off the opacity (0.5 to
  // 0.25). Past fadeHeight the opacity stops at 0 and does not go negative.
  go.transform().SetPosition({0.f, 2.f, 0.f});
  EXPECT_FLOAT_EQ(s.currentRadius(), 0.75f);
  EXPECT_FLOAT_EQ(s.currentOpacity(), 0.25f);
  go.transform().SetPosition({0.f, 10.f, 0.f});
  EXPECT_FLOAT_EQ(s.currentOpacity(), 0.f);
}

}  // namespace rendertest
