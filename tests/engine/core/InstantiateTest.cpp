/*
 * Templates are built in a live runtime, copied with Instantiate, and the copy is compared with
 * its source. The main question is where references lead: those into the copied tree must point at
 * the copy's own objects, those leading out must stay as they were. Later tests cover waking,
 * parenting, records and events, and how Ref and Event behave when a target dies or an event is
 * moved. MakeTree supplies the usual template and needs a CoreTest made before it.
 */
#include <gtest/gtest.h>

#include "Fixtures.h"

using namespace coretest;
using engine::GameObject;

namespace {
// A template: root with a Linker pointing inside (child, its transform, its recorder) and outside.
struct Tree {
  // Plain pointers that own nothing: they are good while the runtime lives and the object has not
  // been destroyed.
  GameObject* root;
  GameObject* child;
  GameObject* outside;
  Linker* linker;
};
Tree MakeTree() {
  Tree t;
  t.outside = &GameObject::Create("outside");
  t.root = &GameObject::Create("enemy");
  t.child = &GameObject::Create("hand", &t.root->transform());
  t.child->transform().SetLocalPosition({1, 2, 3});
  t.child->SetTag("Damage");
  t.child->SetLayer(11);
  auto& rec = t.child->AddComponent<Recorder>();
  rec.label = "hand";
  t.linker = &t.root->AddComponent<Linker>();
  // Three kinds of reference lead to the same child, as object, transform and component, so
  // remapping is tried for each of them.
  t.linker->goTarget = t.child;
  t.linker->transTarget = &t.child->transform();
  t.linker->recorder = &rec;
  t.linker->arrTargets = {t.child, t.outside};
  t.linker->fltValue = 9.f;
  // Differs from the default 0, so a copy that wrongly carried it over would show.
  t.linker->intHidden = 42;
  return t;
}
}  // namespace

TEST(Instantiate, CopiesTheTreeWithFieldsAndRemapsInnerReferences) {
  CoreTest t;
  Tree tree = MakeTree();
  GameObject& copy = engine::Instantiate(*tree.root);
  EXPECT_EQ(copy.name(), "enemy(Clone)");
  ASSERT_EQ(copy.transform().childCount(), 1);
  GameObject& hand = copy.transform().GetChild(0)->gameObject();
  // The root alone gains the "(Clone)" suffix; children keep their names.
  EXPECT_EQ(hand.name(), "hand");
  EXPECT_EQ(hand.tag(), "Damage");
  EXPECT_EQ(hand.layer(), 11);
  EXPECT_EQ(hand.transform().localPosition(), engine::Vec3(1, 2, 3));

  auto* linker = copy.GetComponent<Linker>();
  ASSERT_NE(linker, nullptr);
  EXPECT_EQ(linker->goTarget.get(), &hand);
  EXPECT_EQ(linker->transTarget.get(), &hand.transform());
  EXPECT_EQ(linker->recorder.get(), hand.GetComponent<Recorder>());
  // Read through the remapped reference, so this also shows that the copied recorder received its
  // own field values.
  EXPECT_EQ(linker->recorder->label, "hand");
  ASSERT_EQ(linker->arrTargets.size(), 2u);
  EXPECT_EQ(linker->arrTargets[0].get(), &hand);
  EXPECT_EQ(linker->arrTargets[1].get(), tree.outside);  // outside the copied tree: unchanged
  EXPECT_EQ(linker->fltValue, 9.f);
  EXPECT_EQ(linker->intHidden, 0);  // not a registered field
}

TEST(Instantiate, TheCopyIsIndependentOfTheOriginal) {
  CoreTest t;
  Tree tree = MakeTree();
  GameObject& copy = engine::Instantiate(*tree.root);
  copy.GetComponent<Linker>()->fltValue = 1.f;
  copy.transform().GetChild(0)->SetLocalPosition({0, 0, 0});
  EXPECT_EQ(tree.linker->fltValue, 9.f);
  EXPECT_EQ(tree.child->transform().localPosition(), engine::Vec3(1, 2, 3));
  // With the original gone, a reference still leading into the old tree would read null, so the
  // last check would fail.
  engine::Destroy(*tree.root);
  t.Frame();
  EXPECT_TRUE(copy.IsAlive());
  EXPECT_EQ(copy.GetComponent<Linker>()->goTarget.get(), &copy.transform().GetChild(0)->gameObject());
}

