// The safe-area fitter under a changing safe area, the row that grows with its children, and the
// log overlay.
#include <string>

#include "Script/UI/Debugger.h"
#include "Script/UI/ExpandParentOnChildCount.h"
#include "Script/UI/SafeAreaFitter.h"
#include "engine/core/TempContent.h"
#include "engine/core/Transform.h"
#include "engine/data/SceneManager.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/GameFixture.h"

namespace {

// The screen is set in the constructor, before Panel() is called, because the fitter reads the
// screen and its safe area as soon as it is added.
class SafeAreaTest : public gametest::GameTest {
 protected:
  SafeAreaTest() { engine::Screen::Set(1000, 2000); }
  ~SafeAreaTest() override { engine::Screen::Reset(); }
  // The fitter goes on last, when its own rect and the canvas above it already exist.
  SafeAreaFitter& Panel() {
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& object = engine::GameObject::Create("Panel", &canvas.transform());
    object.AddComponent<engine::RectTransform>();
    return object.AddComponent<SafeAreaFitter>();
  }
};

// No frame is run: the anchors are checked straight after the component is added, so the fitter
// must apply itself at that point.
TEST_F(SafeAreaTest, TheFullScreenGivesTheWholeCanvas) {
  SafeAreaFitter& fitter = Panel();
  EXPECT_EQ(fitter.panel->anchorMin, engine::Vec2(0, 0));
  EXPECT_EQ(fitter.panel->anchorMax, engine::Vec2(1, 1));
  EXPECT_EQ(fitter.panel->offsetMin(), engine::Vec2(0, 0));
  EXPECT_EQ(fitter.panel->offsetMax(), engine::Vec2(0, 0));
}

// A fixed-height child of the panel: anchored at `anchorY` of its height, `height` units tall.
engine::RectTransform& Child(SafeAreaFitter& fitter, const char* name, float anchorY, float y, float height,
                             float pivotY) {
  engine::GameObject& object = engine::GameObject::Create(name, &fitter.transform());
  auto& r = object.AddComponent<engine::RectTransform>();
  // Both anchors are the same point, so sizeDelta is the child's real size and does not depend on
  // the panel's.
  r.anchorMin = r.anchorMax = {0.5f, anchorY};
  r.anchoredPosition = {0.f, y};
  r.sizeDelta = {800.f, height};
  r.pivot = {0.5f, pivotY};
  return r;
}

TEST_F(SafeAreaTest, ContentTallerThanTheSafeAreaIsScaledDownToItsHeight) {
  // 1000 x 2000 pixels on a 1080 x 1920 canvas: the canvas is 1000 / scale units high.
  SafeAreaFitter& fitter = Panel();
  // Taken from the live scale factor, so the cases are written as shares of the canvas height and
  // do not depend on how the canvas matches width and height.
  const float canvasHeight = 2000.f / fitter.panel->scaleFactor();
  struct Case {
    const char* what;
    float anchorY, y, height, pivotY;
    float scale;
  };
  // With H as the canvas height: twice H needs 1 / 2. The off-centre frame reaches 0.25H + 0.5H =
  // 0.75H above the middle where 0.5H is available, so 0.5 / 0.75 = 2/3, although its height alone
  // would fit. The hanging grid needs 1 / 1.25 = 0.8. The first frame fits with room to spare and
  // stays at 1, so content is not enlarged.
  const Case cases[] = {
      {"a centred frame that fits", 0.5f, 0.f, canvasHeight - 10.f, 0.5f, 1.f},
      {"a centred frame twice the height", 0.5f, 0.f, canvasHeight * 2.f, 0.5f, 0.5f},
      {"a frame off centre reaches further", 0.5f, canvasHeight * 0.25f, canvasHeight, 0.5f, 2.f / 3.f},
      {"a grid hanging from the top past the bottom", 1.f, 0.f, canvasHeight * 1.25f, 1.f, 0.8f},
  };
  for (const Case& c : cases) {
    engine::RectTransform& child = Child(fitter, c.what, c.anchorY, c.y, c.height, c.pivotY);
    Tick();
    EXPECT_NEAR(fitter.fitScale(), c.scale, 1e-4) << c.what;
    EXPECT_NEAR(fitter.transform().localScale().y, c.scale, 1e-4) << c.what;
    // Scaled, the panel still covers the whole safe area.
    const engine::Rect r = fitter.panel->screenRect();
    // Shrinking the panel alone would leave a gap around it, so its own rect has to grow by the
    // inverse: at a scale of 0.5 it must be twice as large to still cover 2000 pixels.
    EXPECT_NEAR(r.y, 0.f, 0.5f) << c.what;
    EXPECT_NEAR(r.height, 2000.f, 0.5f) << c.what;
    EXPECT_NEAR(r.width, 1000.f, 0.5f) << c.what;
    // Switched off so that the next case is measured alone. This relies on the fitter skipping
    // inactive children and working out the scale afresh from those that remain.
    child.gameObject().SetActive(false);
  }
}

// Neither group is too tall by itself; what counts is the sum of the reach down from the top and
// the reach up from the bottom.
TEST_F(SafeAreaTest, WhatHangsFromTheTopMustClearWhatStandsOnTheBottom) {
  SafeAreaFitter& fitter = Panel();
  const float canvasHeight = 2000.f / fitter.panel->scaleFactor();
  Child(fitter, "Grid", 1.f, -100.f, canvasHeight * 0.7f, 1.f);
  Child(fitter, "Buttons", 0.f, 50.f, canvasHeight * 0.2f, 0.f);
  Tick();
  EXPECT_NEAR(fitter.fitScale(), 1.f, 1e-4) << "100 + 70% above, 50 + 20% below: they clear each other";
  // The shorter buttons stay active, but the furthest reach from the bottom decides, so this one
  // replaces them in the sum and is not added to it.
  Child(fitter, "Tall buttons", 0.f, 50.f, canvasHeight * 0.3f, 0.f);
  Tick();
  // On a canvas 2000 units high this is 100 + 1400 + 50 + 600 = 2150, giving a scale of 2000 /
  // 2150, about 0.93.
  const float need = 100.f + canvasHeight * 0.7f + 50.f + canvasHeight * 0.3f;
  EXPECT_NEAR(fitter.fitScale(), canvasHeight / need, 1e-4);
}

TEST_F(SafeAreaTest, FollowsTheSafeAreaWhenItChangesAndOnlyThen) {
  SafeAreaFitter& fitter = Panel();
  Tick(3);
  // The one application is the one made when the fitter was added; the three frames since have
  // found nothing new.
  int applied = fitter.applyCount();
  EXPECT_EQ(applied, 1) << "an unchanged safe area does no work";
  engine::Screen::SetSafeArea({44, 100, 912, 1780});
  Tick();
  EXPECT_EQ(fitter.applyCount(), 2);
  // The anchors are the safe area's edges as shares of the 1000 x 2000 screen: 44 / 1000 and (44 +
  // 912) / 1000 across, 100 / 2000 and (100 + 1780) / 2000 up.
  EXPECT_NEAR(fitter.panel->anchorMin.x, 0.044f, 1e-6);
  EXPECT_NEAR(fitter.panel->anchorMax.x, 0.956f, 1e-6);
  EXPECT_NEAR(fitter.panel->anchorMin.y, 0.05f, 1e-6);
  EXPECT_NEAR(fitter.panel->anchorMax.y, 0.94f, 1e-6);
  EXPECT_EQ(fitter.lastSafeArea, engine::Rect(44, 100, 912, 1780));
  engine::Rect r = fitter.panel->screenRect();
  EXPECT_NEAR(r.x, 44.f, 0.5f);
  EXPECT_NEAR(r.width, 912.f, 0.5f);
  Tick(2);
  EXPECT_EQ(fitter.applyCount(), 2);
}

// The anchors depend on the screen size as well as on the safe area, so comparing the area alone
// would miss this change: the top anchor would stay at 1900 / 2000 = 0.95 when it should now be
// 1900 / 2400.
TEST_F(SafeAreaTest, ANewScreenSizeWithTheSameSafeAreaIsAppliedAgain) {
  engine::Screen::SetSafeArea({0, 100, 1000, 1800});
  SafeAreaFitter& fitter = Panel();
  engine::Screen::Set(1000, 2400);  // the device safe area still fits and is kept
  Tick();
  EXPECT_NEAR(fitter.panel->anchorMax.y, 1900.f / 2400.f, 1e-6);
}

// A row 80 units high with a spacing of 10, resized by the component under test. The children
// differ in width so that the widest can be told from the first or the last.
class RowTest : public gametest::GameTest {
 protected:
  RowTest() {
    engine::GameObject& object = engine::GameObject::Create("Row");
    rect = &object.AddComponent<engine::RectTransform>();
    rect->sizeDelta = {0, 80};
    object.AddComponent<engine::HorizontalLayoutGroup>().spacing = 10.f;
    row = &object.AddComponent<ExpandParentOnChildCount>();
  }
  void AddChild(float width) {
    engine::GameObject& child = engine::GameObject::Create("Icon", &row->transform());
    child.AddComponent<engine::RectTransform>().sizeDelta = {width, 60};
  }
  engine::RectTransform* rect = nullptr;
  ExpandParentOnChildCount* row = nullptr;
};

TEST_F(RowTest, WidthFollowsTheChildCountAndTheWidestChild) {
  Tick();
  // The width is the count times (widest + 20), less 10. An empty row therefore comes out at -10,
  // one child of 100 at 120 - 10 = 110 and three at 360 - 10 = 350.
  EXPECT_FLOAT_EQ(rect->size().x, -10.f);
  AddChild(100);
  Tick();
  EXPECT_FLOAT_EQ(rect->size().x, 110.f);
  AddChild(100);
  AddChild(100);
  Tick();
  EXPECT_FLOAT_EQ(rect->size().x, 350.f);
  AddChild(150);
  Tick();
  // The one wider child sets the width for all four places, 4 * 170 - 10 = 670, while the row's
  // height is left as it was.
  EXPECT_FLOAT_EQ(rect->size().x, 4 * (150 + 20) - 10.f);
  EXPECT_FLOAT_EQ(rect->size().y, 80.f);
  // The child size already holds one spacing on both axes: 150 + 10 by 60 + 10. The width adds the
  // spacing a second time per child.
  EXPECT_EQ(row->GetChildSize(), engine::Vec2(160, 70));
}

class DebuggerTest : public gametest::GameTest {
 protected:
  // Static, because it is called to build the base class, when no member of this object exists
  // yet. The content directory it reads is static for the same reason.
  static engine::RuntimeOptions Options() {
    engine::RuntimeOptions o;
    o.contentDir = content_.dir();
    return o;
  }
  DebuggerTest() : gametest::GameTest(Options()) {
    content_.Scene("A", R"({"objects": []})");
    content_.Scene("B", R"({"objects": []})");
    rt_.sceneManager().SetBuildList({"A", "B"});
    EXPECT_EQ(rt_.sceneManager().LoadNow("A"), "");
  }
  // The object is kept inactive while its fields are filled, so the overlay does not wake until it
  // is activated below. Woken earlier, it would see neither the switch, the pool size nor the
  // template.
  Vesk::Debugger& Overlay(bool enabled, int pool = 3) {
    engine::GameObject& object = engine::GameObject::Create("Debugger");
    object.SetActive(false);
    auto& overlay = object.AddComponent<Vesk::Debugger>();
    overlay.enableDebug = enabled;
    overlay.intPoolSize = pool;
    engine::GameObject& line = engine::GameObject::Create("Line", &object.transform());
    // The template is a pattern for the lines and must not show as an empty one, so a line made
    // from it has to be switched on when it is used.
    line.SetActive(false);
    overlay.lineTemplate = &line.AddComponent<engine::Label>();
    object.SetActive(true);
    return overlay;
  }
  static inline coretest::TempContent content_;
};

// The pool of 8 is larger than the three messages, so no line is reused and the list is in the
// order of logging. No frame runs either: a line is there as soon as its message is logged.
TEST_F(DebuggerTest, ShowsEveryLogLineColouredByItsType) {
  Vesk::Debugger& overlay = Overlay(true, 8);
  engine::Log::Exception("boom");
  engine::Log::Warning("careful");
  engine::Log::Info("status empty");
  ASSERT_EQ(overlay.lines().size(), 3u);
  EXPECT_EQ(overlay.lines()[0]->GetText(), "[Exception] boom");
  EXPECT_EQ(overlay.lines()[0]->color, engine::Color(1, 0, 0, 1));
  EXPECT_EQ(overlay.lines()[1]->GetText(), "[Warning] careful");
  EXPECT_EQ(overlay.lines()[1]->color, engine::Color(1, 235.f / 255.f, 4.f / 255.f, 1));
  EXPECT_EQ(overlay.lines()[2]->GetText(), "[Log] status empty");
  EXPECT_EQ(overlay.lines()[2]->color, engine::Color(1, 1, 1, 1));
  EXPECT_TRUE(overlay.lines()[2]->gameObject().activeSelf());
}

TEST_F(DebuggerTest, ReusesTheOldestLineOnceThePoolIsFull) {
  Vesk::Debugger& overlay = Overlay(true, 2);
  for (const char* m : {"one", "two", "three"}) engine::Log::Info(m);
  // The list keeps its slots in place: "one" and "two" fill slots 0 and 1, then "three" overwrites
  // slot 0. The order on screen comes from the children instead, so the reused line is moved to
  // the end as the newest.
  ASSERT_EQ(overlay.lines().size(), 2u);
  EXPECT_EQ(overlay.lines()[0]->GetText(), "[Log] three");
  EXPECT_EQ(overlay.transform().GetChild(overlay.transform().childCount() - 1), &overlay.lines()[0]->transform());
}

TEST_F(DebuggerTest, SwitchedOffItHidesAndHearsNothing) {
  // The switch is obeyed on waking, before a frame has run, so an error logged straight afterwards
  // already goes unheard.
  Vesk::Debugger& overlay = Overlay(false);
  engine::Log::Error("unseen");
  EXPECT_FALSE(overlay.gameObject().activeSelf());
  EXPECT_TRUE(overlay.lines().empty());
}

TEST_F(DebuggerTest, SurvivesSceneLoadsAndALaterCopyRemovesItself) {
  // Held through a Ref, which reads as empty once its object is destroyed. A plain reference could
  // not tell whether the overlay survived the load, and for the copy below it would be left
  // dangling.
  engine::Ref<Vesk::Debugger> overlay = &Overlay(true);
  engine::SceneManager::LoadScene("B");
  Tick();
  ASSERT_TRUE(overlay);
  Vesk::Debugger& copy = Overlay(true);
  engine::Ref<Vesk::Debugger> copyRef = &copy;
  Tick();
  EXPECT_FALSE(copyRef);
  // The copy must leave without taking the shared instance with it. The first overlay also has to
  // go on hearing the log, which the last check shows.
  EXPECT_EQ(Vesk::Debugger::instance.get(), overlay.get());
  engine::Log::Info("after the load");
  EXPECT_EQ(overlay->lines().back()->GetText(), "[Log] after the load");
}

}  // namespace
