// The object pool: fill order, hand-out order, growth, return on deactivation by any means,
// destroyed copies never handed out, and the answers for names and templates it cannot serve.
#include <string>
#include <vector>

#include "Script/Module/PoolerContainer.h"
#include "Script/Module/PoolerObject.h"
#include "engine/core/Log.h"
#include "game/GameFixture.h"

namespace {

using Vesk::Module::PoolerContainer;
using Vesk::Module::PoolerObject;

class PoolTest : public gametest::GameTest {
 protected:
  // Listens before any pool exists, so messages logged during the fill are collected too.
  PoolTest() {
    logId_ = engine::Log::Subscribe([this](const std::string& m, const std::string&, engine::LogType type) {
      if (type == engine::LogType::Warning) warnings.push_back(m);
      if (type == engine::LogType::Error) errors.push_back(m);
    });
  }
  // The listener holds a pointer to this fixture, so it must be removed before the fixture goes
  // away.
  ~PoolTest() override { engine::Log::Unsubscribe(logId_); }

  // An inactive template under a holder node, with or without its pool component.
  engine::GameObject& Template(const std::string& name, bool withPooler = true) {
    if (!holder_) holder_ = &engine::GameObject::Create("Templates");
    auto& go = engine::GameObject::Create(name, &holder_->transform());
    if (withPooler) go.AddComponent<PoolerObject>();
    go.SetActive(false);
    return go;
  }
  // The container is created (and fills) when its object is created active.
  PoolerContainer& Pool(std::vector<engine::GameObject*> templates, int size, bool sequence = false) {
    auto& go = engine::GameObject::Create("Pool");
    // The fill reads the templates and the size on activation, so the object stays off until they
    // are set. On an active object the pool would fill before it had any templates.
    go.SetActive(false);
    auto& pool = go.AddComponent<PoolerContainer>();
    for (auto* t : templates) pool.prefabs.emplace_back(t);
    pool.poolSize = size;
    pool.sequence = sequence;
    go.SetActive(true);
    return pool;
  }
  // Lists the free copies from front to back, the front being the next that an ordinary Pop hands
  // out.
  static std::vector<std::string> Names(const PoolerContainer& pool) {
    std::vector<std::string> out;
    for (auto& p : pool.collection) out.push_back(p->gameObject().name());
    return out;
  }

  std::vector<std::string> warnings, errors;

 private:
  engine::GameObject* holder_ = nullptr;
  std::uint64_t logId_ = 0;
};

// The size counts copies per template: two templates at size 2 give four copies. Handing out all
// four empties the list without making a fifth.
TEST_F(PoolTest, FillsEachTemplateInTurnOrInterleavedAndHandsOutInThatOrder) {
  struct Case {
    bool sequence;
    std::vector<std::string> order;
  };
  for (const Case& c : {Case{false, {"A(Clone)", "A(Clone)", "B(Clone)", "B(Clone)"}},
                        Case{true, {"A(Clone)", "B(Clone)", "A(Clone)", "B(Clone)"}}}) {
    PoolerContainer& pool = Pool({&Template("A"), &Template("B")}, 2, c.sequence);
    EXPECT_EQ(Names(pool), c.order) << "sequence " << c.sequence;
    for (auto& p : pool.collection) EXPECT_FALSE(p->gameObject().activeSelf());
    std::vector<std::string> handed;
    for (int i = 0; i < 4; ++i) handed.push_back(pool.Pop(false)->name());
    EXPECT_EQ(handed, c.order) << "sequence " << c.sequence;
    EXPECT_TRUE(pool.collection.empty());
    EXPECT_EQ(pool.copiesMade(), 4);
  }
}

// The free list works as a queue: Pop takes the front and a returned copy joins the back. With one
// of four copies returned, the other three go out before it comes round again.
TEST_F(PoolTest, HandsOutTheCopyFreeTheLongestAndTakesEachBackOnceWhenSwitchedOff) {
  PoolerContainer& pool = Pool({&Template("Shell")}, 4);
  engine::GameObject* first = pool.Pop(false);
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(first->transform().parent(), &pool.transform());
  EXPECT_EQ(pool.collection.size(), 3u);
  first->SetActive(false);
  // A second entry for the same copy would let two callers receive the same object.
  first->SetActive(false);  // twice: still once in the list
  ASSERT_EQ(pool.collection.size(), 4u);
  EXPECT_EQ(&pool.collection.back()->gameObject(), first);
  // The three that stayed free go first.
  for (int i = 0; i < 3; ++i) EXPECT_NE(pool.Pop(false), first);
  EXPECT_EQ(pool.Pop(false), first);
  EXPECT_EQ(pool.copiesMade(), 4);
}

// Membership of the free list follows whether the copy is active, not whether Pop was called, so
// code that switches copies directly keeps the list correct.
TEST_F(PoolTest, ACopySwitchedOnOrOffByOtherMeansLeavesAndRejoinsTheFreeList) {
  PoolerContainer& pool = Pool({&Template("Fx")}, 2);
  engine::GameObject& copy = pool.collection.front()->gameObject();
  copy.SetActive(true);  // not through Pop
  EXPECT_EQ(pool.collection.size(), 1u);
  // A parent switched off takes its copies back as well.
  auto& carrier = engine::GameObject::Create("Carrier");
  copy.transform().SetParent(&carrier.transform());
  // The copy's own switch stays on here; being inactive through its parent is enough to send it
  // back.
  carrier.SetActive(false);
  EXPECT_EQ(pool.collection.size(), 2u);
}

// A size of 0 is allowed and makes the first Pop create a copy. Later, one Pop reuses the returned
// copy and the next finds the list empty, which brings the total to two.
TEST_F(PoolTest, GrowsOnlyWhenNoCopyIsFree) {
  PoolerContainer& empty = Pool({&Template("Bullet")}, 0);
  EXPECT_TRUE(empty.collection.empty());
  engine::GameObject* made = empty.Pop(false);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->name(), "Bullet(Clone)");
  EXPECT_EQ(empty.copiesMade(), 1);
  made->SetActive(false);
  EXPECT_EQ(empty.Pop(false), made);  // reused, not made again
  EXPECT_EQ(empty.copiesMade(), 1);
  empty.Pop(false);
  EXPECT_EQ(empty.copiesMade(), 2);
}

