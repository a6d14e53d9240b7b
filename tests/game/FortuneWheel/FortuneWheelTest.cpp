// The fortune wheel: price from its level, labels, the weighted draw, refusing a wheel without
// weight, the eased spin onto the sector, the grant, and turns whose spin never finished.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <random>

#include "FortuneWheel/Scripts/FortuneWheelManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Upgrade/UpgradeFixture.h"

namespace {

using namespace gametest;

// Builds wheels by hand beside a player with upgrades, so each test picks its own ids and weights.
// The angles, the drawn sector and the clock are read straight from the wheel's fields.
class WheelTest : public UpgradeTest {
 protected:
  WheelTest() { BuildPlayer(); }

  // A wheel of sectors with these ids and weights; each sector's event grants its id.
  FortuneWheelManager& MakeWheel(const std::vector<std::pair<int, int>>& sectors) {
    engine::GameObject& go = engine::GameObject::Create("Wheel");
    auto& wheel = go.AddComponent<FortuneWheelManager>();
    wheel.Circle = &engine::GameObject::Create("Circle", &go.transform());
    wheel.txtUpgradeCost = &engine::GameObject::Create("Price", &go.transform()).AddComponent<engine::Label>();
    engine::GameObject& button = engine::GameObject::Create("Turn", &go.transform());
    button.AddComponent<engine::Image>();
    wheel.PaidTurnButton = &button.AddComponent<engine::Button>();
    // The sectors are added before the caller's first Tick, so they are in place when the wheel
    // starts and fills in its labels.
    for (auto [id, weight] : sectors) {
      FortuneWheelSector s;
      s.intID = id;
      s.Probability = weight;
      s.ValueTextObject = &engine::GameObject::Create("Label " + std::to_string(id), &go.transform());
      s.ValueTextObject->AddComponent<engine::Label>();
      // The call is bound by component and method name, with the id as its argument. A finished
      // spin therefore grants through the same TriggerPermanentUpgrade that some tests call
      // directly.
      s.RewardCallback.AddCall(
          engine::EventCall{&go, "FortuneWheelManager", "TriggerPermanentUpgrade", engine::Value(id)});
      wheel.Sectors.push_back(std::move(s));
    }
    wheels.push_back(&wheel);
    return wheel;
  }
  static std::string Label(const FortuneWheelManager& w, int sector) {
    // Takes the sector's position in the wheel, not its upgrade id; the two differ when a test
    // lists the ids out of order.
    return w.Sectors[static_cast<std::size_t>(sector)].ValueTextObject->GetComponent<engine::Label>()->GetText();
  }
  static float Angle(const FortuneWheelManager& w) { return w.Circle->transform().localEulerAngles().z; }
  // Same rotation about Z, whatever the number of turns.
  static bool SameRotation(float a, float b) { return std::fabs(std::remainder(a - b, 360.f)) < 0.01f; }

