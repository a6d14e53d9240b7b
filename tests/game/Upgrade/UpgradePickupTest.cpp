// The sixteen pickups: each applies its power-up, shows and levels its HUD icon, records its name
// for the result and hands play to the next room.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Script/Enemy/EnemyController.h"
#include "Script/Manager/LevelManager.h"
#include "Script/Room/RoomController.h"
#include "Script/Room/UpgradeTrigger/AttackSpeedUpTriggerModule.h"
#include "Script/Room/UpgradeTrigger/CriticalChanceUpTriggerModule.h"
#include "Script/Room/UpgradeTrigger/CriticalDamageUpTriggerModule.h"
#include "Script/Room/UpgradeTrigger/DoubleAttackTriggerModule.h"
#include "Script/Room/UpgradeTrigger/DragonUppercutTriggerModule.h"
#include "Script/Room/UpgradeTrigger/EvasionUpTriggerModule.h"
#include "Script/Room/UpgradeTrigger/GemGetTriggerModule.h"
#include "Script/Room/UpgradeTrigger/HealTriggerModule.h"
#include "Script/Room/UpgradeTrigger/HealthUpTriggerModule.h"
#include "Script/Room/UpgradeTrigger/KnockbackTriggerModule.h"
#include "Script/Room/UpgradeTrigger/MillionPunchTriggerModule.h"
#include "Script/Room/UpgradeTrigger/MoveSpeedUpTriggerModule.h"
#include "Script/Room/UpgradeTrigger/PowerUpTriggerModule.h"
#include "Script/Room/UpgradeTrigger/RegenerationTriggerModule.h"
#include "Script/Room/UpgradeTrigger/TornadoPunchTriggerModule.h"
#include "Script/Room/UpgradeTrigger/WheelPunchTriggerModule.h"
#include "Script/UI/PowerUpSmallIcon.h"
#include "Script/UI/SmallIconManager.h"
#include "engine/core/EventBus.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Label.h"
#include "game/Upgrade/UpgradeFixture.h"

