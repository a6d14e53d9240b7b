// A damage number reads over any ground: its dark rim shows it even on a floor of its own colour,
// and a critical hit's number is drawn larger than a plain one.
#include "OffscreenFixture.h"
#include "engine/fx/DamageNumberSpawner.h"

namespace platformtest {

struct DamageNumberDrawing : Offscreen {
  // A white number over a white background, seen from a camera looking down +Z.
  DamageNumberDrawing() {
    MakeCamera(engine::Colors::White);
    spawner = &engine::GameObject::Create("Numbers").AddComponent<engine::DamageNumberSpawner>();
    spawner->color = engine::Colors::White;
    spawner->fltRiseSpeed = 0.f;
    spawner->fltLifetime = 10.f;
  }
  int Dark() const {
    return Count(0, 0, session.width(), session.height(), [](Pixel p) { return p.r + p.g + p.b < 200; });
  }
  engine::DamageNumberSpawner* spawner = nullptr;
};

TEST_F(DamageNumberDrawing, ANumberTheColourOfTheGroundStillShowsByItsRim) {
  Draw();
  ASSERT_EQ(Dark(), 0) << "the background is not plain white";
  spawner->Spawn({0.f, 0.f, 6.f}, 88.f);
  Draw(2);
  EXPECT_GT(Dark(), 40) << "a white number on white ground cannot be seen";
}

TEST_F(DamageNumberDrawing, ACriticalNumberIsDrawnLargerThanAPlainOne) {
  spawner->Spawn({0.f, 0.f, 6.f}, 88.f, engine::DamageKind::Normal);
  Draw(2);
  const int plain = Dark();
  spawner->Clear();
  spawner->Spawn({0.f, 0.f, 6.f}, 88.f, engine::DamageKind::Critical);
  Draw(2);
  EXPECT_GT(Dark(), plain * 3 / 2) << "plain " << plain;
}

}  // namespace platformtest
