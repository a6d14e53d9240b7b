/*
 * Writes small scene and prefab files into a temporary content folder, loads them through the
 * SceneManager and checks the objects that come out or the error text that comes back. The good
 * loads cover references, prefab copies, overrides and defaults; the bad ones cover broken data,
 * prefab cycles, nesting and size limits. The fixture owns one Runtime per test, and the Journal
 * shared with the Recorder components shows what woke and in which order. A load that fails must
 * wake nothing and must leave no half-built objects behind.
 */
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "TempContent.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/SceneManager.h"

using namespace coretest;
using engine::GameObject;

namespace {

// A record is data inside a component's field, not a component; the bad-data test shows that
// naming a record as a component type is an error.
struct Wave {
  RUMBLE_RECORD(Wave)
  int intCount = 1;
};

// A type with ranged fields and a rule of its own, as designers tune them.
class Spawner : public engine::Component {
  RUMBLE_TYPE(Spawner, engine::Component)

 public:
  float fltChance = 50.f;  // percent
  float fltDelay = 1.f;    // seconds
  std::vector<int> arrCounts;
  std::vector<Wave> arrWaves;
  float fltMinGap = 0.f;  // seconds
  float fltMaxGap = 1.f;  // seconds
};

}  // namespace

void Wave::Bind(engine::Binder<Wave>& b) {
  // The two rules of a wave end differently: a count below 0 fails the whole load, while a breach
  // of the check below is only logged and the scene still loads.
  b.Field(BIND(intCount)).Unit(engine::FieldUnit::Count).Min(0);
  b.Check([](const Wave& w, std::vector<std::string>& problems) {
    // A count of 50 still passes; 51 is the first that is reported.
    if (w.intCount > 50) problems.push_back("intCount of one wave is above 50");
  });
}
void Spawner::Bind(engine::Binder<Spawner>& b) {
  using enum engine::FieldUnit;
  // Both ends belong to the range, so 100 passes in silence. A value such as 250 is logged as an
  // error, yet the load succeeds.
  b.Field(BIND(fltChance)).Unit(Percent).Range(0, 100);
  b.Field(BIND(fltDelay)).Unit(Seconds).Min(0);
  b.Field(BIND(arrCounts)).Unit(Count).Min(0);
  b.Field(BIND(arrWaves));
  b.Field(BIND(fltMinGap)).Unit(Seconds).Min(0);
  b.Field(BIND(fltMaxGap)).Unit(Seconds).Min(0);
  b.Check([](const Spawner& s, std::vector<std::string>& problems) {
    // This rule spans two fields, so no range on a single field could express it. Equal gaps pass,
    // and so do the defaults of 0 and 1.
    if (s.fltMinGap > s.fltMaxGap) problems.push_back("fltMinGap is above fltMaxGap");
  });
}

namespace {
// The content folder is declared before the runtime, so it exists before the runtime is given its
// path and outlives it.
struct LoaderTest : ::testing::Test {
  TempContent content;
  std::unique_ptr<engine::Runtime> rt;
  void SetUp() override {
    engine::Log::SetEcho(false);
    rt = std::make_unique<engine::Runtime>(engine::RuntimeOptions{content.dir(), true});
    // Scene files name component types as text, so the types must be registered before a test
    // loads anything.
    RegisterFixtures();
    engine::TypeRegistry::Get().Register<Wave>();
    engine::TypeRegistry::Get().Register<Spawner>();
    // The journal outlives a single test, so entries left from an earlier one would spoil the
    // comparisons.
    Journal().clear();
  }
  void TearDown() override {
    // The runtime ends while echo is still off, so whatever it logs on the way out stays out of
    // the test output.
    rt.reset();
    engine::Log::SetEcho(true);
  }
  // Loads scenes/NAME.json as the only scene of the build list; returns the error, if any.
  std::string Load(const std::string& name) {
    rt->sceneManager().SetBuildList({name});
    return rt->sceneManager().LoadNow(name);
  }
  // The first part of the path picks a root by name, and the rest is looked up below that root.
  // "Player/Model/Hand" finds the root Player and then asks its transform for "Model/Hand". If a
  // root matches but the rest does not, the search goes on with the next root. Objects that are
  // switched off are found too, and nullptr means that nothing matched.
  GameObject* Find(const std::string& path) {
    for (GameObject* root : rt->activeScene().GetRootGameObjects()) {
      const auto slash = path.find('/');
      if (root->name() != path.substr(0, slash)) continue;
      if (slash == std::string::npos) return root;
      if (auto* t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
  }
};
}  // namespace

TEST_F(LoaderTest, BuildsObjectsComponentsFieldsAndReferences) {
  // References come in several spellings: "Model/Hand" starts at the object that holds the
  // component, "/Camera" starts at the top of the scene, and the form with path and component
  // picks one component type on the object. Player refers to Camera, which comes later in the
  // file, so references can be resolved only once the objects exist.
  content.Scene("S", R"({"objects": [
    {"name": "Player", "tag": "Player", "layer": "Player", "position": [1, 2, 3], "rotation": [0, 90, 0],
     "components": [{"type": "Linker", "fields": {
        "goTarget": "Model/Hand", "transTarget": "/Camera", "recorder": {"path": "Model/Hand", "component": "Recorder"},
        "arrTargets": ["/Camera", null], "fltValue": 4}}],
     "children": [{"name": "Model", "children": [{"name": "Hand", "components": [{"type": "Recorder", "fields": {"label": "hand"}}]}]}]},
    {"name": "Camera", "active": false},
    {"name": "Ranks", "components": [{"type": "RankTable", "fields": {
        "arrRanks": [{"strName": "D", "intCombo": 5, "objBadge": "/Player/Model"}],
        "onRank": [{"target": "/Player/Model/Hand", "method": "Take", "arg": 2}],
        "color": "#ff8000", "posOffset": [0, 1, 0]}}]}
  ]})");
  ASSERT_EQ(Load("S"), "");
  GameObject* player = Find("Player");
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->tag(), "Player");
  // The file gives the layer by name; the object holds its number.
  EXPECT_EQ(player->layer(), 8);
  EXPECT_NEAR(player->transform().position().y, 2.f, 1e-5f);
  EXPECT_FALSE(Find("Camera")->activeSelf());
  auto* linker = player->GetComponent<Linker>();
  EXPECT_EQ(linker->goTarget.get(), Find("Player/Model/Hand"));
  EXPECT_EQ(linker->transTarget.get(), &Find("Camera")->transform());
  EXPECT_EQ(linker->recorder->label, "hand");
  // The null entry must keep its place in the list and not be dropped, so the size is still 2.
  ASSERT_EQ(linker->arrTargets.size(), 2u);
  EXPECT_EQ(linker->arrTargets[1].get(), nullptr);
  EXPECT_EQ(linker->fltValue, 4.f);
  auto* table = Find("Ranks")->GetComponent<RankTable>();
  EXPECT_EQ(table->arrRanks.at(0).objBadge.get(), Find("Player/Model"));
  // The green part of #ff8000 is hex 80, which is 128, so the field holds 128/255, about 0.502.
  EXPECT_NEAR(table->color.g, 128 / 255.f, 1e-6f);
  // Loading has already written wake-up entries, so they are cleared to leave only what the event
  // causes.
  Journal().clear();
  table->onRank.Invoke();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"hand:Take2"}));
}

