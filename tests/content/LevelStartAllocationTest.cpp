// Levels of each world as the game loads them: once a level has shown its first frame, the start
// tap begins the fight without touching the heap; the world's loop was looked up at load.
#include <gtest/gtest.h>

#include <string>

#include "LevelPlay.h"
#include "Script/Manager/GameManager.h"

namespace {

// Heap allocations of the call that starts the fight, made as the start tap makes it once the
// level has loaded and shown its first frame.
long StartPlayAllocations(const std::string& scene) {
  levelplay::LevelPlay play(scene);
  play.Frame();
  Vesk::GameManager* manager = Vesk::GameManager::instance.get();
  if (!manager) return -1;
  const long before = alloccount::Allocations();
  manager->StartPlay();
  return alloccount::Allocations() - before;
}

TEST(LevelStartAllocation, StartingTheFightFindsTheWorldsLoopWithoutAllocating) {
  // One level of each stretch of worlds: the first, middle ones and the last.
  for (const int level : {1, 8, 15, 28}) {
    const std::string scene = levelplay::LevelName(level);
    SCOPED_TRACE(scene);
    EXPECT_EQ(StartPlayAllocations(scene), 0);
  }
}

}  // namespace
