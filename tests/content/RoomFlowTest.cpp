// Levels played through by the bot as shipped: the enemies of a room that has risen but not
// started wait on its floor, so none of them ever comes beside the fighter before its room starts
// (where it could neither be punched nor hit back).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "LevelPlay.h"
#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Enemy/EnemyController.h"
#include "Script/Room/UpgradeTrigger/AbstractUpgradeTriggerModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizedLabel.h"

namespace {

using Vesk::Gameplay::AbstractUpgradeTriggerModule;
using Vesk::Gameplay::CharacterController;
using Vesk::Gameplay::EnemyController;

// Bot-played runs of levels 1, 4 and 8 are checked after every frame for a living, active enemy
// that is near the fighter although its isInit is still false. The helper scans the active scene
// and returns a name, and a name stops the test. A second test gathers the pickups of level 1,
// switches them on one after another and compares two labels of each with the French texts. Both
// tests build a LevelPlay first, because the lookups go through the global active scene.
constexpr float kBeside = 1.6f;  // world units: within a punch or two of the fighter
// 18000 frames, five minutes at 60 a second, so a level that never ends cannot hang the test.
constexpr int kMaxFrames = 60 * 300;

// The first waiting enemy found beside the fighter, or empty.
std::string WaitingEnemyBesideTheFighter() {
  // Empty therefore also means that there is no living fighter to measure from.
  CharacterController* player = CharacterController::instance.get();
  if (!player || !player->status || player->status->isDead) return {};
  const engine::Vec3 me = player->transform().position();
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
    for (EnemyController* enemy : root->GetComponentsInChildren<EnemyController>(false)) {
      if (enemy->isInit || enemy->status->isDead || !enemy->gameObject().activeInHierarchy()) continue;
      // The distance includes height: an enemy straight below the fighter by 2 units is 2 away and
      // not reported. Exactly 1.6 does not count either.
      if (glm::distance(enemy->transform().position(), me) < kBeside) return enemy->gameObject().name();
    }
  return {};
}

TEST(RoomFlow, NoEnemyComesBesideTheFighterBeforeItsRoomStarts) {
  for (int level : {1, 4, 8}) {
    levelplay::LevelPlay play(levelplay::LevelName(level), 1);
    int frame = 0;
    for (; !play.over() && frame < kMaxFrames; ++frame) {
      play.Frame();
      const std::string beside = WaitingEnemyBesideTheFighter();
      // ASSERT leaves the whole test at the first find, so one misplaced enemy is not reported
      // again on each later frame.
      ASSERT_TRUE(beside.empty()) << "Level " << level << ", frame " << frame << ": '" << beside
                                  << "' stands beside the fighter before its room started";
    }
    // A clean run proves little unless the level was won, since a bot that lost or ran out of
    // frames may not have seen the later rooms.
    EXPECT_EQ(play.Finish().result, rumble::autoplay::Outcome::Won) << "Level " << level;
  }
}

// Every pickup of a level, shown, names its own power-up and its effect in the player's language.
TEST(RoomFlow, EachPickupShowsItsOwnNameAndEffectInThePlayersLanguage) {
  using engine::TextId;
  // Keyed by the first word of the object's name. The ids cannot be derived from it: GemBag shows
  // GemGet, and PowerUp pairs AttackUp with PowerUpEffect.
  const std::map<std::string, std::pair<TextId, TextId>> kinds = {
      {"AttackSpeedUp", {TextId::AttackSpeedUp, TextId::AttackSpeedUpEffect}},
      {"CriticalChanceUp", {TextId::CriticalChanceUp, TextId::CriticalChanceUpEffect}},
      {"CriticalDamageUp", {TextId::CriticalDamageUp, TextId::CriticalDamageUpEffect}},
      {"DoubleAttack", {TextId::DoubleAttack, TextId::DoubleAttackEffect}},
      {"DragonUppercut", {TextId::DragonUppercut, TextId::DragonUppercutEffect}},
      {"EvasionUp", {TextId::Evasion, TextId::EvasionEffect}},
      {"GemBag", {TextId::GemGet, TextId::GemGetEffect}},
      {"HealPotion", {TextId::Heal, TextId::HealEffect}},
      {"HealthUp", {TextId::HealthUp, TextId::HealthUpEffect}},
      {"Knockback", {TextId::Knockback, TextId::KnockbackEffect}},
      {"MillionPunch", {TextId::MillionPunch, TextId::MillionPunchEffect}},
      {"MoveSpeedUp", {TextId::MoveSpeedUp, TextId::MoveSpeedUpEffect}},
      {"PowerUp", {TextId::AttackUp, TextId::PowerUpEffect}},
      {"Regeneration", {TextId::Regeneration, TextId::RegenerationEffect}},
      {"TornadoPunch", {TextId::TornadoPunch, TextId::TornadoPunchEffect}},
      {"WheelPunch", {TextId::WheelPunch, TextId::WheelPunchEffect}},
  };
  levelplay::LevelPlay play(levelplay::LevelName(1), 1);
  // Get takes only an id, so the language has to be set before the expected texts are looked up.
  engine::Localization::SetLanguage(engine::SystemLanguage::French);
  std::vector<AbstractUpgradeTriggerModule*> pickups;
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
    for (auto* pickup : root->GetComponentsInChildren<AbstractUpgradeTriggerModule>(true)) pickups.push_back(pickup);
  // With no pickups the loop below would pass without checking anything.
  ASSERT_FALSE(pickups.empty());
  for (AbstractUpgradeTriggerModule* pickup : pickups) {
    const std::string name = pickup->gameObject().name();
    // "HealPotion (2)" gives "HealPotion"; a name without a space is used whole, as find then
    // returns npos.
    const auto kind = kinds.find(name.substr(0, name.find(' ')));
    ASSERT_NE(kind, kinds.end()) << "a pickup of an unknown kind: " << name;
    // An object is active in the hierarchy only if all its ancestors are, so the walk goes up to
    // the root.
    for (engine::Transform* t = &pickup->transform(); t; t = t->parent()) t->gameObject().SetActive(true);
    play.Frame();
    for (auto [line, id] :
         {std::pair{"Badge/Name", kind->second.first}, std::pair{"Badge/Effect", kind->second.second}}) {
      engine::Transform* shown = pickup->transform().Find(line);
      ASSERT_TRUE(shown) << name << " has no " << line;
      auto* label = shown->gameObject().GetComponent<engine::Label>();
      ASSERT_TRUE(label) << name << " " << line;
      EXPECT_EQ(label->text, engine::Localization::Get(id)) << name << " " << line;
    }
  }
}

}  // namespace
