/*
 * Plays pointer presses, moves and releases at canvas positions and checks which element hears
 * them. Each test starts with a fresh canvas holding two overlapping buttons, whose click
 * listeners write into a shared journal; comparing the whole journal also catches clicks that
 * should not have happened. The tests change what lies on top or what can be hit, then tap again.
 * The last one swaps the journal for an event trigger and follows one whole drag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"

using namespace uitest;
using engine::Button;
using engine::EventTriggerType;
using engine::Image;
using engine::RectTransform;

namespace {

// Two overlapping 200 x 200 buttons on one canvas (A at 100..300, B at 200..400 on both axes, B
// the later sibling) and a journal of what each heard.
struct EventSystemTest : ::testing::Test {
  // The order of the members matters, as they are set up from top to bottom: the canvas must exist
  // before the buttons, the journal before the listeners that write to it, and A before B so that
  // B is the later sibling.
  UiTest t;
  engine::Canvas& canvas = t.MakeCanvas();
  engine::EventSystem& es = engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  std::vector<std::string> journal;

  // The image gives the button an area the pointer can hit. The listener keeps the name as a bare
  // pointer, so pass a string literal or something else that outlives the button.
  Button& MakeButton(const char* name, engine::Component& parent, Vec2 lowerLeft) {
    RectTransform& r = UiTest::MakeRect(name, parent, {0, 0}, lowerLeft, {200, 200}, {0, 0});
    r.gameObject().AddComponent<Image>();
    Button& b = r.gameObject().AddComponent<Button>();
    b.onClick.AddListener([this, name] { journal.push_back(std::string(name) + ":click"); });
    return b;
  }
  Button& a = MakeButton("A", canvas, {100, 100});
  Button& b = MakeButton("B", canvas, {200, 200});

  void Tap(Vec2 at) {
    t.Down(at);
    t.Up(at);
  }
};

TEST_F(EventSystemTest, TopmostSiblingTakesTheClick) {
  EXPECT_EQ(engine::EventSystem::current(), &es);
  Tap({250, 250});  // both cover it
  Tap({150, 150});  // only A
  EXPECT_EQ(journal, (std::vector<std::string>{"B:click", "A:click"}));
  // First among siblings means drawn first and so lying underneath, which puts A on top.
  b.transform().SetAsFirstSibling();
  Tap({250, 250});
  EXPECT_EQ(journal.back(), "A:click") << "sibling order decides what is on top";
}

TEST_F(EventSystemTest, HigherCanvasSortOrderIsOnTop) {
  engine::Canvas& over = t.MakeCanvas("Over", 5);
  // C and D both cover 150 to 350, so the tap at 250 lies within all four buttons and only the
  // order of the canvases decides.
  MakeButton("C", over, {150, 150});
  engine::Canvas& under = t.MakeCanvas("Under", -1);
  MakeButton("D", under, {150, 150});
  Tap({250, 250});
  EXPECT_EQ(journal, (std::vector<std::string>{"C:click"}));
  // Now Over lies below even Under, and the first canvas is on top again, with B as its later
  // sibling.
  over.sortingOrder = -5;
  Tap({250, 250});
  EXPECT_EQ(journal.back(), "B:click");
}

TEST_F(EventSystemTest, RaycastTargetOffAndNonBlockingGroupsFallThrough) {
  b.GetComponent<Image>()->raycastTarget = false;
  Tap({250, 250});
  b.GetComponent<Image>()->raycastTarget = true;
  b.gameObject().AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
  Tap({260, 260});
  EXPECT_EQ(journal, (std::vector<std::string>{"A:click", "A:click"}));
  // A ends at 300, so only B covers this point.
  Tap({350, 350});
  EXPECT_EQ(journal.size(), 2u) << "nothing takes a hit that only B's see-through area covers";
  t.Move({350, 350});
  EXPECT_FALSE(es.IsPointerOverGameObject());
  t.Move({150, 150});
  EXPECT_TRUE(es.IsPointerOverGameObject());
}

TEST_F(EventSystemTest, DisabledGraphicsAndGroupsAddedEarlyAreHonoured) {
  b.GetComponent<Image>()->SetEnabled(false);
  Tap({250, 250});
  b.GetComponent<Image>()->SetEnabled(true);
  // A group placed on an object before its rectangle still counts.
  auto& go = engine::GameObject::Create("Cover", &canvas.transform());
  go.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
  RectTransform& cover = go.AddComponent<RectTransform>();
  // Anchors at opposite corners with no extra size stretch the cover over the whole canvas. As the
  // last sibling it would take the tap meant for B if its group were ignored.
  cover.anchorMin = {0, 0};
  cover.anchorMax = {1, 1};
  cover.sizeDelta = {0, 0};
  go.AddComponent<Image>();
  Tap({260, 260});
  EXPECT_EQ(journal, (std::vector<std::string>{"A:click", "B:click"}));
}

TEST_F(EventSystemTest, NonInteractableButtonSwallowsTheClick) {
  b.interactable = false;
  Tap({250, 250});
  b.interactable = true;
  // This time the button's own flag is on and the group alone switches it off; the state must
  // still end up Disabled.
  b.gameObject().AddComponent<engine::CanvasGroup>().interactable = false;
  Tap({250, 250});
  EXPECT_TRUE(journal.empty()) << "A underneath must not react either";
  EXPECT_EQ(b.state(), engine::Selectable::State::Disabled);
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameElement) {
  // The press belongs to A and the release lands on B, so neither is clicked. The second round
  // leaves B and comes back before the release, which does count, hence exactly one entry.
  t.Down({150, 150});  // on A only
  t.Move({350, 350});  // over to B
  t.Up({350, 350});
  t.Down({350, 350});
  t.Move({150, 150});
  t.Move({355, 355});  // back onto B before letting go
  t.Up({355, 355});
  EXPECT_EQ(journal, (std::vector<std::string>{"B:click"}));
}

TEST_F(EventSystemTest, ChoiceButtonsNeedAFreshPress) {
  // A finger already down on empty screen slides onto B: no click.
  t.Down({600, 600});
  t.Move({350, 350});
  t.Up({350, 350});
  // A finger held where a button then appears: no click on release.
  Button& late = MakeButton("Late", canvas, {500, 500});
  // Hidden while the finger goes down, so the press lands on nothing; the three frames then give
  // the event system time to notice the button under the finger.
  late.gameObject().SetActive(false);
  t.Down({550, 550});
  late.gameObject().SetActive(true);
  t.Frame(3);
  t.Up({550, 550});
  EXPECT_TRUE(journal.empty());
  Tap({550, 550});
  EXPECT_EQ(journal, (std::vector<std::string>{"Late:click"})) << "a fresh press clicks it";
}

TEST_F(EventSystemTest, PressedButtonTintsItsGraphicAndRecovers) {
  Image& img = *a.GetComponent<Image>();
  t.Move({150, 150});
  EXPECT_EQ(a.state(), engine::Selectable::State::Highlighted);
  t.Down({150, 150});
  EXPECT_EQ(a.state(), engine::Selectable::State::Pressed);
  EXPECT_EQ(img.stateTint(), a.colors.pressedColor);
  // Leaving while still pressed and letting go outside must not leave the button stuck in its
  // pressed look.
  t.Move({650, 650});
  t.Up({650, 650});
  EXPECT_EQ(a.state(), engine::Selectable::State::Normal);
  EXPECT_EQ(img.stateTint(), a.colors.normalColor);
}

TEST_F(EventSystemTest, TriggerEntriesGetTheirKindWithPointerData) {
  RectTransform& pad = UiTest::MakeRect("Pad", canvas, {0, 0}, {600, 600}, {300, 300}, {0, 0});
  pad.gameObject().AddComponent<Image>();
  auto& trigger = pad.gameObject().AddComponent<engine::EventTrigger>();
  std::vector<std::string> seen;
  // Writes each event as kind@x,press x,delta x. The returned listener copies the label but refers
  // to the list, which therefore has to outlive the trigger's use.
  auto note = [&](const char* what) {
    return [&seen, what](const engine::PointerEventData& d) {
      seen.push_back(std::string(what) + "@" + std::to_string(int(d.position.x)) + "," +
                     std::to_string(int(d.pressPosition.x)) + "," + std::to_string(int(d.delta.x)));
    };
  };
  for (auto [kind, name] : {std::pair{EventTriggerType::PointerDown, "down"},
                            {EventTriggerType::BeginDrag, "begin"},
                            {EventTriggerType::Drag, "drag"},
                            {EventTriggerType::EndDrag, "end"},
                            {EventTriggerType::PointerUp, "up"},
                            {EventTriggerType::PointerClick, "click"},
                            {EventTriggerType::PointerEnter, "enter"},
                            {EventTriggerType::PointerExit, "exit"}})
    trigger.AddListener(kind, note(name));
  t.Move({650, 650});
  t.Down({650, 650});
  // Moves only 5 from the press, so no drag begins. The next move ends 50 away and reports begin
  // and drag together, with a delta of 45 counted from 655 rather than from the press.
  t.Move({655, 650});  // under the drag threshold
  t.Move({700, 650});
  t.Up({700, 650});
  t.Move({50, 50});
  // A drag that ends on the same element still clicks, and the click comes between up and end. The
  // press position stays at 650 after the release, as the exit entry shows.
  EXPECT_EQ(seen, (std::vector<std::string>{"enter@650,0,650", "down@650,650,0", "begin@700,650,45", "drag@700,650,45",
                                            "up@700,650,0", "click@700,650,0", "end@700,650,0", "exit@50,650,-650"}));
}

}  // namespace