TEST_F(LoaderTest, ObjectsWakeOnlyAfterTheWholeFileIsBuilt) {
  // The recorder's Awake would see its label unset if fields were read after waking.
  content.Scene("S", R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "fields": {"label": "a"}}]}]})");
  ASSERT_EQ(Load("S"), "");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
}

TEST_F(LoaderTest, PrefabInstancesCopyTheTemplateWithOverrides) {
  // Within a prefab a leading slash means the root of that prefab, so "/Body" is found wherever an
  // instance is placed.
  content.Prefab(
      "Enemy",
      R"({"name": "Enemy", "tag": "Enemy", "components": [{"type": "Linker", "fields": {"goTarget": "/Body", "fltValue": 1}}],
    "children": [{"name": "Body", "components": [{"type": "Recorder", "fields": {"label": "body"}}]}]})");
  // An override key is a path, a colon and a component type. ":Linker" has no path and so means
  // the root of the instance, while "Body:Recorder" means the Recorder on its child Body. Children
  // listed on an instance are added to those it copies.
  content.Scene("S", R"({"objects": [
    {"prefab": "Enemy", "name": "Enemy 1", "position": [5, 0, 0]},
    {"prefab": "Enemy", "name": "Enemy 2", "overrides": {":Linker": {"fltValue": 7}, "Body:Recorder": {"label": "boss"}},
     "children": [{"name": "Crown"}]}
  ]})");
  ASSERT_EQ(Load("S"), "");
  GameObject* e1 = Find("Enemy 1");
  GameObject* e2 = Find("Enemy 2");
  ASSERT_TRUE(e1 && e2);
  EXPECT_EQ(e1->tag(), "Enemy");
  // The reference must point to this instance's own Body, not to the template's or to the one of
  // the second enemy.
  EXPECT_EQ(e1->GetComponent<Linker>()->goTarget.get(), Find("Enemy 1/Body"));
  EXPECT_EQ(e1->GetComponent<Linker>()->fltValue, 1.f);
  EXPECT_EQ(e2->GetComponent<Linker>()->fltValue, 7.f);
  EXPECT_EQ(Find("Enemy 2/Body")->GetComponent<Recorder>()->label, "boss");
  EXPECT_NE(Find("Enemy 2/Crown"), nullptr);
  EXPECT_NEAR(e1->transform().position().x, 5.f, 1e-5f);
}

TEST_F(LoaderTest, PrefabReferencesPointAtTheTemplate) {
  content.Prefab("Bullet",
                 R"({"name": "Bullet", "components": [{"type": "Recorder", "fields": {"label": "bullet"}}]})");
  // The same prefab reference fills two kinds of field: goTarget gets the root object of the
  // template, and recorder gets the Recorder on it.
  content.Scene("S", R"({"objects": [{"name": "Gun", "components": [{"type": "Linker", "fields": {
      "goTarget": {"prefab": "Bullet"}, "recorder": {"prefab": "Bullet"}}}]}]})");
  ASSERT_EQ(Load("S"), "");
  auto* linker = Find("Gun")->GetComponent<Linker>();
  ASSERT_TRUE(linker->goTarget);
  EXPECT_FALSE(linker->goTarget->activeInHierarchy());  // templates never run
  // The template carries a Recorder, so an empty journal shows that loading the template did not
  // wake it.
  EXPECT_EQ(Journal(), (std::vector<std::string>{}));
  // The template is inactive in its hierarchy, yet the copy made from it is active and wakes at
  // once, inside Instantiate.
  GameObject& shot = engine::Instantiate(*linker->goTarget);
  EXPECT_TRUE(shot.activeInHierarchy());
  EXPECT_EQ(Journal(), (std::vector<std::string>{"bullet:Awake", "bullet:OnEnable"}));
}