namespace {

using namespace gametest;

// Ties a pickup type to the icon it should show and the module it should level, so a pickup wired
// to the wrong module is noticed.
struct PickupCase {
  const char* icon;  // the icon's object name; the pickup's name contains it
  std::function<AbstractUpgradeTriggerModule&(engine::GameObject&)> add;
  AbstractUpgradeModule* (CharacterUpgradeModule::*module)() const;
};

// Wraps the creation of one pickup type in a function with a common signature. The type is fixed
// at compile time, yet the table can hold the different types side by side.
template <class P>
std::function<AbstractUpgradeTriggerModule&(engine::GameObject&)> Add() {
  return [](engine::GameObject& go) -> AbstractUpgradeTriggerModule& { return go.AddComponent<P>(); };
}

// Row order matters: a test uses index 10 for power, and another compares row addresses to tell
// which pickups came earlier.
const PickupCase kUpgradePickups[] = {
    {"AttackSpeedUp", Add<AttackSpeedUpTriggerModule>(), &CharacterUpgradeModule::getAttackSpeedUpgrade},
    {"CriticalChanceUp", Add<CriticalChanceUpTriggerModule>(), &CharacterUpgradeModule::getCriticalChanceUpgrade},
    {"CriticalDamageUp", Add<CriticalDamageUpTriggerModule>(), &CharacterUpgradeModule::getCriticalDamageUpgrade},
    {"DoubleAttack", Add<DoubleAttackTriggerModule>(), &CharacterUpgradeModule::getDoubleAttackUpgrade},
    {"DragonUppercut", Add<DragonUppercutTriggerModule>(), &CharacterUpgradeModule::getDragonUppercutUpgrade},
    {"EvasionUp", Add<EvasionUpTriggerModule>(), &CharacterUpgradeModule::getEvasionUpgrade},
    {"HealthUp", Add<HealthUpTriggerModule>(), &CharacterUpgradeModule::getHealthUpgrade},
    {"Knockback", Add<KnockbackTriggerModule>(), &CharacterUpgradeModule::getKnockbackUpgrade},
    {"MillionPunch", Add<MillionPunchTriggerModule>(), &CharacterUpgradeModule::getMillionPunchUpgrade},
    {"MoveSpeedUp", Add<MoveSpeedUpTriggerModule>(), &CharacterUpgradeModule::getMoveSpeedUpgrade},
    {"PowerUp", Add<PowerUpTriggerModule>(), &CharacterUpgradeModule::getPowerUpgrade},
    {"Regeneration", Add<RegenerationTriggerModule>(), &CharacterUpgradeModule::getRegenerationUpgrade},
    {"TornadoPunch", Add<TornadoPunchTriggerModule>(), &CharacterUpgradeModule::getTornadoPunchUpgrade},
    {"WheelPunch", Add<WheelPunchTriggerModule>(), &CharacterUpgradeModule::getWheelPunchUpgrade},
};

class PickupTest : public UpgradeTest {
 protected:
  // Builds on the player from UpgradeTest and adds a level manager, a row of HUD icons and two
  // linked rooms. It does not tick, so tests can still add pickups before the first frames.
  PickupTest() {
    BuildPlayer();
    level = &engine::GameObject::Create("LevelManager").AddComponent<LevelManager>();
    engine::GameObject& row = engine::GameObject::Create("IconRow");
    icons = &row.AddComponent<Vesk::UI::SmallIconManager>();
    // The names must cover the icon column of kUpgradePickups, because tests use the result of
    // Icon without a null check. Gem and Heal are extra, for the two pickups that level no module.
    for (const char* name : {"AttackSpeedUp", "CriticalChanceUp", "CriticalDamageUp", "DoubleAttack", "DragonUppercut",
                             "EvasionUp", "HealthUp", "Knockback", "MillionPunch", "MoveSpeedUp", "PowerUp",
                             "Regeneration", "TornadoPunch", "WheelPunch", "Gem", "Heal"}) {
      engine::GameObject& go = engine::GameObject::Create(name, &row.transform());
      auto& icon = go.AddComponent<PowerUpSmallIcon>();
      icon.TmpLevel = &engine::GameObject::Create("Level", &go.transform()).AddComponent<engine::Label>();
      // Icons start hidden, so an active one later shows that a pickup turned it on.
      go.SetActive(false);
      icons->listOfSmallIcon.push_back(&icon);
    }
    room = &MakeRoom("Room", true);
    next = &MakeRoom("Next", false);
    // Taking a pickup hands play to the room linked here, which is why a second room is needed at
    // all.
    room->roomNext = next;
    engine::GameObject& guard = engine::GameObject::Create("Guard", &next->transform());
    guard.AddComponent<CharacterStatusModule>().fltHealth = 5.f;
    next->listEnemies.push_back(&guard.AddComponent<EnemyController>());
  }
  RoomController& MakeRoom(const char* name, bool starting) {
    auto& r = engine::GameObject::Create(name).AddComponent<RoomController>();
    r.isStartingRoom = starting;
    return r;
  }
  // A pickup named "<icon> Pickup" with its effect, inside the room.
  AbstractUpgradeTriggerModule& Pickup(const PickupCase& c) { return Pickup(c.icon, c.add); }
  // The object name must contain the icon's name, as that is how the pickup finds its icon:
  // PowerUp gives PowerUp Pickup. The pickup becomes a child of the starting room.
  AbstractUpgradeTriggerModule& Pickup(const std::string& icon,
                                       const std::function<AbstractUpgradeTriggerModule&(engine::GameObject&)>& add) {
    engine::GameObject& go = engine::GameObject::Create(icon + " Pickup", &room->transform());
    AbstractUpgradeTriggerModule& p = add(go);
    p.particle = &engine::GameObject::Create("Burst", &go.transform()).AddComponent<engine::ParticleSystem>();
    // The burst starts inactive, so a test can see that taking the pickup switched it on.
    p.particle->gameObject().SetActive(false);
    return p;
  }
  // Looks an icon up by its exact object name and gives null when there is none.
  PowerUpSmallIcon* Icon(const std::string& name) {
    for (auto& icon : icons->listOfSmallIcon)
      if (icon->gameObject().name() == name) return icon.get();
    return nullptr;
  }
  // Reads the level recorded for an icon from two parallel lists, where the same index belongs to
  // the same icon. It returns text so that an icon never recorded reads as none. Needs
  // manager_->resultData to be set.
  std::string Count(const std::string& name) const {
    const auto& r = *manager_->resultData;
    for (std::size_t i = 0; i < r.listStrSmallIcon.size(); ++i)
      if (r.listStrSmallIcon[i] == name) return std::to_string(r.listIntLevelIcon[i]);
    return "none";
  }

