/*
 * Checks how queued input events turn into the state that game code reads. Pushed events wait in
 * the current runtime's queue until a frame begins; the frame applies them, sets the down and up
 * flags for that frame alone and keeps the held state until a release. A test therefore pushes,
 * begins a frame and then reads. The fixture tests begin frames by hand, while the InputSystem
 * tests let Runtime::Tick do it and check that runtimes do not share state.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputTypes.h"

using engine::Input;
using engine::InputEvent;
using engine::Key;
using engine::Vec2;
using Kind = engine::InputEvent::Kind;

namespace {

// Each test has a runtime, and so an input, of its own.
struct InputTest : ::testing::Test {
  // Constructing the runtime makes it the current one, which is where the static Input calls of a
  // test go.
  engine::Runtime rt;
  static void Push(Kind kind, std::int64_t finger, Vec2 at = {0.f, 0.f}) { Input::Push(InputEvent{kind, finger, at}); }
  static void PushKey(Kind kind, Key key) { Input::Push(InputEvent{kind, 0, {0.f, 0.f}, key}); }
  struct Pointer {
    bool down, held, up;
    Vec2 at;
  };
  // Begins a frame and takes the whole pointer state at once. Each call uses up the queued events
  // and ends the down and up flags of the frame before, so a test that needs several values must
  // keep the returned Pointer.
  static Pointer Frame() {
    Input::BeginFrame();
    return {Input::GetMouseButtonDown(), Input::GetMouseButton(), Input::GetMouseButtonUp(), Input::mousePosition()};
  }
};

TEST_F(InputTest, PressDragReleaseBecomeDownHeldUp) {
  Push(Kind::PointerDown, Input::kMouseFinger, {10.f, 20.f});
  Pointer p = Frame();
  EXPECT_TRUE(p.down && p.held && !p.up);
  EXPECT_EQ(p.at, Vec2(10.f, 20.f));

  Push(Kind::PointerMove, Input::kMouseFinger, {40.f, 25.f});
  p = Frame();
  EXPECT_TRUE(!p.down && p.held && !p.up) << "down lasts one frame only";
  EXPECT_EQ(p.at, Vec2(40.f, 25.f));

  Push(Kind::PointerUp, Input::kMouseFinger, {41.f, 26.f});
  p = Frame();
  EXPECT_TRUE(!p.down && !p.held && p.up);
  EXPECT_EQ(p.at, Vec2(41.f, 26.f));

  p = Frame();
  EXPECT_FALSE(p.down || p.held || p.up) << "up lasts one frame only";
}

TEST_F(InputTest, TapWithinOneFrameIsBothDownAndUp) {
  Push(Kind::PointerDown, 3, {5.f, 5.f});
  Push(Kind::PointerUp, 3, {5.f, 5.f});
  // Both events are applied in the same frame. The held state shows only how the frame ended, so
  // down and up are kept as flags of their own, or the tap would be lost.
  const Pointer p = Frame();
  EXPECT_TRUE(p.down && p.up && !p.held);
}

TEST_F(InputTest, SecondFingerNeverMovesOrReleasesThePrimaryPointer) {
  // The first finger down becomes the primary pointer, whatever its number. Later fingers count in
  // touchCount but give no press, position or release to the mouse calls.
  Push(Kind::PointerDown, 7, {100.f, 100.f});
  Frame();
  Push(Kind::PointerDown, 8, {500.f, 900.f});
  Push(Kind::PointerMove, 8, {520.f, 910.f});
  Pointer p = Frame();
  EXPECT_FALSE(p.down) << "the second finger is no new press";
  EXPECT_EQ(p.at, Vec2(100.f, 100.f));
  EXPECT_EQ(Input::touchCount(), 2);

  Push(Kind::PointerUp, 8, {520.f, 910.f});
  p = Frame();
  EXPECT_TRUE(p.held && !p.up) << "lifting the second finger keeps the first held";
  EXPECT_EQ(Input::touchCount(), 1);

  Push(Kind::PointerMove, 7, {130.f, 90.f});
  p = Frame();
  EXPECT_EQ(p.at, Vec2(130.f, 90.f));
}

TEST_F(InputTest, AfterThePrimaryLiftsTheNextTouchBecomesPrimary) {
  Push(Kind::PointerDown, 1, {10.f, 10.f});
  Push(Kind::PointerDown, 2, {50.f, 50.f});
  Frame();
  Push(Kind::PointerUp, 1, {10.f, 10.f});
  EXPECT_TRUE(Frame().up);
  // Finger 2 is still down but began as a secondary touch: it takes over only with a new press.
  Push(Kind::PointerMove, 2, {60.f, 60.f});
  EXPECT_FALSE(Frame().held);
  // Finger 3 becomes primary although finger 2 has been down for longer: what counts is a new
  // press made while there is no primary.
  Push(Kind::PointerDown, 3, {70.f, 80.f});
  const Pointer p = Frame();
  EXPECT_TRUE(p.down);
  EXPECT_EQ(p.at, Vec2(70.f, 80.f));
}

TEST_F(InputTest, MouseHoverMovesThePointerWithoutPressing) {
  Push(Kind::PointerMove, Input::kMouseFinger, {300.f, 400.f});
  const Pointer p = Frame();
  EXPECT_FALSE(p.held);
  EXPECT_EQ(p.at, Vec2(300.f, 400.f));
}

TEST_F(InputTest, KeysReportDownHeldUpOnce) {
  PushKey(Kind::KeyDown, Key::W);
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown(Key::W) && Input::GetKey(Key::W));
  // Down marks the change from up to down, so a second KeyDown for a held key leaves the key held
  // and sets no flag.
  PushKey(Kind::KeyDown, Key::W);  // key repeat from the backend
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyDown(Key::W)) << "a repeat is no new press";
  EXPECT_TRUE(Input::GetKey(Key::W));
  PushKey(Kind::KeyUp, Key::W);
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyUp(Key::W) && !Input::GetKey(Key::W));
  // Key::Count is not a key but the bound of the range, and asking for it must give false.
  EXPECT_FALSE(Input::GetKey(Key::Count)) << "out-of-range keys read as not held";
}

TEST_F(InputTest, FocusLossReleasesKeysAndThePointer) {
  PushKey(Kind::KeyDown, Key::A);
  PushKey(Kind::KeyDown, Key::Space);
  Push(Kind::PointerDown, 4, {1.f, 1.f});
  Input::BeginFrame();
  Input::Push(InputEvent{Kind::FocusLost});
  // Losing focus acts as a release of whatever is held: the up flags are set for this frame just
  // as if the keys and the finger had been lifted, so code waiting for a release still gets one.
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKey(Key::A) || Input::GetKey(Key::Space) || Input::GetMouseButton());
  EXPECT_TRUE(Input::GetKeyUp(Key::A) && Input::GetKeyUp(Key::Space) && Input::GetMouseButtonUp());
  EXPECT_EQ(Input::touchCount(), 0);
  // The finger's late lift after focus returns changes nothing.
  Push(Kind::PointerUp, 4, {1.f, 1.f});
  // The finger was already forgotten when focus went, so its lift must not give a second up.
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetMouseButtonUp());
}

TEST(InputSystem, RuntimeAppliesQueuedEventsAtTheStartOfEachFrame) {
  {
    engine::Runtime rt;
    // The system is registered after the runtime was built, and the runtime still gets it.
    engine::RegisterInputTypes(engine::TypeRegistry::Get());
    ASSERT_NE(rt.FindSystem<engine::InputSystem>(), nullptr) << "registering input gives the runtime its system";
    Input::Push(InputEvent{Kind::PointerDown, 1, {3.f, 4.f}});
    EXPECT_FALSE(Input::GetMouseButton()) << "nothing applies events before the frame begins";
    rt.Tick(1.f / 60.f);
    EXPECT_TRUE(Input::GetMouseButtonDown());
    rt.Tick(1.f / 60.f);
    EXPECT_FALSE(Input::GetMouseButtonDown());
    EXPECT_TRUE(Input::GetMouseButton());
  }
  // The block above has destroyed its runtime with the pointer still held, so held state that
  // outlived its runtime would show here.
  engine::Runtime next;
  EXPECT_FALSE(Input::GetMouseButton()) << "the next runtime holds nothing of the last one's";
}

}  // namespace

namespace {

TEST(InputSystem, RuntimesSideBySideNeverShareEventsOrHeldKeys) {
  engine::Runtime first;
  Input::Push(InputEvent{Kind::KeyDown, 0, {}, Key::W});
  Input::Push(InputEvent{Kind::PointerDown, Input::kMouseFinger, {5.f, 6.f}});
  first.Tick(1.f / 60.f);
  ASSERT_TRUE(Input::GetKey(Key::W));
  // Constructing a second runtime makes it current, and the static Input calls now read from and
  // push to this one.
  engine::Runtime beside;
  // The newer runtime is current: what the first one holds is not its input.
  EXPECT_FALSE(Input::GetKey(Key::W));
  EXPECT_FALSE(Input::GetMouseButton());
  EXPECT_EQ(Input::touchCount(), 0);
  Input::Push(InputEvent{Kind::KeyDown, 0, {}, Key::Space});
  // Space waits in the queue of beside. If the queues were shared, this tick would use the event
  // up and the GetKeyDown check after the next tick would fail.
  first.Tick(1.f / 60.f);  // the first runtime's frame applies only its own queue
  beside.Tick(1.f / 60.f);
  EXPECT_TRUE(Input::GetKeyDown(Key::Space));
  EXPECT_FALSE(Input::GetKey(Key::W));
  {
    // The scope makes first current until the block ends; after that beside is current again. The
    // KeyUp pushed inside it lands in first's queue, so the tick of beside that follows must leave
    // it alone.
    const engine::Runtime::Scope scope(first);
    EXPECT_TRUE(Input::GetKey(Key::W));
    EXPECT_FALSE(Input::GetKey(Key::Space));
    EXPECT_EQ(Input::mousePosition(), Vec2(5.f, 6.f));
    Input::Push(InputEvent{Kind::KeyUp, 0, {}, Key::W});
  }
  beside.Tick(1.f / 60.f);
  {
    const engine::Runtime::Scope scope(first);
    EXPECT_TRUE(Input::GetKey(Key::W)) << "its release waits for the first runtime's own frame";
  }
  first.Tick(1.f / 60.f);
  // Ticking first needs no scope, but reading its state does, because beside is still current
  // here.
  const engine::Runtime::Scope scope(first);
  EXPECT_TRUE(Input::GetKeyUp(Key::W));
}

}  // namespace