TEST_F(LoaderTest, BadDataFailsWithFileObjectAndField) {
  struct Case {
    const char* what;
    const char* scene;
    std::vector<std::string> mentions;
  };
  // Each scene holds a single mistake, and the error must contain all the listed words: where the
  // mistake is, which field it is in and what was wrong. The order of the words in the message is
  // left open.
  const std::vector<Case> cases = {
      {"unknown type",
       R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
       {"S.json", "/A/B", "Nope"}},
      {"unknown field",
       R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "fields": {"fltNope": 1}}]}]})",
       {"S.json", "/A", "fltNope"}},
      {"wrong value type",
       R"({"objects": [{"name": "A", "components": [{"type": "Linker", "fields": {"fltValue": "fast"}}]}]})",
       {"/A", "fltValue", "number"}},
      {"broken reference",
       R"({"objects": [{"name": "A", "components": [{"type": "Linker", "fields": {"goTarget": "/Ghost"}}]}]})",
       {"/A", "goTarget", "/Ghost"}},
      {"reference without the component",
       R"({"objects": [{"name": "A", "components": [{"type": "Linker", "fields": {"recorder": "/A"}}]}]})",
       {"/A", "recorder", "Recorder"}},
      {"unknown method",
       R"({"objects": [{"name": "A", "components": [{"type": "Recorder"}, {"type": "RankTable", "fields": {"onRank": [{"target": "/A", "method": "Fly"}]}}]}]})",
       {"/A", "onRank", "Fly"}},
      {"wrong argument",
       R"({"objects": [{"name": "A", "components": [{"type": "Recorder"}, {"type": "RankTable", "fields": {"onRank": [{"target": "/A", "method": "Take", "arg": "x"}]}}]}]})",
       {"/A", "onRank", "Take"}},
      {"unknown layer", R"({"objects": [{"name": "A", "layer": "Sky"}]})", {"/A", "layer", "Sky"}},
      {"missing prefab", R"({"objects": [{"prefab": "Ghost"}]})", {"Ghost.json"}},
      {"record used as a component",
       R"({"objects": [{"name": "A", "components": [{"type": "Rank"}]}]})",
       {"/A", "Rank"}},
      {"huge integer",
       R"({"objects": [{"name": "A", "components": [{"type": "RankTable", "fields": {"arrRanks": [{"intCombo": 99999999999999999999}]}}]}]})",
       {"/A", "arrRanks", "whole number"}},
      {"nan-like number",
       R"({"objects": [{"name": "A", "components": [{"type": "Linker", "fields": {"fltValue": 1e999}}]}]})",
       {"S.json", "1e999"}},
      {"malformed json", R"({"objects": [{"name": "A")", {"S.json", "JSON"}},
  };
  for (const Case& c : cases) {
    // Each round writes over the same scene file, so the loader has to read the file afresh at
    // each load.
    content.Scene("S", c.scene);
    Journal().clear();
    const std::string error = Load("S");
    ASSERT_FALSE(error.empty()) << c.what;
    for (const auto& m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << c.what << ": " << error;
    // Some of these scenes put a sound Recorder on the object before the broken component. It
    // would write to the journal if objects woke before the whole file had been accepted.
    EXPECT_TRUE(Journal().empty()) << c.what << ": something of a failed scene woke";
  }
}

TEST_F(LoaderTest, AFailedLoadLeavesTheCurrentSceneRunning) {
  content.Scene("Good", R"({"objects": [{"name": "Keep", "components": [{"type": "Recorder"}]}]})");
  content.Scene("Bad", R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})");
  // Both scenes must be in the build list together, which is why this test sets the list itself
  // and does not use Load.
  rt->sceneManager().SetBuildList({"Good", "Bad"});
  ASSERT_EQ(rt->sceneManager().LoadNow("Good"), "");
  EXPECT_FALSE(rt->sceneManager().LoadNow("Bad").empty());
  EXPECT_EQ(rt->activeScene().name(), "Good");
  EXPECT_NE(Find("Keep"), nullptr);
  // The count of one is Keep alone: X, from the failed scene, must be gone again and Keep must not
  // have been rebuilt beside it.
  EXPECT_EQ(rt->liveObjectCount(), 1u);
}

TEST_F(LoaderTest, DeepNestingIsRefusedWithoutCrashing) {
  std::string deep;
  // Each round opens one object and one children list, and the second loop closes just as many.
  // The text is well-formed JSON, so only its depth can be the reason to refuse it.
  for (int i = 0; i < 200; ++i) deep += R"({"name": "n", "children": [)";
  deep += "{}";
  for (int i = 0; i < 200; ++i) deep += "]}";
  content.Scene("S", R"({"objects": [)" + deep + "]}");
  const std::string error = Load("S");
  EXPECT_NE(error.find("nested"), std::string::npos) << error;
}

TEST_F(LoaderTest, APrefabThatContainsItselfFails) {
  // Building the template of Loop needs the template of Loop, so without a check the loader would
  // call itself without end.
  content.Prefab("Loop", R"({"name": "Loop", "children": [{"prefab": "Loop"}]})");
  content.Scene("S", R"({"objects": [{"prefab": "Loop"}]})");
  EXPECT_NE(Load("S").find("contains itself"), std::string::npos);
}