  LevelManager* level = nullptr;
  Vesk::UI::SmallIconManager* icons = nullptr;
  RoomController* room = nullptr;
  RoomController* next = nullptr;
};

TEST_F(PickupTest, EachUpgradePickupLevelsItsModuleShowsItsIconAndHandsPlayOn) {
  std::vector<AbstractUpgradeTriggerModule*> pickups;
  // The pickups are made in table order before the first frames, so pickups[i] belongs to row i
  // below.
  for (const PickupCase& c : kUpgradePickups) pickups.push_back(&Pickup(c));
  Tick(2);
  // A fresh result makes the recorded counts start from nothing, so a count of 1 comes from the
  // pickup just taken.
  manager_->NewResultData();
  for (std::size_t i = 0; i < std::size(kUpgradePickups); ++i) {
    const PickupCase& c = kUpgradePickups[i];
    SCOPED_TRACE(c.icon);
    // The stage is read again for each pickup because every one taken moves it on by one.
    const int stageBefore = level->intSubStage;
    pickups[i]->TriggerUpgrade();
    AbstractUpgradeModule* m = (holder->*c.module)();
    EXPECT_EQ(m->intCurrentLevel, 1);
    // Looks through the other rows for modules that were levelled by mistake. On the third pass,
    // for instance, just the first two rows may have a level.
    for (const PickupCase& other : kUpgradePickups) {
      // Only the pickups taken so far have levelled their modules.
      if (&other != &c && (holder->*other.module)()->intCurrentLevel > 0) {
        // Both addresses lie in the same array, so a smaller one means an earlier row whose pickup
        // was already taken.
        EXPECT_LT(&other, &c) << other.icon << " was levelled by the wrong pickup";
      }
    }
    PowerUpSmallIcon* icon = Icon(c.icon);
    EXPECT_TRUE(icon->gameObject().activeSelf());
    EXPECT_EQ(icon->TmpLevel->GetText(), "1");
    EXPECT_EQ(Count(c.icon), "1");
    EXPECT_EQ(level->intSubStage, stageBefore + 1) << "the next room is set up";
  }
}

TEST_F(PickupTest, TakingAPowerUpAThirdTimeShowsThreeAndCountsThree) {
  AbstractUpgradeTriggerModule& p = Pickup(kUpgradePickups[10]);  // power
  Tick(2);
  // The same pickup is triggered directly three times, which must raise the one icon and its
  // recorded count rather than add new entries.
  for (int i = 0; i < 3; ++i) p.TriggerUpgrade();
  EXPECT_EQ(Icon("PowerUp")->TmpLevel->GetText(), "3");
  EXPECT_EQ(Count("PowerUp"), "3");
  // Power follows the count: 10 plus three levels of 5 is 25.
  EXPECT_FLOAT_EQ(live->fltPower, 25.f);
}

TEST_F(PickupTest, TakingLeavesTheEffectInTheWorldAndSinksTheRoom) {
  room->transform().SetPosition({0, 0, 10});
  AbstractUpgradeTriggerModule& p = Pickup(kUpgradePickups[10]);
  // The room stands at z 10, so this local offset puts the pickup at 2, 1, 10 in the world. The
  // checks below rely on x 2 and z 10.
  p.transform().SetLocalPosition({2, 1, 0});
  Tick(2);
  p.TriggerUpgrade();
  engine::GameObject& burst = p.particle->gameObject();
  EXPECT_TRUE(burst.activeSelf());
  // The burst must be detached from the pickup, because it would otherwise vanish along with the
  // room when that is switched off.
  EXPECT_EQ(burst.transform().parent(), nullptr);
  // The room leaves over time rather than at once, so enough frames have to pass before it is
  // found inactive.
  TickSeconds(0.6f);
  EXPECT_FALSE(room->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(burst.transform().position().z, 10.f) << "it stayed where the pickup stood";
  EXPECT_FLOAT_EQ(burst.transform().position().x, 2.f);
}

// What the HUD hears of a gem pickup, to fly the gems to its counter.
class DropsHeard : public engine::Component {
 public:
  // Events are kept as copies in the order they arrive, so a test can check both how many there
  // were and what they carried.
  std::vector<Vesk::Gameplay::GemsDropped> drops;
  // Subscribes on waking, so the listener has to be in the scene before the pickup is taken.
  void Awake() override { engine::EventBus::Listen(*this, &DropsHeard::Heard); }
  void Heard(const Vesk::Gameplay::GemsDropped& d) { drops.push_back(d); }
};

TEST_F(PickupTest, AGemPickupPaysAndAHealNeverGoesAboveTheMaximum) {
  auto& heard = engine::GameObject::Create("Hud").AddComponent<DropsHeard>();
  // Pickup returns the base type. The cast is valid because the function passed in creates exactly
  // this type, and it is needed to reach the gem amount.
  auto& gem = static_cast<GemGetTriggerModule&>(Pickup("Gem", Add<GemGetTriggerModule>()));
  gem.intGemGet = 35;
  gem.transform().SetPosition({3, 0, 4});
  auto& heal = static_cast<HealTriggerModule&>(Pickup("Heal", Add<HealTriggerModule>()));
  heal.intHealValue = 30;
  Tick(2);
  gem.TriggerUpgrade();
  EXPECT_EQ(manager_->intGemHave, 35);
  // The payment has to reach the settings store as well as the manager's running total; both start
  // from zero here, so both read 35.
  EXPECT_EQ(engine::SettingsStore::GetInt("PI_Gem_Have", 0), 35);
  // Stops the test here if no event came, since the lines below read the first entry.
  ASSERT_EQ(heard.drops.size(), 1u);
  EXPECT_EQ(heard.drops[0].gems, 35);
  EXPECT_EQ(heard.drops[0].position, engine::Vec3(3, 0, 4)) << "the gems fly from where they were picked up";
  EXPECT_TRUE(Icon("Gem")->gameObject().activeSelf());
  EXPECT_EQ(Icon("Gem")->TmpLevel->GetText(), "") << "no level on a gem icon";
  // At 90 of 100, a heal of 30 would reach 120, so ending at 100 shows the cap at work.
  live->SetCurrentHealth(90.f);
  heal.TriggerUpgrade();
  EXPECT_FLOAT_EQ(live->fltCurrentHealth, 100.f);
  EXPECT_EQ(Count("Heal"), "1");
}

TEST_F(PickupTest, OnlyThePlayerWalkingInTakesItAndNeverAnAdsPickup) {
  AbstractUpgradeTriggerModule& p = Pickup(kUpgradePickups[10]);
  Tick(2);
  engine::GameObject& bullet = engine::GameObject::Create("Bullet");
  // The tag decides who may take the pickup, so a collider tagged Enemy must leave the module at
  // level 0.
  bullet.SetTag("Enemy");
  p.OnTriggerEnter(bullet.AddComponent<engine::BoxCollider>());
  EXPECT_EQ(holder->getPowerUpgrade()->intCurrentLevel, 0);
  engine::GameObject& feet = engine::GameObject::Create("Feet");
  feet.SetTag("Player");
  auto& feetCollider = feet.AddComponent<engine::BoxCollider>();
  // The same player collider is used with the flag on and then off, so the flag alone explains why
  // the first entry does nothing.
  p.isAds = true;
  p.OnTriggerEnter(feetCollider);
  EXPECT_EQ(holder->getPowerUpgrade()->intCurrentLevel, 0);
  p.isAds = false;
  p.OnTriggerEnter(feetCollider);
  EXPECT_EQ(holder->getPowerUpgrade()->intCurrentLevel, 1);
}

TEST_F(PickupTest, APickupWithoutAnIconStillAppliesItsPowerUp) {
  // No icon is called Mystery, so the lookup finds nothing. Power still has to rise from 10 to 15,
  // and no entry may be added to the result.
  AbstractUpgradeTriggerModule& p = Pickup("Mystery", Add<PowerUpTriggerModule>());
  Tick(2);
  manager_->NewResultData();
  p.TriggerUpgrade();
  EXPECT_FLOAT_EQ(live->fltPower, 15.f);
  EXPECT_TRUE(manager_->resultData->listStrSmallIcon.empty());
}

}  // namespace
