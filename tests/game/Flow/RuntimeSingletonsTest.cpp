// The game's `instance` singletons are kept per runtime: a runtime made beside or after another
// never reaches the other's manager, controller or HUD, and a game manager of a second runtime is
// not taken for a late duplicate of the first one's.
#include <functional>
#include <memory>

#include "Script/Character/CharacterController.h"
#include "Script/Character/Combo.h"
#include "Script/Manager/LevelManager.h"
#include "Script/UI/SmallIconManager.h"
#include "Script/UI/UIController.h"
#include "game/GameFixture.h"

namespace {

using engine::Runtime;
using Vesk::GameManager;
using Vesk::Gameplay::CharacterController;
using Vesk::Gameplay::Combo;
using Vesk::Gameplay::LevelManager;
using Vesk::UI::SmallIconManager;
using Vesk::UI::UIController;

struct Singleton {
  const char* name;
  std::function<engine::Component*()> make;  // a new object with the component, in the current runtime
  std::function<engine::Component*()> read;  // the singleton as the current runtime sees it
};

template <class T>
Singleton Of(const char* name) {
  return {name, [name] { return &engine::GameObject::Create(name).AddComponent<T>(); },
          [] { return static_cast<engine::Component*>(T::instance.get()); }};
}

const Singleton kSingletons[] = {
    Of<GameManager>("GameManager"),    Of<LevelManager>("LevelManager"),
    Of<CharacterController>("Player"), Of<Combo>("Combo"),
    Of<UIController>("UIController"),  Of<SmallIconManager>("SmallIconManager"),
};

class RuntimeSingletons : public gametest::GameTest {};

TEST_F(RuntimeSingletons, ARuntimeBesideAnotherSeesOnlyItsOwn) {
  for (const Singleton& s : kSingletons) {
    SCOPED_TRACE(s.name);
    engine::Component* first = s.make();
    ASSERT_EQ(s.read(), first);
    {
      Runtime beside;
      EXPECT_EQ(s.read(), nullptr) << "the newer runtime is current and has made none";
      engine::Component* second = s.make();
      EXPECT_EQ(s.read(), second);
      EXPECT_TRUE(second->gameObject().IsAlive()) << "not removed as a copy of the other runtime's";
      {
        const Runtime::Scope scope(rt_);
        EXPECT_EQ(s.read(), first);
      }
      EXPECT_EQ(s.read(), second);
    }
    EXPECT_EQ(s.read(), first) << "ending the newer runtime leaves the older one's";
  }
}

TEST_F(RuntimeSingletons, ARuntimeMadeAfterAnotherEndedStartsWithNone) {
  auto earlier = std::make_unique<Runtime>();
  for (const Singleton& s : kSingletons) s.make();
  earlier.reset();
  Runtime later;
  for (const Singleton& s : kSingletons) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(s.read(), nullptr);
    engine::Component* mine = s.make();
    EXPECT_EQ(s.read(), mine);
  }
}

TEST_F(RuntimeSingletons, ALaterGameManagerInTheSameRuntimeStillRemovesItself) {
  GameManager& first = Manager();
  engine::Ref<GameManager> copy = &engine::GameObject::Create("GameManager (copy)").AddComponent<GameManager>();
  Tick();
  EXPECT_EQ(GameManager::instance.get(), &first);
  EXPECT_FALSE(copy);
}

}  // namespace
