#include <gtest/gtest.h>

#include "Fixtures.h"
#include "TempContent.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/SceneManager.h"

using namespace coretest;
using engine::GameObject;

namespace {
struct LoaderTest : ::testing::Test {
  TempContent content;
  std::unique_ptr<engine::Runtime> rt;
  void SetUp() override {
    engine::Log::SetEcho(false);
    rt = std::make_unique<engine::Runtime>(engine::RuntimeOptions{content.dir(), true});
    RegisterFixtures();
    Journal().clear();
  }
  void TearDown() override {
    rt.reset();
    engine::Log::SetEcho(true);
  }
  // Loads scenes/NAME.json as the only scene of the build list; returns the error, if any.
  std::string Load(const std::string& name) {
    rt->sceneManager().SetBuildList({name});
    return rt->sceneManager().LoadNow(name);
  }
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
  EXPECT_EQ(player->layer(), 8);
  EXPECT_NEAR(player->transform().position().y, 2.f, 1e-5f);
  EXPECT_FALSE(Find("Camera")->activeSelf());
  auto* linker = player->GetComponent<Linker>();
  EXPECT_EQ(linker->goTarget.get(), Find("Player/Model/Hand"));
  EXPECT_EQ(linker->transTarget.get(), &Find("Camera")->transform());
  EXPECT_EQ(linker->recorder->label, "hand");
  ASSERT_EQ(linker->arrTargets.size(), 2u);
  EXPECT_EQ(linker->arrTargets[1].get(), nullptr);
  EXPECT_EQ(linker->fltValue, 4.f);
  auto* table = Find("Ranks")->GetComponent<RankTable>();
  EXPECT_EQ(table->arrRanks.at(0).objBadge.get(), Find("Player/Model"));
  EXPECT_NEAR(table->color.g, 128 / 255.f, 1e-6f);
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
  content.Prefab("Enemy", R"({"name": "Enemy", "tag": "Enemy", "components": [{"type": "Linker", "fields": {"goTarget": "/Body", "fltValue": 1}}],
    "children": [{"name": "Body", "components": [{"type": "Recorder", "fields": {"label": "body"}}]}]})");
  content.Scene("S", R"({"objects": [
    {"prefab": "Enemy", "name": "Enemy 1", "position": [5, 0, 0]},
    {"prefab": "Enemy", "name": "Enemy 2", "overrides": [
       {"path": "", "type": "Linker", "fields": {"fltValue": 7}},
       {"path": "Body", "type": "Recorder", "fields": {"label": "boss"}}],
     "children": [{"name": "Crown"}]}
  ]})");
  ASSERT_EQ(Load("S"), "");
  GameObject* e1 = Find("Enemy 1");
  GameObject* e2 = Find("Enemy 2");
  ASSERT_TRUE(e1 && e2);
  EXPECT_EQ(e1->tag(), "Enemy");
  EXPECT_EQ(e1->GetComponent<Linker>()->goTarget.get(), Find("Enemy 1/Body"));
  EXPECT_EQ(e1->GetComponent<Linker>()->fltValue, 1.f);
  EXPECT_EQ(e2->GetComponent<Linker>()->fltValue, 7.f);
  EXPECT_EQ(Find("Enemy 2/Body")->GetComponent<Recorder>()->label, "boss");
  EXPECT_NE(Find("Enemy 2/Crown"), nullptr);
  EXPECT_NEAR(e1->transform().position().x, 5.f, 1e-5f);
}

