// Every scene of the build list and every prefab loads and passes the content checks.
#include <gtest/gtest.h>

#include "AllTypes.h"
#include "ContentValidator.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/SceneManager.h"

namespace {
struct ContentTest : ::testing::Test {
  engine::Runtime rt;
  void SetUp() override { rumble::RegisterAllTypes(engine::TypeRegistry::Get()); }
};
}  // namespace

TEST_F(ContentTest, EveryFileLoads) {
  const auto errors = rumble::ContentValidator(rt).Run();
  // Each error becomes its own failure, so one run names every broken file.
  for (const auto& e : errors) ADD_FAILURE() << e;
  // An empty build list would let the next test pass without loading a single scene.
  EXPECT_FALSE(rt.sceneManager().buildList().empty());
}

TEST_F(ContentTest, EveryBuildSceneRunsAHundredFramesWithoutErrors) {
  engine::Log::SetEcho(false);
  for (const std::string& name : rt.sceneManager().buildList()) {
    // The counter is a running total, so it is read before each load and compared afterwards;
    // errors logged during the load count too.
    const int errors = engine::Log::errorCount();
    ASSERT_EQ(rt.sceneManager().LoadNow(name), "") << name;
    rt.TickFrames(100, 1.f / 60);
    EXPECT_EQ(engine::Log::errorCount(), errors) << name << " logged errors while running";
  }
  engine::Log::SetEcho(true);
}