TEST_F(LoaderTest, PrefabNamesCannotLeaveThePrefabFolder) {
  // The file sits outside the prefab folder. The expected text speaks of the name, so a plain
  // missing-file error would not satisfy the test.
  content.Write("secret.json", R"({"name": "Secret"})");
  content.Scene("S", R"({"objects": [{"prefab": "../secret"}]})");
  EXPECT_NE(Load("S").find("not a name inside"), std::string::npos);
}

TEST_F(LoaderTest, EventsCanSwitchTheirTargetObjectOnAndOff) {
  // Overlay has no components, so SetActive must reach the object itself and not a method bound by
  // one of its components.
  content.Scene("S", R"({"objects": [
    {"name": "Overlay"},
    {"name": "Button", "components": [{"type": "RankTable", "fields": {"onRank": [{"target": "/Overlay", "method": "SetActive", "arg": false}]}}]}
  ]})");
  ASSERT_EQ(Load("S"), "");
  Find("Button")->GetComponent<RankTable>()->onRank.Invoke();
  EXPECT_FALSE(Find("Overlay")->activeSelf());

  content.Scene("S", R"({"objects": [
    {"name": "Overlay"},
    {"name": "Button", "components": [{"type": "RankTable", "fields": {"onRank": [{"target": "/Overlay", "method": "SetActive", "arg": 1}]}}]}
  ]})");
  // The number 1 is not taken for true; the argument has to be a JSON boolean, and anything else
  // fails the load.
  EXPECT_NE(Load("S").find("SetActive"), std::string::npos) << "SetActive takes a boolean";
}

TEST(PrefabCache, ANewRuntimeLoadsItsOwnTemplates) {
  TempContent content;
  content.Prefab("Box", R"({"name": "Box"})");
  engine::Log::SetEcho(false);
  // Runtimes built one after another often stand at the same address.
  for (int i = 0; i < 3; ++i) {
    // Each round frees its runtime before the next one is made. A cache that told runtimes apart
    // by address alone could then hand out a template that was freed with the previous one, which
    // the two checks below would catch.
    auto rt = std::make_unique<engine::Runtime>(engine::RuntimeOptions{content.dir(), true});
    engine::GameObject& box = engine::SceneLoader::Prefab(*rt, "Box");
    EXPECT_TRUE(box.IsAlive());
    EXPECT_EQ(&box.scene(), &rt->templateScene());
  }
  engine::Log::SetEcho(true);
}

TEST_F(LoaderTest, KeyedOverridesReachNestedChildrenByPathAndComponent) {
  // Body carries two Recorders so that a bare type name is not enough to tell them apart.
  content.Prefab("Enemy", R"({"name": "Enemy", "components": [{"type": "Linker", "fields": {"fltValue": 1}}],
    "children": [{"name": "Model", "children": [
      {"name": "Body", "components": [{"type": "Recorder", "fields": {"label": "body"}}, {"type": "Recorder", "fields": {"label": "echo"}}]},
      {"name": "Crown", "active": false}]}]})");
  // A type without an index means the first component of that type, and [1] means the second,
  // counting from 0. A key without a colon addresses the object itself and can set its active
  // state, position or tag. The leading slash is optional: "/Model/Crown" and "Model/Body" both
  // start at the root of the instance.
  content.Scene("S", R"({"objects": [{"prefab": "Enemy", "name": "Boss", "overrides": {
      ":Linker": {"fltValue": 7},
      "Model/Body:Recorder": {"label": "boss"},
      "Model/Body:Recorder[1]": {"label": "boss echo"},
      "/Model/Crown": {"active": true, "position": [0, 2, 0], "tag": "Crown"}}}]})");
  ASSERT_EQ(Load("S"), "");
  EXPECT_EQ(Find("Boss")->GetComponent<Linker>()->fltValue, 7.f);
  EXPECT_EQ(Find("Boss/Model/Body")->GetComponent<Recorder>()->label, "boss");
  GameObject* crown = Find("Boss/Model/Crown");
  EXPECT_TRUE(crown->activeSelf());
  EXPECT_EQ(crown->tag(), "Crown");
  EXPECT_NEAR(crown->transform().localPosition().y, 2.f, 1e-5f);
  EXPECT_EQ(Find("Boss/Model/Body")->components().size(), 2u);
  // GetComponent gave the first Recorder above, so the second is reached by its place in the list.
  // The cast holds because both components of Body are Recorders.
  EXPECT_EQ(static_cast<Recorder&>(*Find("Boss/Model/Body")->components()[1]).label, "boss echo");
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"boss:Awake", "boss:OnEnable", "boss echo:Awake", "boss echo:OnEnable"}))
      << "overrides are in place before waking";
}