TEST_F(LoaderTest, PrefabReferencesPointAtTheTemplate) {
  content.Prefab("Bullet", R"({"name": "Bullet", "components": [{"type": "Recorder", "fields": {"label": "bullet"}}]})");
  content.Scene("S", R"({"objects": [{"name": "Gun", "components": [{"type": "Linker", "fields": {
      "goTarget": {"prefab": "Bullet"}, "recorder": {"prefab": "Bullet"}}}]}]})");
  ASSERT_EQ(Load("S"), "");
  auto* linker = Find("Gun")->GetComponent<Linker>();
  ASSERT_TRUE(linker->goTarget);
  EXPECT_FALSE(linker->goTarget->activeInHierarchy());  // templates never run
  EXPECT_EQ(Journal(), (std::vector<std::string>{}));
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
  const std::vector<Case> cases = {
      {"unknown type", R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
       {"S.json", "/A/B", "Nope"}},
      {"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "fields": {"fltNope": 1}}]}]})",
       {"S.json", "/A", "fltNope"}},
      {"wrong value type", R"({"objects": [{"name": "A", "components": [{"type": "Linker", "fields": {"fltValue": "fast"}}]}]})",
       {"/A", "fltValue", "number"}},
      {"broken reference", R"({"objects": [{"name": "A", "components": [{"type": "Linker", "fields": {"goTarget": "/Ghost"}}]}]})",
       {"/A", "goTarget", "/Ghost"}},
      {"reference without the component", R"({"objects": [{"name": "A", "components": [{"type": "Linker", "fields": {"recorder": "/A"}}]}]})",
       {"/A", "recorder", "Recorder"}},
      {"unknown method", R"({"objects": [{"name": "A", "components": [{"type": "Recorder"}, {"type": "RankTable", "fields": {"onRank": [{"target": "/A", "method": "Fly"}]}}]}]})",
       {"/A", "onRank", "Fly"}},
      {"wrong argument", R"({"objects": [{"name": "A", "components": [{"type": "Recorder"}, {"type": "RankTable", "fields": {"onRank": [{"target": "/A", "method": "Take", "arg": "x"}]}}]}]})",
       {"/A", "onRank", "Take"}},
      {"unknown layer", R"({"objects": [{"name": "A", "layer": "Sky"}]})", {"/A", "layer", "Sky"}},
      {"missing prefab", R"({"objects": [{"prefab": "Ghost"}]})", {"Ghost.json"}},
      {"record used as a component", R"({"objects": [{"name": "A", "components": [{"type": "Rank"}]}]})", {"/A", "Rank"}},
      {"huge integer", R"({"objects": [{"name": "A", "components": [{"type": "RankTable", "fields": {"arrRanks": [{"intCombo": 99999999999999999999}]}}]}]})",
       {"/A", "arrRanks", "whole number"}},
      {"nan-like number", R"({"objects": [{"name": "A", "components": [{"type": "Linker", "fields": {"fltValue": 1e999}}]}]})",
       {"S.json", "1e999"}},
      {"malformed json", R"({"objects": [{"name": "A")", {"S.json", "JSON"}},
  };
  for (const Case& c : cases) {
    content.Scene("S", c.scene);
    Journal().clear();
    const std::string error = Load("S");
    ASSERT_FALSE(error.empty()) << c.what;
    for (const auto& m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << c.what << ": " << error;
    EXPECT_TRUE(Journal().empty()) << c.what << ": something of a failed scene woke";
  }
}

TEST_F(LoaderTest, AFailedLoadLeavesTheCurrentSceneRunning) {
  content.Scene("Good", R"({"objects": [{"name": "Keep", "components": [{"type": "Recorder"}]}]})");
  content.Scene("Bad", R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})");
  rt->sceneManager().SetBuildList({"Good", "Bad"});
  ASSERT_EQ(rt->sceneManager().LoadNow("Good"), "");
  EXPECT_FALSE(rt->sceneManager().LoadNow("Bad").empty());
  EXPECT_EQ(rt->activeScene().name(), "Good");
  EXPECT_NE(Find("Keep"), nullptr);
  EXPECT_EQ(rt->liveObjectCount(), 1u);
}

TEST_F(LoaderTest, DeepNestingIsRefusedWithoutCrashing) {
  std::string deep;
  for (int i = 0; i < 200; ++i) deep += R"({"name": "n", "children": [)";
  deep += "{}";
  for (int i = 0; i < 200; ++i) deep += "]}";
  content.Scene("S", R"({"objects": [)" + deep + "]}");
  const std::string error = Load("S");
  EXPECT_NE(error.find("nested"), std::string::npos) << error;
}

TEST_F(LoaderTest, APrefabThatContainsItselfFails) {
  content.Prefab("Loop", R"({"name": "Loop", "children": [{"prefab": "Loop"}]})");
  content.Scene("S", R"({"objects": [{"prefab": "Loop"}]})");
  EXPECT_NE(Load("S").find("contains itself"), std::string::npos);
}

TEST_F(LoaderTest, PrefabNamesCannotLeaveThePrefabFolder) {
  content.Write("secret.json", R"({"name": "Secret"})");
  content.Scene("S", R"({"objects": [{"prefab": "../secret"}]})");
  EXPECT_NE(Load("S").find("not a name inside"), std::string::npos);
}

TEST_F(LoaderTest, EventsCanSwitchTheirTargetObjectOnAndOff) {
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
  EXPECT_NE(Load("S").find("SetActive"), std::string::npos) << "SetActive takes a boolean";
}

TEST(PrefabCache, ANewRuntimeLoadsItsOwnTemplates) {
  TempContent content;
  content.Prefab("Box", R"({"name": "Box"})");
  engine::Log::SetEcho(false);
  // Runtimes built one after another often stand at the same address.
  for (int i = 0; i < 3; ++i) {
    auto rt = std::make_unique<engine::Runtime>(engine::RuntimeOptions{content.dir(), true});
    engine::GameObject& box = engine::SceneLoader::Prefab(*rt, "Box");
    EXPECT_TRUE(box.IsAlive());
    EXPECT_EQ(&box.scene(), &rt->templateScene());
  }
  engine::Log::SetEcho(true);
}
