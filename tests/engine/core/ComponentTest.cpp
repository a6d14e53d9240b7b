/*
 * Pins down the life of components and game objects: which hooks run, in what order, and when a
 * handle starts to read as null. Most tests build a small tree, step it with Frame and compare the
 * journal that Recorder components write to, or a counter or a Ref. Adding a component to an
 * active object wakes it at once, while Start and the first update wait for a frame. Destroy also
 * waits, so tests step a frame before they expect a Ref to be empty. The journal is shared, so
 * tests that care only about later hooks clear it after building their objects.
 */
#include <gtest/gtest.h>

#include "Fixtures.h"

using namespace coretest;
using engine::GameObject;

namespace {
const std::vector<std::string>& J() { return Journal(); }
}  // namespace

TEST(Component, HooksRunInLifecycleOrder) {
  CoreTest t;
  auto& go = GameObject::Create("a");
  auto& r = go.AddComponent<Recorder>();
  // Both hooks have run by the time AddComponent returns; Start is still missing because no frame
  // has passed.
  EXPECT_EQ(J(), (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
  EXPECT_EQ(r.updates, 0);
  t.Frame();
  EXPECT_EQ(J().back(), "r:Start");
  EXPECT_EQ(r.updates, 1);
  // Switching the object off first logs OnDisable here, so the later destruction must add
  // OnDestroy alone and not a second OnDisable.
  go.SetActive(false);
  engine::Destroy(go);
  t.Frame();
  EXPECT_EQ(J(), (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:OnDisable", "r:OnDestroy"}));
}

TEST(Component, InactiveObjectWakesOnlyWhenActivated) {
  CoreTest t;
  auto& go = GameObject::Create("a");
  // The object is switched off before the component is added, which is what holds back Awake and
  // OnEnable. Three frames change nothing, and activation then runs both hooks without waiting for
  // a frame.
  go.SetActive(false);
  auto& r = go.AddComponent<Recorder>();
  t.Frame(3);
  EXPECT_TRUE(J().empty());
  EXPECT_EQ(r.updates, 0);
  go.SetActive(true);
  EXPECT_EQ(J(), (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
  t.Frame();
  EXPECT_EQ(J().back(), "r:Start");
  EXPECT_EQ(r.updates, 1);
}

TEST(Component, StartRunsOnceAcrossReenabling) {
  CoreTest t;
  auto& go = GameObject::Create("a");
  go.AddComponent<Recorder>();
  t.Frame();
  go.SetActive(false);
  go.SetActive(true);
  t.Frame();
  EXPECT_EQ(std::count(J().begin(), J().end(), "r:Start"), 1);
  // One OnEnable comes from AddComponent and one from switching back on, while Awake and Start
  // stay at one each.
  EXPECT_EQ(std::count(J().begin(), J().end(), "r:OnEnable"), 2);
  EXPECT_EQ(std::count(J().begin(), J().end(), "r:Awake"), 1);
}

TEST(Component, DisabledComponentDoesNotStartOrUpdate) {
  CoreTest t;
  auto& go = GameObject::Create("a");
  auto& r = go.AddComponent<Recorder>();
  // Awake and OnEnable have already run here, but Start is still pending. It stays pending through
  // the two frames and is not lost: the first frame after enabling updates the component once.
  r.SetEnabled(false);
  t.Frame(2);
  EXPECT_EQ(r.updates, 0);
  EXPECT_EQ(std::count(J().begin(), J().end(), "r:Start"), 0);
  r.SetEnabled(true);
  t.Frame();
  EXPECT_EQ(r.updates, 1);
}

TEST(Component, DestroyedObjectNeverWokeGetsNoOnDestroy) {
  CoreTest t;
  auto& go = GameObject::Create("a");
  // With the object off from the outset, Awake never runs, and a component that never woke gets no
  // OnDestroy either. The journal therefore stays empty through the whole destruction.
  go.SetActive(false);
  go.AddComponent<Recorder>();
  engine::Destroy(go);
  t.Frame();
  EXPECT_TRUE(J().empty());
}

TEST(GameObject, SetActiveCascadesToChildren) {
  CoreTest t;
  auto& parent = GameObject::Create("p");
  auto& child = GameObject::Create("c", &parent.transform());
  auto& grandchild = GameObject::Create("g", &child.transform());
  parent.AddComponent<Recorder>().label = "p";
  auto& rc = child.AddComponent<Recorder>();
  rc.label = "c";
  grandchild.AddComponent<Recorder>().label = "g";
  // Drops the wake-up lines, which were written before the labels were set, so that only the hooks
  // of the cascade are compared.
  Journal().clear();

  parent.SetActive(false);
  EXPECT_FALSE(grandchild.activeInHierarchy());
  // Only the parent's own flag changed. The grandchild keeps its own flag set and is inactive
  // through its ancestor, and the hooks run from parent to child.
  EXPECT_TRUE(grandchild.activeSelf());
  EXPECT_EQ(J(), (std::vector<std::string>{"p:OnDisable", "c:OnDisable", "g:OnDisable"}));

  // A child switched off by itself stays off when the parent returns.
  child.SetActive(false);
  Journal().clear();
  parent.SetActive(true);
  // The grandchild's own flag is still set, but the child between it and the parent is off, so
  // neither of them gets OnEnable.
  EXPECT_EQ(J(), (std::vector<std::string>{"p:OnEnable"}));
  EXPECT_FALSE(grandchild.activeInHierarchy());
}

TEST(GameObject, ComponentLookupsFindSelfFirstThenRelatives) {
  CoreTest t;
  auto& root = GameObject::Create("root");
  auto& mid = GameObject::Create("mid", &root.transform());
  auto& leaf = GameObject::Create("leaf", &mid.transform());
  auto& rootRec = root.AddComponent<Recorder>();
  auto& leafRec = leaf.AddComponent<Recorder>();
  // Both leaf and root have a Recorder, so the nearest match must win: the object itself before
  // any relative. mid has none, so it finds root upwards and leaf downwards.
  EXPECT_EQ(leaf.GetComponentInParent<Recorder>(), &leafRec);
  EXPECT_EQ(mid.GetComponentInParent<Recorder>(), &rootRec);
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &rootRec);
  EXPECT_EQ(mid.GetComponentInChildren<Recorder>(), &leafRec);
  EXPECT_EQ(root.GetComponentsInChildren<Recorder>().size(), 2u);
  EXPECT_EQ(mid.GetComponent<Recorder>(), nullptr);

  leaf.SetActive(false);
  // Inactive objects are left out of a child search unless the flag asks for them.
  EXPECT_EQ(mid.GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(mid.GetComponentInChildren<Recorder>(true), &leafRec);

  // Into a kept buffer: appended after what it holds, in the same order, the same inactive rule,
  // and without touching its storage while it has room.
  std::vector<Recorder*> found;
  // The buffer ends with four entries: the null marker, one from the first search and two from the
  // second. Room for eight means no growth is needed, so a changed data pointer would show that
  // the search replaced the storage.
  found.reserve(8);
  found.push_back(nullptr);
  const Recorder* const* storage = found.data();
  root.GetComponentsInChildren(found);
  EXPECT_EQ(found, (std::vector<Recorder*>{nullptr, &rootRec}));
  root.GetComponentsInChildren(found, true);
  EXPECT_EQ(found, (std::vector<Recorder*>{nullptr, &rootRec, &rootRec, &leafRec}));
  EXPECT_EQ(found.data(), storage);
  EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true), (std::vector<Recorder*>{&rootRec, &leafRec}));
}

TEST(GameObject, SendMessageCallsRegisteredMethodsByName) {
  CoreTest t;
  auto& go = GameObject::Create("a");
  go.AddComponent<Recorder>().label = "x";
  go.AddComponent<Recorder>().label = "y";
  Journal().clear();
  // The message goes to every component on the object that has the method, in the order they were
  // added, and the result tells whether one was found.
  EXPECT_TRUE(go.SendMessage("Take", 7));
  EXPECT_EQ(J(), (std::vector<std::string>{"x:Take7", "y:Take7"}));
  EXPECT_FALSE(go.SendMessage("NoSuchMethod"));
}

TEST(GameObject, ObjectsCreatedDuringUpdateStartNextFrame) {
  CoreTest t;
  struct Spawner : engine::Component {
    int spawned = 0;
    void Update() override {
      // The post-increment lets only the first update spawn; otherwise the second frame would add
      // another object and more journal lines.
      if (spawned++ == 0) GameObject::Create("late").AddComponent<Recorder>().label = "late";
    }
  };
  GameObject::Create("s").AddComponent<Spawner>();
  t.Frame();
  // The label is set after AddComponent returns, so the wake-up lines carry the default label.
  EXPECT_EQ(J(), (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
  t.Frame();
  EXPECT_EQ(J().back(), "late:Start");
}

TEST(GameObject, DestroyWaitsForTheEndOfTheFrame) {
  CoreTest t;
  auto& go = GameObject::Create("a");
  engine::Ref<GameObject> ref(&go);
  struct Killer : engine::Component {
    engine::Ref<GameObject> victim;
    bool sawAliveAfterDestroy = false;
    void Update() override {
      if (!victim) return;
      engine::Destroy(*victim);
      // Destroy only queues the object, so within the same update the handle still reads as alive.
      // It turns empty once the frame is over.
      sawAliveAfterDestroy = static_cast<bool>(victim);
    }
  };
  auto& k = GameObject::Create("k").AddComponent<Killer>();
  k.victim = &go;
  t.Frame();
  EXPECT_TRUE(k.sawAliveAfterDestroy);
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.get(), nullptr);
}

namespace {
// Looks, from its own OnDestroy, at handles to another object, its transform and one component.
struct Witness : engine::Component {
  engine::Ref<GameObject> object;
  engine::Ref<engine::Transform> transform;
  engine::Ref<engine::Component> component;
  // OnDestroy writes through this pointer without a null test, so Watch must be called first and
  // the vector must outlive the witness.
  std::vector<bool>* seen = nullptr;  // object, transform, component, read while this one goes
  void Watch(engine::Component& c, std::vector<bool>& out) {
    seen = &out;
    object = &c.gameObject();
    transform = &c.transform();
    component = &c;
  }
  void OnDestroy() override {
    *seen = {static_cast<bool>(object), static_cast<bool>(transform), static_cast<bool>(component)};
    // Reaching through a handle that reads as alive must be safe.
    if (object) seen->push_back(object->activeSelf());
  }
};
}  // namespace

TEST(GameObject, AnObjectDestroyedEarlierInTheEndOfFramePassReadsAsGoneAtOnce) {
  // Destruction runs in queue order: by the time the second object's OnDestroy runs, every
  // handle to the first one, its transform and its components must already read as null.
  struct Case {
    const char* name;
    bool destroyComponentOnly;  // the first victim loses one component, its object stays
    std::vector<bool> expected;
  };
  const Case cases[] = {
      {"whole object", false, {false, false, false}},
      {"one component", true, {true, true, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CoreTest t;
    auto& first = GameObject::Create("first");
    auto& victim = first.AddComponent<Recorder>();
    auto& witness = GameObject::Create("second").AddComponent<Witness>();
    std::vector<bool> seen;
    witness.Watch(victim, seen);
    t.Frame();
    if (c.destroyComponentOnly)
      engine::Destroy(victim);
    else
      engine::Destroy(first);
    // Queued after the victim, so the witness's OnDestroy runs second and sees the result of the
    // first destruction.
    engine::Destroy(witness.gameObject());
    t.Frame();
    EXPECT_EQ(seen, c.expected);
  }
}

TEST(GameObject, AChildDestroyedWithItsParentReadsAsGoneInTheParentsOnDestroy) {
  CoreTest t;
  auto& parent = GameObject::Create("p");
  auto& witness = parent.AddComponent<Witness>();
  auto& child = GameObject::Create("c", &parent.transform());
  std::vector<bool> seen;
  witness.Watch(child.AddComponent<Recorder>(), seen);
  t.Frame();
  // Only the parent is queued, yet its OnDestroy must already find the handles to the child empty.
  engine::Destroy(parent);
  t.Frame();
  EXPECT_EQ(seen, (std::vector<bool>{false, false, false}));
}

TEST(GameObject, DestroyingAParentDestroysTheSubtree) {
  CoreTest t;
  auto& parent = GameObject::Create("p");
  auto& child = GameObject::Create("c", &parent.transform());
  engine::Ref<GameObject> childRef(&child);
  engine::Ref<Recorder> rec(&child.AddComponent<Recorder>());
  engine::Destroy(parent);
  t.Frame();
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(rec);
  EXPECT_EQ(std::count(J().begin(), J().end(), "r:OnDestroy"), 1);
}

TEST(GameObject, DestroyingAComponentKeepsTheObject) {
  CoreTest t;
  auto& go = GameObject::Create("a");
  auto& r = go.AddComponent<Recorder>();
  engine::Ref<Recorder> ref(&r);
  engine::Destroy(r);
  t.Frame();
  EXPECT_FALSE(ref);
  EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
  EXPECT_TRUE(go.activeInHierarchy());
}

TEST(GameObject, DelayedDestroyCountsGameSeconds) {
  CoreTest t;
  engine::Ref<GameObject> ref(&GameObject::Create("a"));
  // A frame lasts 0.1 s here: after three frames 0.3 s is short of 0.35 s, and the fourth reaches
  // 0.4 s.
  engine::Destroy(*ref, 0.35f);
  t.Frame(3);  // 0.3 s
  EXPECT_TRUE(ref);
  t.Frame();
  EXPECT_FALSE(ref);
}

TEST(GameObject, DontDestroyOnLoadKeepsTheRootAcrossSceneUnload) {
  CoreTest t;
  auto& kept = GameObject::Create("kept");
  auto& child = GameObject::Create("child", &kept.transform());
  auto& gone = GameObject::Create("gone");
  engine::Ref<GameObject> keptRef(&kept), childRef(&child), goneRef(&gone);
  engine::DontDestroyOnLoad(child);  // takes the root along
  t.rt.UnloadScene(t.rt.activeScene());
  t.Frame();
  EXPECT_TRUE(keptRef);
  EXPECT_TRUE(childRef);
  EXPECT_FALSE(goneRef);
}

TEST(GameObject, FindByNameAndTagSkipsInactiveObjects) {
  CoreTest t;
  auto& a = GameObject::Create("Hero");
  a.SetTag("Player");
  auto& b = GameObject::Create("Hidden");
  b.SetTag("Player");
  b.SetActive(false);
  EXPECT_EQ(engine::FindWithTag("Player"), &a);
  // Two objects carry the tag, but the hidden one is inactive and is not counted.
  EXPECT_EQ(engine::FindGameObjectsWithTag("Player").size(), 1u);
  EXPECT_EQ(engine::FindObjectByName("Hidden"), nullptr);
  EXPECT_EQ(engine::FindObjectByName("Hero"), &a);
}