TEST_F(PoolTest, RandomPopPicksAFreeCopyOnlyWhileMoreAreFreeThanTheFillMade) {
  PoolerContainer& pool = Pool({&Template("Spark")}, 1);
  engine::GameObject* fresh = pool.Pop(true);  // 1 free, not more than the fill's 1: a new copy
  ASSERT_TRUE(fresh);
  EXPECT_EQ(pool.copiesMade(), 2);
  // The one free copy was passed over and is still in the list.
  EXPECT_EQ(pool.collection.size(), 1u);
  fresh->SetActive(false);
  ASSERT_EQ(pool.collection.size(), 2u);
  engine::GameObject* picked = pool.Pop(true);  // 2 free: one of them
  EXPECT_EQ(pool.copiesMade(), 2);
  EXPECT_EQ(pool.collection.size(), 1u);
  EXPECT_TRUE(picked->activeSelf());
}

// Destruction takes effect at the end of the frame, so a doomed copy can still be in the list when
// Pop runs and has to be skipped. Of three copies one is doomed and one handed out, leaving one;
// when that is destroyed as well, the next Pop has to make the fourth.
TEST_F(PoolTest, ADestroyedCopyIsNeverHandedOut) {
  PoolerContainer& pool = Pool({&Template("Bullet")}, 3);
  engine::GameObject& doomed = pool.collection.front()->gameObject();
  engine::Ref<engine::GameObject> doomedRef(&doomed);
  engine::Destroy(doomed);
  engine::GameObject* sameFrame = pool.Pop(false);  // still there until the frame ends
  EXPECT_NE(sameFrame, &doomed);
  EXPECT_EQ(pool.collection.size(), 1u);
  engine::GameObject& later = pool.collection.front()->gameObject();
  engine::Destroy(later);
  Tick();
  ASSERT_FALSE(doomedRef);
  EXPECT_TRUE(pool.Pop(false)) << "a fresh copy instead";
  EXPECT_EQ(pool.copiesMade(), 4);
  EXPECT_TRUE(pool.collection.empty());
}

// The fill makes one Red and one Blue. The first request takes the free Blue; the second finds
// none and copies the template, bringing the total to three, rather than handing out the free Red.
TEST_F(PoolTest, PopByNameTakesAFreeMatchFirstThenCopiesTheMatchingTemplate) {
  PoolerContainer& pool = Pool({&Template("Red"), &Template("Blue")}, 1);
  // The std::string is spelled out because a bare literal converts to bool more readily than to a
  // string, and would select the random-or-not form of Pop.
  engine::GameObject* blue = pool.Pop(std::string("Blue"));
  ASSERT_TRUE(blue);
  EXPECT_EQ(blue->name(), "Blue(Clone)");
  EXPECT_EQ(pool.copiesMade(), 2);
  // The full name of a handed-out copy finds its template.
  engine::GameObject* again = pool.Pop(std::string("Blue(Clone)"));
  ASSERT_TRUE(again);
  EXPECT_NE(again, blue);
  EXPECT_EQ(again->name(), "Blue(Clone)");
  EXPECT_EQ(pool.copiesMade(), 3);
  EXPECT_TRUE(errors.empty());
}

// A failed request must leave the pool as it was: the free Red is neither handed out as a
// substitute nor lost.
TEST_F(PoolTest, PopByANameNothingMatchesReturnsNoneWithOneErrorNamingPoolAndName) {
  PoolerContainer& pool = Pool({&Template("Red")}, 1);
  EXPECT_EQ(pool.Pop(std::string("Green")), nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Pool"), std::string::npos);
  EXPECT_NE(errors[0].find("Green"), std::string::npos);
  EXPECT_EQ(pool.collection.size(), 1u);
}

// A size of 3 means nothing without templates to copy. Exactly one error is expected over the fill
// and the Pop together.
TEST_F(PoolTest, PopWithoutTemplatesOrFreeCopiesReturnsNone) {
  PoolerContainer& pool = Pool({}, 3);
  EXPECT_EQ(pool.Pop(false), nullptr);
  EXPECT_EQ(errors.size(), 1u);
}

// The warning comes once for the template, not once for each of its three copies, and growing
// later does not repeat it. The returned copy rejoins the list, so copies of such a template come
// back like the others.
TEST_F(PoolTest, ATemplateWithoutItsPoolComponentStillPoolsAndWarnsOnce) {
  PoolerContainer& pool = Pool({&Template("Plain", false)}, 3);
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("Plain"), std::string::npos);
  ASSERT_EQ(pool.collection.size(), 3u);
  engine::GameObject* got = pool.Pop(false);
  ASSERT_TRUE(got);
  got->SetActive(false);
  EXPECT_EQ(pool.collection.size(), 3u);
  pool.Pop(false);
  pool.Pop(false);
  pool.Pop(false);
  pool.Pop(false);  // grows
  EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
