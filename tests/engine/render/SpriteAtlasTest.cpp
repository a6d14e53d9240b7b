/*
 * Tests the sprite atlas without a graphics device. Layout reserves the cells but paints nothing;
 * Find paints a sprite on its first lookup and returns its rectangle as a fraction of the atlas.
 * TakePainted hands over the cells painted since the last call and clears that list, so the tests
 * also use it to show that a lookup painted nothing new.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SpriteFactory.h"
#include "render/SpriteAtlas.h"

namespace {
using engine::SpriteAtlas;

class SpriteAtlasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    atlas.Layout();
  }
  // Echo is a setting of the whole process and outlives the fixture, so it is switched back on for
  // later tests.
  void TearDown() override { engine::Log::SetEcho(true); }
  SpriteAtlas atlas;
};
}  // namespace

TEST_F(SpriteAtlasTest, LayingOutPaintsNoSprite) {
  for (const std::string& name : engine::SpriteFactory::Names()) EXPECT_FALSE(atlas.IsPainted(name)) << name;
  EXPECT_TRUE(atlas.TakePainted().empty());
  EXPECT_EQ(atlas.width(), SpriteAtlas::kColumns * SpriteAtlas::kCell);
  // Width times height over the area of a cell is the number of cells, which must hold all the
  // sprites.
  EXPECT_GE(atlas.width() * atlas.height() / (SpriteAtlas::kCell * SpriteAtlas::kCell),
            static_cast<int>(engine::SpriteFactory::Names().size()));
}

TEST_F(SpriteAtlasTest, ASpriteIsPaintedIntoItsOwnCellOnceWhenFirstLookedUp) {
  const engine::UvRect uv = atlas.Find("rank_s");
  EXPECT_TRUE(atlas.IsPainted("rank_s"));
  EXPECT_FALSE(atlas.IsPainted("icon_attack"));
  std::vector<SpriteAtlas::Painted> painted = atlas.TakePainted();
  ASSERT_EQ(painted.size(), 1u);
  // Painted at the cell's own resolution, so the pixels match a direct drawing of that size.
  EXPECT_EQ(painted[0].rgba, engine::SpriteFactory::Draw("rank_s", SpriteAtlas::kCell).rgba);
  // The rectangle lies inside the painted cell.
  const float w = static_cast<float>(atlas.width()), h = static_cast<float>(atlas.height());
  // Strictly inside: the rectangle keeps off the cell's edges, so that filtering does not pick up
  // a neighbour's pixels.
  EXPECT_GT(uv.min.x * w, static_cast<float>(painted[0].x));
  EXPECT_LT(uv.max.x * w, static_cast<float>(painted[0].x + SpriteAtlas::kCell));
  EXPECT_GT(uv.min.y * h, static_cast<float>(painted[0].y));
  EXPECT_LT(uv.max.y * h, static_cast<float>(painted[0].y + SpriteAtlas::kCell));

  EXPECT_EQ(atlas.Find("rank_s").min, uv.min);
  EXPECT_TRUE(atlas.TakePainted().empty()) << "looking it up again paints nothing";
}

TEST_F(SpriteAtlasTest, AnUnknownOrEmptyNameDrawsWhiteAndWarnsOncePerName) {
  std::vector<std::string> warnings;
  // Takes messages of any type, so the count below also shows that nothing else was logged.
  const auto id =
      engine::Log::Subscribe([&](const std::string& m, const std::string&, engine::LogType) { warnings.push_back(m); });
  const engine::UvRect white = atlas.Find("white");
  // Throws away the record of white's own first painting. Without this the empty check below would
  // fail.
  atlas.TakePainted();
  EXPECT_EQ(atlas.Find("").min, white.min);
  EXPECT_EQ(atlas.Find("no_such_sprite").min, white.min);
  // The second lookup of the same unknown name must not warn again; text drawn each frame would
  // flood the log.
  EXPECT_EQ(atlas.Find("no_such_sprite").min, white.min);
  // The subscriber refers to the local list, so it has to be removed before that list goes away.
  engine::Log::Unsubscribe(id);
  EXPECT_TRUE(atlas.TakePainted().empty());
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("no_such_sprite"), std::string::npos);
}
