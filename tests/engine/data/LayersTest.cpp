/*
 * Checks that layer names come from the physics.json in the current runtime's content folder, and
 * that runtimes living side by side or one after another do not share a table.
 */
#include <gtest/gtest.h>

#include <memory>

#include "DataTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/data/Layers.h"

using engine::Layers;

namespace {

// A content folder whose physics.json names layer `index` `name`.
struct LayerContent {
  datatest::TempFolder folder;
  LayerContent(int index, const std::string& name) {
    std::string layers = "\"Default\"";
    // Slot 0 stays "Default", so index must be 1 to 31; the other slots are left unnamed.
    for (int i = 1; i < 32; ++i) layers += i == index ? ", \"" + name + "\"" : ", \"\"";
    datatest::WriteBytes(folder / "physics.json", "{\"layers\": [" + layers + "]}");
  }
  std::string dir() const { return folder.path().string(); }
};

TEST(Layers, EachRuntimeReadsTheTableOfItsOwnContentFolder) {
  const LayerContent ground(9, "Ground"), water(9, "Water");
  auto first = std::make_unique<engine::Runtime>(engine::RuntimeOptions{ground.dir()});
  EXPECT_EQ(Layers::NameToLayer("Ground"), 9);
  {
    engine::Runtime beside(engine::RuntimeOptions{water.dir()});
    EXPECT_EQ(Layers::NameToLayer("Ground"), -1);
    EXPECT_EQ(Layers::LayerToName(9), "Water");
    // Makes first current again while beside is still alive; the block's end undoes this before
    // beside is destroyed.
    const engine::Runtime::Scope scope(*first);
    EXPECT_EQ(Layers::LayerToName(9), "Ground");
  }
  EXPECT_EQ(Layers::LayerToName(9), "Ground");
  first.reset();
  EXPECT_EQ(Layers::NameToLayer("Ground"), -1) << "without a runtime only the default layer has a name";
  EXPECT_EQ(Layers::NameToLayer("Default"), 0);
  engine::Runtime after(engine::RuntimeOptions{water.dir()});
  EXPECT_EQ(Layers::NameToLayer("Water"), 9);
}

}  // namespace
