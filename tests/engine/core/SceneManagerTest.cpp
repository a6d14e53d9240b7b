/*
 * Exercises scene loading on a runtime that reads a temporary content folder with three scenes in
 * its build list. The fixture gives every test its own folder and runtime. Tests then load through
 * LoadNow, whose result can be checked as soon as it returns, or through LoadScene and
 * LoadSceneAsync, whose result is checked after the next Tick. Recorder components named in the
 * scene text write to the shared Journal, which lets tests see lifecycle calls such as OnDestroy.
 */
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "TempContent.h"
#include "engine/data/SceneManager.h"

using namespace coretest;
using engine::GameObject;
using engine::SceneManager;

namespace {
struct SceneTest : ::testing::Test {
  TempContent content;
  std::unique_ptr<engine::Runtime> rt;
  void SetUp() override {
    engine::Log::SetEcho(false);
    content.Write("build.json", R"({"scenes": ["Title", "Level 1", "Level 2"]})");
    content.Scene(
        "Title",
        R"({"objects": [{"name": "Logo", "components": [{"type": "Recorder", "fields": {"label": "logo"}}]}]})");
    content.Scene(
        "Level 1",
        R"({"objects": [{"name": "Hero", "components": [{"type": "Recorder", "fields": {"label": "hero"}}]}]})");
    content.Scene("Level 2", R"({"objects": [{"name": "Boss"}]})");
    // The folder is filled before the runtime is built on it, so the runtime cannot meet a missing
    // build list or scene.
    rt = std::make_unique<engine::Runtime>(engine::RuntimeOptions{content.dir(), true});
    RegisterFixtures();
    Journal().clear();
  }
  void TearDown() override {
    // The runtime goes while the content folder still exists, and echo comes back only afterwards,
    // so lines logged during its teardown stay quiet.
    rt.reset();
    engine::Log::SetEcho(true);
  }
};
}  // namespace

TEST_F(SceneTest, BuildListGivesIndicesAndCount) {
  EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
  EXPECT_EQ(rt->sceneManager().BuildIndexOf("Level 1"), 1);
  // A build index is the zero-based place in the "scenes" array, so the third entry has index 2.
  EXPECT_EQ(SceneManager::SceneNameByBuildIndex(2), "Level 2");
  ASSERT_EQ(rt->sceneManager().LoadNow("Title"), "");
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Title");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
}

TEST_F(SceneTest, LoadSceneSwitchesAtTheEndOfTheFrame) {
  ASSERT_EQ(rt->sceneManager().LoadNow("Title"), "");
  // A Ref turns false once its object is destroyed, so it can still be asked after the load, when
  // a raw pointer would dangle.
  engine::Ref<GameObject> logo(engine::FindObjectByName("Logo"));
  EXPECT_TRUE(SceneManager::LoadScene("Level 1"));
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Title");
  EXPECT_TRUE(logo);
  rt->Tick(0.1f);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level 1");
  EXPECT_FALSE(logo);
  EXPECT_NE(engine::FindObjectByName("Hero"), nullptr);
  EXPECT_NE(std::find(Journal().begin(), Journal().end(), "logo:OnDestroy"), Journal().end());
}

TEST_F(SceneTest, PersistentObjectsSurviveALoad) {
  ASSERT_EQ(rt->sceneManager().LoadNow("Title"), "");
  GameObject& keeper = GameObject::Create("Keeper");
  // Without this mark Keeper would share the fate of Logo, which a load destroys in the test
  // above.
  engine::DontDestroyOnLoad(keeper);
  engine::Ref<GameObject> ref(&keeper);
  SceneManager::LoadScene(2);
  rt->Tick(0.1f);
  EXPECT_TRUE(ref);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 2);
}

TEST_F(SceneTest, AsyncSingleLoadReplacesTheSceneWhenDone) {
  ASSERT_EQ(rt->sceneManager().LoadNow("Title"), "");
  auto op = SceneManager::LoadSceneAsync("Level 2");
  EXPECT_FALSE(op->isDone);
  rt->Tick(0.1f);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level 2");
  EXPECT_EQ(engine::FindObjectByName("Logo"), nullptr);
}

TEST_F(SceneTest, UnknownScenesAreRefusedWithAMessage) {
  EXPECT_FALSE(SceneManager::LoadScene("Level 0"));
  EXPECT_FALSE(SceneManager::LoadScene(7));
  EXPECT_NE(rt->sceneManager().LoadNow("Nowhere").find("Nowhere"), std::string::npos);
  auto op = SceneManager::LoadSceneAsync("Nowhere");
  // A refused async load still returns an operation, already done, so code that waits on isDone
  // does not wait forever.
  EXPECT_TRUE(op->isDone);
}

TEST_F(SceneTest, LoadingIntoAnOlderRuntimeBuildsEverythingThere) {
  // Built after rt, this runtime is the current one, so the load must switch to rt by itself and
  // switch back. The one live object expected in rt is Hero.
  engine::Runtime newer({content.dir(), true});
  ASSERT_EQ(rt->sceneManager().LoadNow("Level 1"), "");
  EXPECT_EQ(&engine::Runtime::Current(), &newer) << "the newer runtime stays current after the load";
  EXPECT_EQ(rt->liveObjectCount(), 1u);
  EXPECT_EQ(newer.liveObjectCount(), 0u);
  rt->Tick(0.1f);
  EXPECT_NE(std::find(Journal().begin(), Journal().end(), "hero:Start"), Journal().end());
}
