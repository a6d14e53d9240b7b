/*
 * Checks how poses combine through parent links, what reparenting keeps, and how paths, sibling
 * order and active state follow the hierarchy. Expected values rest on one convention: an
 * unrotated object faces +Z, and a yaw of 90 degrees turns it to +X. Tests that create objects
 * first build a CoreTest, which holds the runtime they live in. Poses are compared with a
 * tolerance because rotations leave rounding errors.
 */
#include <gtest/gtest.h>

#include "Fixtures.h"

using namespace coretest;
using engine::GameObject;
using engine::Vec3;

namespace {
// Each axis is checked separately, so a failure names the one that is off. The reported line is
// the one in here, not the caller's.
void ExpectNear(const Vec3& a, const Vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST(Transform, WorldPoseComposesTheParentChain) {
  CoreTest t;
  auto& parent = GameObject::Create("p");
  auto& child = GameObject::Create("c", &parent.transform());
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetEulerAngles({0, 90, 0});
  child.transform().SetLocalPosition({0, 0, 1});  // one unit ahead of the parent
  // The parent's yaw turns the local offset (0, 0, 1) into (1, 0, 0), and 10 + 1 gives 11.
  ExpectNear(child.transform().position(), {11, 0, 0});
  ExpectNear(child.transform().forward(), {1, 0, 0});
  // Facing +X, the right hand points to -Z.
  child.transform().SetPosition({10, 0, -1});
  ExpectNear(child.transform().localPosition(), {1, 0, 0});
}

TEST(Transform, ReparentingKeepsTheWorldPoseUnlessAskedNot) {
  CoreTest t;
  auto& a = GameObject::Create("a");
  auto& b = GameObject::Create("b");
  auto& item = GameObject::Create("item");
  a.transform().SetPosition({5, 0, 0});
  item.transform().SetPosition({1, 1, 1});
  item.transform().SetParent(&a.transform());
  ExpectNear(item.transform().position(), {1, 1, 1});
  // The parent a has no rotation or scale, so the local position is a plain difference: 1 - 5 = -4
  // on x.
  ExpectNear(item.transform().localPosition(), {-4, 1, 1});
  item.transform().SetParent(&b.transform(), false);
  // Passing false keeps the local position instead. As b sits at the origin, (-4, 1, 1) now
  // becomes the world position too.
  ExpectNear(item.transform().position(), {-4, 1, 1});
  item.transform().SetParent(nullptr);
  ExpectNear(item.transform().position(), {-4, 1, 1});
}

// A grandchild's world pose is read (and kept), then its grandparent moves by one of the ways a
// pose changes: the grandchild must report the new pose, not the one it kept.
TEST(Transform, AKeptWorldPoseFollowsEveryMoveAbove) {
  // One way to move the top object, with the pose expected of the leaf two levels below. apply is
  // a plain function pointer, so the lambdas in the table cannot capture; whatever they need must
  // come in as top or other.
  struct Case {
    const char* move;
    void (*apply)(engine::Transform& top, engine::Transform& other);
    Vec3 position;  // of the grandchild afterwards
    Vec3 forward;
    Vec3 scale;
  };
  const Case cases[] = {
      {"SetLocalPosition",
       [](engine::Transform& top, engine::Transform&) {
         // The leaf starts 2 units along +Z from top, so a pure move just adds (0, 0, 2), here
         // giving (0, 5, 2).
         top.SetLocalPosition({0, 5, 0});
       },
       {0, 5, 2},
       {0, 0, 1},
       {1, 1, 1}},
      {"SetPosition",
       [](engine::Transform& top, engine::Transform&) {
         top.SetPosition({3, 0, 0});
       },
       {3, 0, 2},
       {0, 0, 1},
       {1, 1, 1}},
      {"SetRotation",
       [](engine::Transform& top, engine::Transform&) {
         // A yaw of 90 degrees swings the leaf's offset from (0, 0, 2) to (2, 0, 0) and its
         // forward from +Z to +X.
         top.SetEulerAngles({0, 90, 0});
       },
       {2, 0, 0},
       {1, 0, 0},
       {1, 1, 1}},
      {"SetLocalRotation",
       [](engine::Transform& top, engine::Transform&) {
         top.SetLocalRotation(engine::QuatFromEuler({0, 90, 0}));
       },
       {2, 0, 0},
       {1, 0, 0},
       {1, 1, 1}},
      {"SetLocalEulerAngles",
       [](engine::Transform& top, engine::Transform&) {
         top.SetLocalEulerAngles({0, 90, 0});
       },
       {2, 0, 0},
       {1, 0, 0},
       {1, 1, 1}},
      {"Rotate",
       [](engine::Transform& top, engine::Transform&) {
         top.Rotate({0, 90, 0});
       },
       {2, 0, 0},
       {1, 0, 0},
       {1, 1, 1}},
      {"LookAt",
       [](engine::Transform& top, engine::Transform&) {
         // With top at the origin, looking along +X amounts to the same 90 degree yaw as the cases
         // above.
         top.LookAt({10, 0, 0});
       },
       {2, 0, 0},
       {1, 0, 0},
       {1, 1, 1}},
      {"SetLocalScale",
       [](engine::Transform& top, engine::Transform&) {
         // Top's scale stretches both one-unit steps below it, so the leaf lands at 2 + 2 = 4.
         top.SetLocalScale({2, 2, 2});
       },
       {0, 0, 4},
       {0, 0, 1},
       {2, 2, 2}},
      {"SetParent",
       [](engine::Transform& top, engine::Transform& other) { top.SetParent(&other, false); },
       {7, 0, 2},
       {0, 0, 1},
       {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.move);
    // A new runtime for each case keeps one move from carrying over into the next.
    CoreTest t;
    auto& other = GameObject::Create("other");
    // Only the SetParent case uses this object. Top keeps its zero local position there, so it
    // lands at x = 7 and the leaf at (7, 0, 2).
    other.transform().SetPosition({7, 0, 0});
    auto& top = GameObject::Create("top");
    auto& middle = GameObject::Create("middle", &top.transform());
    auto& leaf = GameObject::Create("leaf", &middle.transform());
    middle.transform().SetLocalPosition({0, 0, 1});
    leaf.transform().SetLocalPosition({0, 0, 1});
    engine::Transform& kept = leaf.transform();
    // These reads must come before the move. Without them no pose would have been kept yet, and
    // the checks afterwards could pass even if a move failed to refresh it.
    ExpectNear(kept.position(), {0, 0, 2});
    ExpectNear(kept.forward(), {0, 0, 1});
    ExpectNear(kept.lossyScale(), {1, 1, 1});
    c.apply(top.transform(), other.transform());
    ExpectNear(kept.position(), c.position);
    ExpectNear(kept.forward(), c.forward);
    ExpectNear(kept.lossyScale(), c.scale);
    // Index 3 of the matrix is its translation, so the matrix must agree with position().
    ExpectNear(Vec3(kept.localToWorldMatrix()[3]), c.position);
    // The leaf's own world position maps to its local origin, which shows that the inverse
    // direction follows the move as well.
    ExpectNear(kept.InverseTransformPoint(c.position), {0, 0, 0});
  }
}

TEST(Transform, EulerAnglesRoundTrip) {
  // Angles come back between 0 and 360, so 270 and 350 must not return as -90 and -10. The pitches
  // stay clear of 90 degrees, where several Euler triples describe one rotation.
  for (Vec3 e : {Vec3(0, 0, 0), Vec3(30, 45, 60), Vec3(0, 270, 0), Vec3(350, 10, 20)}) {
    const engine::Quat q = engine::QuatFromEuler(e);
    ExpectNear(engine::EulerFromQuat(q), e);
  }
}

TEST(Transform, LookAtTurnsForwardToTheTarget) {
  CoreTest t;
  auto& go = GameObject::Create("g");
  go.transform().SetPosition({1, 0, 1});
  go.transform().LookAt({1, 0, 5});
  ExpectNear(go.transform().forward(), {0, 0, 1});
  // From (1, 0, 1) the target lies 4 units along -X. Facing that way, the right hand points to +Z.
  go.transform().LookAt({-3, 0, 1});
  ExpectNear(go.transform().forward(), {-1, 0, 0});
  ExpectNear(go.transform().right(), {0, 0, 1});
}

TEST(Transform, SiblingOrderAndFindByPath) {
  CoreTest t;
  auto& root = GameObject::Create("root");
  auto& a = GameObject::Create("a", &root.transform());
  auto& b = GameObject::Create("b", &root.transform());
  auto& deep = GameObject::Create("deep", &b.transform());
  EXPECT_EQ(a.transform().GetSiblingIndex(), 0);
  b.transform().SetAsFirstSibling();
  EXPECT_EQ(root.transform().GetChild(0), &b.transform());
  EXPECT_EQ(root.transform().Find("b/deep"), &deep.transform());
  // Each ".." climbs one level, from deep to b and then to root, before "a" is looked up among
  // root's children.
  EXPECT_EQ(deep.transform().Find("../../a"), &a.transform());
  EXPECT_EQ(root.transform().Find("b/none"), nullptr);
}

TEST(Transform, AParentCannotBecomeItsOwnDescendant) {
  CoreTest t;
  auto& a = GameObject::Create("a");
  auto& b = GameObject::Create("b", &a.transform());
  // Since b is already a child of a, this would close a loop. The call leaves both links as they
  // were.
  a.transform().SetParent(&b.transform());
  EXPECT_EQ(a.transform().parent(), nullptr);
  EXPECT_EQ(b.transform().parent(), &a.transform());
}

TEST(Transform, ReparentingUnderAnInactiveParentDisablesTheObject) {
  CoreTest t;
  auto& off = GameObject::Create("off");
  off.SetActive(false);
  auto& go = GameObject::Create("go");
  go.AddComponent<Recorder>();
  // Drops whatever adding the Recorder wrote, so the comparison below shows that reparenting alone
  // causes exactly one entry.
  Journal().clear();
  go.transform().SetParent(&off.transform());
  EXPECT_FALSE(go.activeInHierarchy());
  EXPECT_EQ(Journal(), (std::vector<std::string>{"r:OnDisable"}));
}