  std::vector<FortuneWheelManager*> wheels;
};

// Equal weights give each sector one chance in six. Each id equals its position, which lets the
// spin test use the drawn index to look up an upgrade name.
const std::vector<std::pair<int, int>> kSixSectors = {{0, 100}, {1, 100}, {2, 100}, {3, 100}, {4, 100}, {5, 100}};

TEST_F(WheelTest, TheTurnCostsTheWheelLevelTimesTheBasePrice) {
  FortuneWheelManager& wheel = MakeWheel(kSixSectors);
  Tick(3);
  // A wheel with nothing saved is at level 1, so the price is 1 * 50. Each grant adds a level and
  // updates price and label in the same call: 100 after the first, 150 after the second.
  EXPECT_EQ(wheel.TurnCost, 50);
  EXPECT_EQ(wheel.txtUpgradeCost->GetText(), "50");
  wheel.TriggerPermanentUpgrade(4);
  EXPECT_EQ(wheel.TurnCost, 100);
  EXPECT_EQ(engine::SettingsStore::GetInt("Upgrade Level", 0), 2);
  wheel.TriggerPermanentUpgrade(9);  // an id that grants nothing still raises the price
  EXPECT_EQ(wheel.TurnCost, 150);
  EXPECT_EQ(wheel.txtUpgradeCost->GetText(), "150");
}

TEST_F(WheelTest, SectorLabelsShowTheLevelTheirUpgradeWouldReach) {
  SavePermanent("Power", 2);
  // An id without an upgrade sits between two real ones. Power is saved at 2 and shows 3, id 7
  // follows that label with 4, and id 0 has nothing saved and shows 1.
  FortuneWheelManager& wheel = MakeWheel({{4, 1}, {7, 1}, {0, 1}});
  Tick(3);
  EXPECT_EQ(Label(wheel, 0), "3");
  EXPECT_EQ(Label(wheel, 1), "4") << "another id shows one more than the sector before";
  EXPECT_EQ(Label(wheel, 2), "1");
  wheel.TriggerPermanentUpgrade(4);
  EXPECT_EQ(Label(wheel, 0), "4");
  EXPECT_EQ(SavedPermanent("Power"), 3);
  // Base power 10 plus three levels of 5 gives 25, with no frame between the grant and the check.
  EXPECT_FLOAT_EQ(live->fltPower, 10.f + 3 * 5.f) << "the new level applies at once";
}

TEST_F(WheelTest, EachSectorWinsWithItsShareOfTheWeight) {
  struct Case {
    std::vector<std::pair<int, int>> sectors;
  };
  // Three equal weights, six equal weights that do not add up to 100, and an uneven set in which
  // one sector weighs nothing.
  for (const Case& c : {Case{{{0, 1}, {1, 1}, {2, 1}}}, Case{kSixSectors}, Case{{{0, 10}, {1, 30}, {2, 0}, {3, 60}}}}) {
    FortuneWheelManager& wheel = MakeWheel(c.sectors);
    const int n = 30000;
    std::vector<int> wins(c.sectors.size(), 0);
    // Draws without spinning, so 30000 draws cost no gems and no frames.
    for (int i = 0; i < n; ++i) ++wins[static_cast<std::size_t>(wheel.DrawSector())];
    const double total = wheel.TotalWeight();
    for (std::size_t s = 0; s < wins.size(); ++s) {
      const double p = c.sectors[s].second / total;
      // For a weight of 10 in 100 the expected count is 3000 with a deviation of about 52, so the
      // bound is about 260. For a weight of 0 the bound is practically zero, and a single win
      // fails the test.
      const double bound = 5.0 * std::sqrt(n * p * (1.0 - p)) + 1e-9;  // five standard deviations
      EXPECT_NEAR(wins[s], n * p, bound) << "sector " << s << " of " << wins.size();
      if (p > 0) {
        EXPECT_GT(wins[s], 0);
      }
    }
  }
}

TEST_F(WheelTest, AWheelWithoutWeightRefusesToSpinAndSaysSoOnce) {
  // Plenty of gems, so the refusal below can only come from the missing weight.
  manager_->GetGem(1000);
  int errors = 0;
  auto id = engine::Log::Subscribe([&](const std::string& m, const std::string&, engine::LogType t) {
    if (t == engine::LogType::Error && m.find("cannot spin") != std::string::npos) ++errors;
  });
  FortuneWheelManager& wheel = MakeWheel({{0, 0}, {1, 0}});
  Tick(3);
  // Setting the wheel up a second time and then pressing the button gives it two more occasions to
  // complain; the count must still be 1.
  wheel.Initialize();
  wheel.TurnWheelButtonClick();
  Tick();
  // The callback holds a reference to the local counter, so it has to be removed before the test
  // returns.
  engine::Log::Unsubscribe(id);
  EXPECT_EQ(errors, 1);
  EXPECT_FALSE(wheel._isStarted);
  EXPECT_FALSE(wheel.PaidTurnButton->interactable);
  EXPECT_EQ(manager_->intGemHave, 1000);
  std::vector<std::string> problems;
  // The check registered for the type must find the same fault in the wheel's data without a spin,
  // and report it as one problem.
  engine::TypeRegistry::Get().Find<FortuneWheelManager>()->check(&static_cast<engine::Component&>(wheel), problems);
  EXPECT_EQ(problems.size(), 1u);
}

TEST_F(WheelTest, ASpinEasesOverFourSecondsOntoTheDrawnSectorAndGrantsIt) {
  manager_->GetGem(500);
  FortuneWheelManager& wheel = MakeWheel(kSixSectors);
  Tick(3);
  EXPECT_TRUE(wheel.PaidTurnButton->interactable);
  // A known starting angle lets the test work out the angle expected at each later moment.
  wheel._startAngle = 120.f;
  wheel.TurnWheelButtonClick();
  ASSERT_TRUE(wheel._isStarted);
  const int sector = wheel._finalSector;
  const float target = static_cast<float>(FortuneWheelManager::SectorAngle(sector, 6));
  // The target is the sector's own angle plus five full turns of 360 degrees, so the wheel goes
  // round several times before it stops.
  EXPECT_FLOAT_EQ(wheel._finalAngle, target + 1800.f);
  EXPECT_EQ(manager_->intGemHave, 450) << "paid when the spin starts";
  EXPECT_EQ(engine::SettingsStore::GetInt("PI_Gem_Have", 0), 450);
  EXPECT_EQ(engine::SettingsStore::GetInt("Wheel Pending Sector", -1), sector) << "saved with the payment";
  Tick();
  EXPECT_FALSE(wheel.PaidTurnButton->interactable) << "no second turn during the spin";
  // Each frame shows the smootherstep of the time spent: slow at first, fastest half-way.
  auto smoother = [](float u) { return u * u * u * (u * (6.f * u - 15.f) + 10.f); };
  for (float seconds : {1.f, 1.f}) {
    TickSeconds(seconds);
    // Progress is read from the wheel's own clock, so rounding to whole frames does not matter. At
    // about a quarter of the time the curve has covered some 10 percent of the way, at the half
    // about 50 percent.
    const float u = wheel._currentLerpRotationTime / 4.f;
    EXPECT_TRUE(SameRotation(Angle(wheel), 120.f + (wheel._finalAngle - 120.f) * smoother(u))) << Angle(wheel);
  }
  EXPECT_TRUE(wheel._isStarted);
  EXPECT_EQ(engine::SettingsStore::GetInt("Upgrade Level", 1), 1) << "nothing is granted before the end";
  // Together with the two seconds above this passes the four-second mark, so the spin has ended
  // and its grant has run.
  TickSeconds(2.1f);
  EXPECT_FALSE(wheel._isStarted);
  EXPECT_TRUE(SameRotation(Angle(wheel), target));
  // The resting angle is kept without its full turns, so the next spin starts from a value below
  // 360.
  EXPECT_FLOAT_EQ(wheel._startAngle, std::fmod(target + 1800.f, 360.f));
  EXPECT_EQ(engine::SettingsStore::GetInt("Upgrade Level", 1), 2);
  EXPECT_FALSE(engine::SettingsStore::HasKey("Wheel Pending Sector"));
  const char* ids[] = {"AttackSpeed", "Health", "Knockback", "MoveSpeed", "Power", "Regeneration"};
  // The index can stand for the upgrade id here because kSixSectors lists the ids in order.
  // Nothing was saved before, so the won upgrade is at level 1.
  EXPECT_EQ(SavedPermanent(ids[sector]), 1);
  EXPECT_EQ(wheel.TurnCost, 100);
}

TEST_F(WheelTest, ASpinFromOneHundredTwentyToSixtyEndsAtEighteenSixty) {
  manager_->GetGem(500);
  // All the weight is on sector 0, so the draw is certain and the angles can be written as plain
  // numbers.
  FortuneWheelManager& wheel = MakeWheel({{0, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
  Tick(3);
  wheel._startAngle = 120.f;
  wheel.TurnWheelButtonClick();
  EXPECT_EQ(wheel._finalSector, 0);
  // Sector 0 of six lies at 60 degrees, and 60 + 1800 = 1860. At the end 1860 modulo 360 gives 60
  // again.
  EXPECT_FLOAT_EQ(wheel._finalAngle, 1860.f);
  TickSeconds(4.1f);
  EXPECT_FLOAT_EQ(wheel._startAngle, 60.f);
}

TEST_F(WheelTest, ATurnWhoseSpinNeverFinishedIsGrantedAtTheNextStart) {
  manager_->GetGem(500);
  FortuneWheelManager& first = MakeWheel(kSixSectors);
  Tick(3);
  first.TurnWheelButtonClick();
  const int sector = first._finalSector;
  // One of the four seconds, so the turn is paid for but its grant has not run.
  TickSeconds(1.f);
  engine::Destroy(first.gameObject());  // the player leaves the wheel's scene mid-spin
  Tick();
  EXPECT_EQ(manager_->intGemHave, 450);
  EXPECT_EQ(engine::SettingsStore::GetInt("Upgrade Level", 1), 1);
  // The drawn sector outlives the destroyed wheel in the settings, while the level is still 1.
  // That saved key is all the next wheel needs to settle the turn.
  ASSERT_EQ(engine::SettingsStore::GetInt("Wheel Pending Sector", -1), sector);

  FortuneWheelManager& again = MakeWheel(kSixSectors);
  Tick(3);
  EXPECT_EQ(engine::SettingsStore::GetInt("Upgrade Level", 1), 2);
  EXPECT_FALSE(engine::SettingsStore::HasKey("Wheel Pending Sector"));
  EXPECT_EQ(again.TurnCost, 100);
  EXPECT_EQ(manager_->intGemHave, 450) << "granted without a second payment";
  // The new wheel stands on the owed sector after three frames, far less than a spin takes, so it
  // was placed there without turning.
  EXPECT_TRUE(SameRotation(Angle(again), static_cast<float>(FortuneWheelManager::SectorAngle(sector, 6))));
  // Further frames must not grant the turn again; the key was removed with the first grant.
  Tick(3);
  EXPECT_EQ(engine::SettingsStore::GetInt("Upgrade Level", 1), 2) << "granted once";
}

}  // namespace

namespace {

using namespace gametest;

// The app killed mid-spin: a child process pays for a turn on a settings file and dies; the next
// start of the wheel on that file grants the turn.
class WheelKillTest : public WheelTest {};

TEST_F(WheelKillTest, ATurnPaidBeforeTheAppWasKilledIsGrantedAtTheNextStart) {
  // A random part in the name keeps test runs at the same time from sharing one settings file.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("rumble-wheel-" + std::to_string(std::random_device{}()) + ".db"))
          .string();
  // The store has to be on disk here, because what the child changes in memory is lost with it.
  ASSERT_TRUE(engine::SettingsStore::OpenFile(path));
  engine::SettingsStore::SetInt("PI_Gem_Have", 200);
  FortuneWheelManager& wheel = MakeWheel(kSixSectors);
  Tick(3);
  // fork copies unwritten output buffers as well. Emptying them first keeps the child from
  // printing the parent's pending text a second time.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    // Runs on the child's copy of memory, so the parent's wheel never spins. SIGKILL cannot be
    // caught, so no destructor or exit handler gets to save anything late.
    wheel.TurnWheelButtonClick();
    TickSeconds(1.f);
    ::raise(SIGKILL);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // Confirms that the child was ended by a signal and did not leave in the ordinary way.
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_TRUE(engine::SettingsStore::OpenFile(path));  // the file as the killed app left it
  EXPECT_EQ(engine::SettingsStore::GetInt("PI_Gem_Have", 0), 150) << "the payment was kept";
  // The default of -1 tells a missing key apart from sector 0, which is a valid draw.
  const int sector = engine::SettingsStore::GetInt("Wheel Pending Sector", -1);
  ASSERT_GE(sector, 0) << "and the drawn sector with it";
  // The parent's wheel was started before the payment, so a new one has to start on the reopened
  // file to find the owed turn.
  engine::Destroy(wheel.gameObject());
  FortuneWheelManager& next = MakeWheel(kSixSectors);
  Tick(3);
  EXPECT_EQ(engine::SettingsStore::GetInt("Upgrade Level", 1), 2);
  EXPECT_FALSE(engine::SettingsStore::HasKey("Wheel Pending Sector"));
  EXPECT_EQ(next.TurnCost, 100);
  // The store is closed before its file is deleted. The names ending in -wal and -shm are SQLite's
  // side files, and removing one that does not exist is no error.
  engine::SettingsStore::Close();
  std::filesystem::remove(path);
  std::filesystem::remove(path + "-wal");
  std::filesystem::remove(path + "-shm");
}

}  // namespace