TEST_F(LoaderTest, KeyedOverridesNameWhatTheyMiss) {
  content.Prefab("Enemy", R"({"name": "Enemy", "children": [{"name": "Body", "components": [{"type": "Recorder"}]}]})");
  // The message about Recorder[1] counts in people's terms: index 1 asks for a second Recorder
  // where the object has one, so it reads "has 1 Recorder, not 2".
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {R"({"Arm:Recorder": {"label": "x"}})", {"S.json", "/Enemy", "'Arm'"}},
      {R"({"Body:Linker": {"fltValue": 1}})", {"/Enemy", "Body", "Linker"}},
      {R"({"Body:": {"label": "x"}})", {"/Enemy", "no component type"}},
      {R"({"Body:Recorder": {"nope": 1}})", {"/Enemy/Body", "nope"}},
      {R"({"Body": {"components": []}})", {"/Enemy/Body", "components"}},
      {R"({"Body:Recorder[1]": {"label": "x"}})", {"/Enemy", "has 1 Recorder, not 2"}},
      {R"({"Body:Recorder[x]": {"label": "x"}})", {"/Enemy", "Type[1]"}},
      // The list form of overrides is gone: it reads as nothing but an error.
      {R"([{"path": "Body", "type": "Recorder", "fields": {"label": "x"}}])", {"/Enemy", "overrides"}},
  };
  for (const auto& [overrides, mentions] : cases) {
    // The overrides are pasted in as raw JSON, so a case can also give a value of the wrong shape,
    // such as a list.
    content.Scene("S", R"({"objects": [{"prefab": "Enemy", "overrides": )" + overrides + "}]}");
    const std::string error = Load("S");
    ASSERT_FALSE(error.empty()) << overrides;
    for (const auto& m : mentions) EXPECT_NE(error.find(m), std::string::npos) << overrides << ": " << error;
  }
}

TEST_F(LoaderTest, PrefabsNestInPrefabsAndOverridesReachIntoTheNestedCopies) {
  content.Prefab(
      "Enemy",
      R"({"name": "Enemy", "children": [{"name": "Body", "components": [{"type": "Recorder", "fields": {"label": "grunt"}}]}]})");
  // A variant: the whole prefab is an instance of another, with its own overrides.
  content.Prefab("Boss", R"({"prefab": "Enemy", "name": "Boss", "overrides": {"Body:Recorder": {"label": "boss"}}})");
  // The second child gives no name of its own and takes Boss from its prefab file, which is what
  // makes the path "/Boss/Body" of the Linker resolve.
  content.Prefab("Room", R"({"name": "Room", "components": [{"type": "Linker", "fields": {"goTarget": "/Boss/Body"}}],
    "children": [{"prefab": "Enemy", "name": "Enemy 1"}, {"prefab": "Boss"}]})");
  // A key can reach through the outer prefab into a nested copy: "Enemy 1/Body:Recorder" goes from
  // Room 2 into the Enemy placed by the Room file. Room 1 has no overrides and must keep the label
  // grunt.
  content.Scene("S", R"({"objects": [
    {"prefab": "Room", "name": "Room 1"},
    {"prefab": "Room", "name": "Room 2", "position": [0, 0, 20], "overrides": {
       "Enemy 1/Body:Recorder": {"label": "second"}, ":Linker": {"transTarget": "/Room 1"}}}
  ]})");
  ASSERT_EQ(Load("S"), "");
  EXPECT_EQ(Find("Room 1/Enemy 1/Body")->GetComponent<Recorder>()->label, "grunt");
  EXPECT_EQ(Find("Room 1/Boss/Body")->GetComponent<Recorder>()->label, "boss");
  EXPECT_EQ(Find("Room 2/Enemy 1/Body")->GetComponent<Recorder>()->label, "second");
  auto* linker = Find("Room 2")->GetComponent<Linker>();
  EXPECT_EQ(linker->goTarget.get(), Find("Room 2/Boss/Body"))
      << "a reference inside the prefab points into its own copy";
  // Both paths start with a slash but have different roots: goTarget was written in the Room file
  // and starts at the room, while transTarget was written in the scene file and starts at the
  // scene.
  EXPECT_EQ(linker->transTarget.get(), &Find("Room 1")->transform()) << "an override's path is the scene's";
  // The position given to Room 2 moves the nested copies with it; Boss has no position of its own,
  // so its world z is that of the room.
  EXPECT_NEAR(Find("Room 2/Boss")->transform().position().z, 20.f, 1e-5f);
}

namespace {
// The error lines logged while something runs.
struct LoggedErrors {
  std::vector<std::string> lines;
  std::uint64_t id = engine::Log::Subscribe([this](const std::string& m, const std::string&, engine::LogType t) {
    // Other kinds of log lines are dropped, so the tests can demand an exact number of errors.
    if (t == engine::LogType::Error) lines.push_back(m);
  });
  ~LoggedErrors() { engine::Log::Unsubscribe(id); }
};
}  // namespace