TEST(Instantiate, WakesTheCopyAndKeepsActiveFlags) {
  CoreTest t;
  Tree tree = MakeTree();
  tree.child->SetActive(false);
  // Drops what the template noted while it was built, leaving what the copy does.
  Journal().clear();
  GameObject& copy = engine::Instantiate(*tree.root);
  EXPECT_TRUE(Journal().empty());  // the recorder sits on the inactive child
  EXPECT_FALSE(copy.transform().GetChild(0)->gameObject().activeSelf());
  copy.transform().GetChild(0)->gameObject().SetActive(true);
  // Awake waits for the first activation. The label is already "hand" by then, so fields are
  // filled in before the copy wakes.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"hand:Awake", "hand:OnEnable"}));
}

TEST(Instantiate, UnderAParentKeepsLocalPoseAndJoinsItsScene) {
  CoreTest t;
  Tree tree = MakeTree();
  auto& holder = GameObject::Create("holder");
  holder.transform().SetPosition({10, 0, 0});
  tree.root->transform().SetLocalPosition({1, 0, 0});
  GameObject& copy = engine::Instantiate(*tree.root, &holder.transform());
  EXPECT_EQ(copy.transform().parent(), &holder.transform());
  // The local x of 1 is kept under a parent at x 10, giving 11 in the world. Keeping the world
  // position instead would give 1.
  EXPECT_NEAR(copy.transform().position().x, 11.f, 1e-5f);
}

TEST(Instantiate, FromAComponentReturnsTheCopiedComponent) {
  CoreTest t;
  Tree tree = MakeTree();
  // Passing a component copies its whole object, as the name below shows, and returns the matching
  // component of the copy.
  Linker& copied = engine::Instantiate(*tree.linker);
  EXPECT_NE(&copied, tree.linker);
  EXPECT_EQ(copied.fltValue, 9.f);
  EXPECT_EQ(copied.gameObject().name(), "enemy(Clone)");
}

TEST(Instantiate, RecordsAndEventsAreCopiedAndRemapped) {
  CoreTest t;
  auto& root = GameObject::Create("panel");
  auto& badge = GameObject::Create("badge", &root.transform());
  badge.AddComponent<Recorder>().label = "badge";
  auto& table = root.AddComponent<RankTable>();
  // One record refers to a child inside the tree and the other to nothing, so references nested in
  // a list of records are covered too.
  table.arrRanks = {Rank{"D", 5, &badge}, Rank{"C", 10, nullptr}};
  table.onRank.AddCall({&badge, "", "Take", 3});
  int listenerCalls = 0;
  table.onRank.AddListener([&] { ++listenerCalls; });

  GameObject& copy = engine::Instantiate(root);
  auto* copied = copy.GetComponent<RankTable>();
  GameObject& copiedBadge = copy.transform().GetChild(0)->gameObject();
  ASSERT_EQ(copied->arrRanks.size(), 2u);
  EXPECT_EQ(copied->arrRanks[0].objBadge.get(), &copiedBadge);
  EXPECT_EQ(copied->arrRanks[1].intCombo, 10);
  // The copied recorder noted its own waking during Instantiate; clearing leaves the event's call
  // as the one entry.
  Journal().clear();
  copied->onRank.Invoke();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"badge:Take3"}));
  EXPECT_EQ(copiedBadge.GetComponent<Recorder>()->label, "badge");
  EXPECT_EQ(listenerCalls, 0);  // run-time listeners stay with the original
}

TEST(Ref, ReadsNullOnceTheTargetIsDestroyed) {
  CoreTest t;
  auto& go = GameObject::Create("a");
  auto& r = go.AddComponent<Recorder>();
  engine::Ref<GameObject> goRef(&go);
  engine::Ref<Recorder> recRef(&r);
  engine::Ref<engine::Transform> trRef(&go.transform());
  // A reference to a derived component converts to one to its base and, as checked below, also
  // turns null when the target dies.
  engine::Ref<engine::Component> baseRef = recRef;
  EXPECT_EQ(baseRef.get(), &r);
  engine::Destroy(go);
  EXPECT_TRUE(goRef);  // until the end of the frame
  t.Frame();
  EXPECT_FALSE(goRef);
  EXPECT_FALSE(recRef);
  EXPECT_FALSE(trRef);
  EXPECT_FALSE(baseRef);
  EXPECT_TRUE(goRef == nullptr);
}

TEST(Event, MovingKeepsListenersWhileCopyingDropsThem) {
  std::vector<engine::Event> events(1);
  int heard = 0;
  events[0].AddListener([&] { ++heard; });
  // A vector moves its elements on growth if their move constructor cannot throw; otherwise it
  // copies them when it can. A copied event loses its listeners, so heard would stay 0 if Event's
  // move lost its noexcept.
  events.resize(64);  // reallocation moves the first event
  events[0].Invoke();
  EXPECT_EQ(heard, 1);
  engine::Event copy = events[0];
  copy.Invoke();
  EXPECT_EQ(heard, 1);
}
