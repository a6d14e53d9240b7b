// What a scene prepares when it loads is reused in the middle of a fight: a tween that starts,
// rewinds or restarts, and a localized label that switches on, touch no heap, and still show
// what they did before (a restart runs from where the object stands, a label the current language).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AllTypes.h"
#include "AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Localization.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizedLabel.h"

namespace {

struct Prepared : ::testing::Test {
  Prepared() {
    engine::Log::SetEcho(false);
    rumble::RegisterAllTypes(engine::TypeRegistry::Get());
    engine::Localization::Load(rt.contentDir());
    engine::Localization::SetLanguage(engine::SystemLanguage::English);
  }
  ~Prepared() override { engine::Log::SetEcho(true); }

  engine::Runtime rt{engine::RuntimeOptions{RUMBLE_DEFAULT_CONTENT_DIR, true}};

  void Frames(int n) { rt.TickFrames(n, 0.1f); }
  static long AllocationsOf(const std::function<void()>& act) {
    const long before = alloccount::Allocations();
    act();
    return alloccount::Allocations() - before;
  }
};

// A prop that rises 4 units over a second when told to, as a room's doors and markers do.
engine::TweenAnimation& Riser(engine::GameObject& go, engine::TweenKind kind) {
  auto& a = go.AddComponent<engine::TweenAnimation>();
  a.animationType = kind;
  a.endValueV3 = {0.f, 4.f, 0.f};
  a.isRelative = true;
  a.duration = 1.f;
  a.easeType = engine::Ease::Linear;
  a.autoPlay = false;
  a.id = "rise";
  return a;
}

TEST_F(Prepared, TweensOfASceneStartRewindAndRestartWithoutAllocating) {
  struct Case {
    const char* name;
    engine::TweenKind kind;
    float (*read)(const engine::Transform&);
  };
  const Case cases[] = {
      {"local move", engine::TweenKind::LocalMove, [](const engine::Transform& t) { return t.localPosition().y; }},
      {"move", engine::TweenKind::Move, [](const engine::Transform& t) { return t.position().y; }},
      {"scale", engine::TweenKind::Scale, [](const engine::Transform& t) { return t.localScale().y; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A room's prop made switched off: its tween wakes only when the room opens.
    auto& prop = engine::GameObject::Create(std::string("Prop ") + c.name);
    engine::TweenAnimation& rise = Riser(prop, c.kind);
    prop.SetActive(false);
    prop.PrepareTree();
    Frames(1);
    const float rest = c.read(prop.transform());
    EXPECT_EQ(AllocationsOf([&] {
                prop.SetActive(true);
                Frames(1);  // wakes and starts
                rise.DOPlay();
                Frames(5);
              }),
              0);
    EXPECT_NEAR(c.read(prop.transform()), rest + 2.f, 1e-3f);
    EXPECT_EQ(AllocationsOf([&] {
                rise.DORewind();
                Frames(1);
              }),
              0);
    EXPECT_NEAR(c.read(prop.transform()), rest, 1e-3f);
    // A restart runs from where the prop stands now, so it rises 4 more from a quarter up.
    rise.DOPlay();
    Frames(1);
    const float from = c.read(prop.transform());
    EXPECT_NEAR(from, rest + 0.4f, 1e-3f);
    EXPECT_EQ(AllocationsOf([&] {
                rise.DORestart();
                engine::TweenAnimation::RestartById("rise");  // by id, as a level's triggers do
                Frames(10);
              }),
              0);
    EXPECT_NEAR(c.read(prop.transform()), from + 4.f, 1e-3f);
    EXPECT_FALSE(rise.IsPlaying());
    engine::Destroy(prop);
    Frames(1);
  }
}

TEST_F(Prepared, LocalizedLabelsSwitchOnWithoutAllocatingAndShowTheCurrentLanguage) {
  auto& hud = engine::GameObject::Create("Stage caption");
  auto& label = hud.AddComponent<engine::Label>();
  auto& localized = hud.AddComponent<engine::LocalizedLabel>();
  localized.textId = engine::TextId::Stage;
  hud.SetActive(false);
  hud.PrepareTree();
  Frames(1);
  const std::string english = engine::Localization::Get(engine::TextId::Stage);
  EXPECT_EQ(label.text, english);
  EXPECT_EQ(AllocationsOf([&] {
              for (int i = 0; i < 3; ++i) {
                hud.SetActive(true);
                Frames(1);
                hud.SetActive(false);
                Frames(1);
              }
            }),
            0);
  EXPECT_EQ(label.text, english);
  // A change of language while the label is off shows once it is on; a text written over it is put back.
  engine::Localization::SetLanguage(engine::SystemLanguage::French);
  const std::string french = engine::Localization::Get(engine::TextId::Stage);
  ASSERT_NE(french, english);
  hud.SetActive(true);
  Frames(1);
  EXPECT_EQ(label.text, french);
  hud.SetActive(false);
  label.text = "scribbled";
  hud.SetActive(true);
  EXPECT_EQ(label.text, french);
}

}  // namespace