TEST_F(LoaderTest, AVariantOfAVariantAddsComponentsAfterThoseItCopies) {
  content.Prefab("Enemy", R"({"name": "Enemy", "components": [{"type": "Recorder", "fields": {"label": "base"}}],
    "children": [{"name": "Body", "components": [{"type": "Linker", "fields": {"fltValue": 1}}]}]})");
  // Each kind is a variant of the base, and an elite a variant of a kind: the roots of both
  // prefabs are instances of another prefab.
  content.Prefab("Brawler", R"({"prefab": "Enemy", "name": "Brawler",
    "overrides": {"Body:Linker": {"fltValue": 2}, "Body": {"children": [{"name": "Sweep"}]}},
    "components": [{"type": "Linker", "fields": {"goTarget": "/Body/Sweep", "fltValue": 5}}]})");
  // The key ":Linker" reaches the component that Brawler added; the root of Enemy has none. An
  // override therefore applies to the finished copy of the varied prefab and not to the base
  // alone.
  content.Prefab("Elite", R"({"prefab": "Brawler", "name": "Elite",
    "overrides": {":Linker": {"fltValue": 9}, "/Body": {"children": [{"name": "Spikes"}]}},
    "components": [{"type": "Recorder", "enabled": false, "fields": {"label": "elite"}}]})");
  content.Scene("S", R"({"objects": [{"prefab": "Elite", "name": "E"}, {"prefab": "Brawler", "name": "B"}]})");
  ASSERT_EQ(Load("S"), "");
  GameObject* elite = Find("E");
  // The size is asserted first because the lines below index the list and cast by position: the
  // Recorder from Enemy, the Linker from Brawler, then the Recorder from Elite.
  ASSERT_EQ(elite->components().size(), 3u);
  EXPECT_EQ(static_cast<Recorder&>(*elite->components()[0]).label, "base");
  auto& linker = static_cast<Linker&>(*elite->components()[1]);
  EXPECT_EQ(linker.fltValue, 9.f);
  EXPECT_EQ(linker.goTarget.get(), Find("E/Body/Sweep")) << "a reference of an added component points into the copy";
  const engine::Transform& body = Find("E/Body")->transform();
  ASSERT_EQ(body.childCount(), 2);
  EXPECT_EQ(body.GetChild(0)->gameObject().name(), "Sweep");
  EXPECT_EQ(body.GetChild(1)->gameObject().name(), "Spikes") << "added children come after those the kind added";
  EXPECT_EQ(static_cast<Recorder&>(*elite->components()[2]).label, "elite");
  EXPECT_FALSE(elite->components()[2]->enabled());
  // Enemy says 1 and Brawler overrides it with 2. Elite does not mention this field, so the value
  // from the middle of the chain comes through.
  EXPECT_EQ(Find("E/Body")->GetComponent<Linker>()->fltValue, 2.f);
  EXPECT_EQ(Find("B")->components().size(), 2u) << "the elite's component stays out of the kind it varies";
  EXPECT_EQ(Find("B")->GetComponent<Linker>()->fltValue, 5.f);
}

TEST_F(LoaderTest, PrefabDefaultsComeBeforeEachInstancesOwnOverrides) {
  content.Prefab("Enemy", R"({"name": "Enemy", "components": [{"type": "Spawner", "fields": {"fltDelay": 1}}],
    "children": [{"name": "Body", "components": [{"type": "Recorder", "fields": {"label": "body"}}]}]})");
  // The room places an Enemy of its own, to be told apart from the Enemy that the scene puts under
  // the room.
  content.Prefab("Room", R"({"name": "Room", "children": [{"prefab": "Enemy", "name": "Inside"}]})");
  // Three layers can set one value, each over the one before: the prefab file, the defaults of the
  // scene and the overrides of the instance. For fltDelay that is 1, then 3, then 9, so A ends
  // with 3 and B with 9. The defaults reach each Enemy that the scene file itself places, even as
  // a child of another instance, but not one that came with a prefab.
  content.Scene("S", R"({"objects": [
    {"prefab": "Enemy", "name": "A"},
    {"prefab": "Enemy", "name": "B", "overrides": {":Spawner": {"fltDelay": 9}}},
    {"prefab": "Room", "name": "R", "children": [{"prefab": "Enemy", "name": "C"}]}],
   "prefabDefaults": {"Enemy": {":Spawner": {"fltDelay": 3, "fltChance": 20}, "Body:Recorder": {"label": "tuned"}}}})");
  ASSERT_EQ(Load("S"), "");
  EXPECT_EQ(Find("A")->GetComponent<Spawner>()->fltDelay, 3.f);
  EXPECT_EQ(Find("A/Body")->GetComponent<Recorder>()->label, "tuned");
  EXPECT_EQ(Find("B")->GetComponent<Spawner>()->fltDelay, 9.f) << "the instance's own value wins";
  EXPECT_EQ(Find("B")->GetComponent<Spawner>()->fltChance, 20.f) << "and the defaults fill the rest";
  EXPECT_EQ(Find("R/C")->GetComponent<Spawner>()->fltDelay, 3.f) << "an instance placed under another one";
  EXPECT_EQ(Find("R/Inside")->GetComponent<Spawner>()->fltDelay, 1.f) << "the room's own file placed this one";
}

TEST_F(LoaderTest, PrefabDefaultsNameWhatIsWrong) {
  content.Prefab("Enemy", R"({"name": "Enemy", "components": [{"type": "Spawner"}]})");
  content.Prefab("Unused", R"({"name": "Unused"})");
  // A default that applies to nothing is an error and is not ignored. Unused is a real prefab
  // file, yet it fails just like the misspelt Gaurd, because the scene has no instance of either.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {R"({"Gaurd": {":Spawner": {"fltDelay": 1}}})", {"S.json", "prefabDefaults", "'Gaurd'", "no instance"}},
      {R"({"Unused": {}})", {"prefabDefaults", "'Unused'", "no instance"}},
      {R"({"Enemy": {":Spawner": {"nope": 1}}})", {"/Enemy", "nope"}},
      {R"({"Enemy": {":Linker": {"fltValue": 1}}})", {"/Enemy", "Linker"}},
      {R"({"Enemy": [1]})", {"prefabDefaults", "overrides"}},
      {R"([])", {"prefabDefaults"}},
  };
  for (const auto& [defaults, mentions] : cases) {
    content.Scene("S", R"({"objects": [{"prefab": "Enemy"}], "prefabDefaults": )" + defaults + "}");
    const std::string error = Load("S");
    ASSERT_FALSE(error.empty()) << defaults;
    for (const auto& m : mentions) EXPECT_NE(error.find(m), std::string::npos) << defaults << ": " << error;
  }
  // The collector is made after the failing rounds, so it counts only what the last load logs.
  LoggedErrors logged;
  content.Scene("S",
                R"({"objects": [{"prefab": "Enemy"}], "prefabDefaults": {"Enemy": {":Spawner": {"fltChance": 250}}}})");
  EXPECT_EQ(Load("S"), "");
  ASSERT_EQ(logged.lines.size(), 1u) << "a default is held to its field's range like any value";
  EXPECT_NE(logged.lines[0].find("fltChance"), std::string::npos) << logged.lines[0];
}

TEST_F(LoaderTest, APrefabCycleNamesEveryFileOfTheChain) {
  content.Prefab("Room", R"({"name": "Room", "children": [{"prefab": "Enemy"}]})");
  content.Prefab("Enemy", R"({"name": "Enemy", "children": [{"prefab": "Minion"}]})");
  // Minion closes the cycle with its own root, as a variant of Room, and not through a child, so
  // both ways of containing a prefab have to be followed.
  content.Prefab("Minion", R"({"prefab": "Room"})");
  content.Scene("S", R"({"objects": [{"prefab": "Room"}]})");
  const std::string error = Load("S");
  // Each search finds the first mention of a file, so comparing the positions gives the order in
  // which the files appear in the message.
  const std::size_t room = error.find("Room.json"), enemy = error.find("Enemy.json"),
                    minion = error.find("Minion.json");
  ASSERT_TRUE(room != std::string::npos && enemy != std::string::npos && minion != std::string::npos) << error;
  EXPECT_TRUE(room < enemy && enemy < minion) << "in the order they contain each other: " << error;
  // Searching on from the place of Minion.json skips the first mention of Room.json, so a hit
  // means that the message names it a second time.
  EXPECT_NE(error.find("Room.json", minion), std::string::npos) << "the chain closes on the first file: " << error;
  // Three templates were begun before the cycle was found, and each of them must have been removed
  // from the template scene.
  EXPECT_EQ(rt->templateScene().GetRootGameObjects().size(), 0u) << "no half-built template stays";
}

TEST_F(LoaderTest, PrefabsNestedTooDeepAreRefused) {
  // The chain runs from P0 to a leaf, which makes three prefabs more than the limit. It ends and
  // has no cycle, so only its depth can cause the refusal.
  const int depth = static_cast<int>(engine::SceneLoader::kMaxPrefabNesting) + 2;
  for (int i = 0; i < depth; ++i)
    content.Prefab("P" + std::to_string(i),
                   R"({"name": "P", "children": [{"prefab": "P)" + std::to_string(i + 1) + R"("}]})");
  content.Prefab("P" + std::to_string(depth), R"({"name": "Leaf"})");
  content.Scene("S", R"({"objects": [{"prefab": "P0"}]})");
  const std::string error = Load("S");
  EXPECT_NE(error.find("nested more than"), std::string::npos) << error;
  EXPECT_NE(error.find("P0.json"), std::string::npos) << error;
}

TEST_F(LoaderTest, DoubtfulValuesAreLoggedNamingFileObjectFieldValueAndRange) {
  struct Case {
    const char* fields;
    std::vector<std::string> mentions;
  };
  // These values are logged but do not fail the load. The range in the message follows the
  // binding: Range gives "0 to 100", while a field with only a minimum gives "at least 0". A
  // broken rule of a record is reported under the field that holds the record.
  const std::vector<Case> cases = {
      {R"({"fltChance": 250})",
       {"S.json: object '/Room/Gate', field 'fltChance': 250 is outside its range 0 to 100 percent"}},
      {R"({"fltDelay": -3})", {"field 'fltDelay': -3 is outside its range at least 0 seconds"}},
      {R"({"fltMinGap": 3, "fltMaxGap": 2})", {"object '/Room/Gate': Spawner: fltMinGap is above fltMaxGap"}},
      {R"({"arrWaves": [{"intCount": 5}, {"intCount": 80}]})",
       {"field 'arrWaves': Wave: intCount of one wave is above 50"}},
  };
  for (const Case& c : cases) {
    content.Scene("S", R"({"objects": [{"name": "Room", "children": [{"name": "Gate", "components": [
        {"type": "Recorder"}, {"type": "Spawner", "fields": )" +
                           std::string(c.fields) + "}]}]}]}");
    LoggedErrors logged;
    ASSERT_EQ(Load("S"), "") << c.fields << ": the game lives with it";
    // Exactly one line is allowed, so the same value must not be reported twice on its way through
    // the loader.
    ASSERT_EQ(logged.lines.size(), 1u) << c.fields;
    for (const auto& m : c.mentions)
      EXPECT_NE(logged.lines[0].find(m), std::string::npos) << c.fields << ": " << logged.lines[0];
  }
  content.Scene(
      "S",
      R"({"objects": [{"name": "Gate", "components": [{"type": "Spawner", "fields": {"fltChance": 100, "fltDelay": 0, "arrCounts": [0]}}]}]})");
  // The collectors of the loop are gone by now, and this one sees only the load of the scene with
  // the border values.
  LoggedErrors logged;
  EXPECT_EQ(Load("S"), "");
  // The message reads the first line only when the check fails, and then there is one to read.
  EXPECT_TRUE(logged.lines.empty()) << "the ends of a range are in it: " << logged.lines.front();
}

TEST_F(LoaderTest, ACountOutsideItsRangeFailsTheLoad) {
  // Counts are stricter than the percent and seconds fields above: one bad count refuses the
  // scene. In a list the message names the element at fault, so [2, -1] reports -1. For a record
  // it gives both the outer field and the field within the record.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {R"({"arrCounts": [2, -1]})",
       {"S.json: object '/Gate', field 'arrCounts': -1 is outside its range at least 0 count"}},
      {R"({"arrWaves": [{"intCount": -2}]})",
       {"field 'arrWaves': Wave 'intCount': -2 is outside its range at least 0 count"}},
  };
  for (const auto& [fields, mentions] : cases) {
    content.Scene(
        "S", R"({"objects": [{"name": "Gate", "components": [{"type": "Recorder"}, {"type": "Spawner", "fields": )" +
                 fields + "}]}]}");
    Journal().clear();
    const std::string error = Load("S");
    for (const auto& m : mentions) EXPECT_NE(error.find(m), std::string::npos) << fields << ": " << error;
    // Each scene has a Recorder ahead of the Spawner, so an object that woke despite the bad count
    // would show in the journal.
    EXPECT_TRUE(Journal().empty()) << fields << ": something of a failed scene woke";
  }
}

TEST_F(LoaderTest, EveryFailingCountOfAFileIsNamedOnceOnItsOwnLine) {
  // The first version of the prefab has a bad count itself, so the two loads show the difference
  // between a fault in a prefab and faults in the scene.
  content.Prefab("Gate", R"({"name": "Gate", "components": [{"type": "Spawner", "fields": {"arrCounts": [-1]}}]})");
  content.Scene("S", R"({"objects": [
    {"name": "A", "components": [{"type": "Spawner", "fields": {"arrCounts": [-5], "arrWaves": [{"intCount": -2}]}}]},
    {"prefab": "Gate", "name": "B", "overrides": {":Spawner": {"arrCounts": [-7]}}}]})");
  // Splits the text at each line break and keeps empty lines. "a\nb" gives two entries, and a text
  // that ended with a break would give an extra empty one, so the exact counts below also rule out
  // a trailing break.
  const auto lines = [](const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at <= text.size();) {
      // The last line has no break after it; find then returns npos, which min turns into the end
      // of the text. The next start lies past the end and stops the loop.
      const std::size_t end = std::min(text.find('\n', at), text.size());
      out.push_back(text.substr(at, end - at));
      at = end + 1;
    }
    return out;
  };
  const auto first = lines(Load("S"));
  ASSERT_EQ(first.size(), 1u) << "the prefab's own problem stops the scene before its overrides are read";
  EXPECT_NE(first[0].find("Gate.json"), std::string::npos) << first[0];

  // The prefab is now sound, while the scene file stays as it was. The loader must read the prefab
  // again and not hold on to the failed attempt.
  content.Prefab("Gate", R"({"name": "Gate", "components": [{"type": "Spawner"}]})");
  const auto second = lines(Load("S"));
  // The loader does not stop at the first bad count of the scene: two come from A and one from the
  // overrides of B, listed in the order of the file.
  ASSERT_EQ(second.size(), 3u);
  EXPECT_NE(second[0].find("object '/A', field 'arrCounts': -5"), std::string::npos) << second[0];
  EXPECT_NE(second[1].find("object '/A', field 'arrWaves': Wave 'intCount': -2"), std::string::npos) << second[1];
  EXPECT_NE(second[2].find("object '/B', field 'arrCounts': -7"), std::string::npos) << second[2];
}

TEST_F(LoaderTest, ContentThatWouldCostTooMuchIsRefusedByName) {
  // Over the size limit: refused before it is parsed.
  std::string big = R"({"objects": [)";
  // Blanks between tokens are valid JSON, so the text would parse if it were let through; its
  // length alone puts it over the limit.
  big.append(engine::SceneLoader::kMaxFileBytes, ' ');
  big += "]}";
  content.Scene("Huge", big);
  std::string error = Load("Huge");
  EXPECT_NE(error.find("Huge.json"), std::string::npos) << error;
  EXPECT_NE(error.find("more than"), std::string::npos) << error;

  // Over the object limit, counted with the copies of prefabs.
  std::string crowd;
  for (int i = 0; i < 200; ++i) crowd += std::string(i ? "," : "") + R"({"name": "M"})";
  // One instance of this prefab costs 201 objects: its root and 200 children.
  content.Prefab("Crowd", R"({"name": "Crowd", "children": [)" + crowd + "]}");
  std::string instances;
  // The division rounds down, and the extra copy lifts the total just over the limit. With a limit
  // of 1000 it would be 1000 / 201 + 1 = 5 copies, which makes 1005 objects.
  const auto copies = engine::SceneLoader::kMaxObjectsPerFile / 201 + 1;
  for (std::size_t i = 0; i < copies; ++i) instances += std::string(i ? "," : "") + R"({"prefab": "Crowd"})";
  content.Scene("Mob", R"({"objects": [)" + instances + "]}");
  error = Load("Mob");
  EXPECT_NE(error.find("Mob.json"), std::string::npos) << error;
  EXPECT_NE(error.find("more than " + std::to_string(engine::SceneLoader::kMaxObjectsPerFile) + " objects"),
            std::string::npos)
      << error;
  // Instances that had been built before the limit was reached must be gone. The template may
  // stay, since it is complete and within the limits by itself.
  EXPECT_EQ(rt->liveObjectCount(), 201u) << "only the template stays of the refused scene";

  // The same scene name now holds a single instance, so the earlier refusal must not stick to the
  // name or to the prefab.
  content.Scene("Mob", R"({"objects": [{"prefab": "Crowd"}]})");
  EXPECT_EQ(Load("Mob"), "") << "a scene within the limits loads";
}
