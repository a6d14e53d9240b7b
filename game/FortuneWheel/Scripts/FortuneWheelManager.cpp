/*
 * Turns gems into a randomly drawn upgrade and keeps the outcome in the settings until it is
 * granted. Start prices the turn through Initialize and then settles an owed one. A press goes
 * through TurnWheelButtonClick to TurnWheel, which draws, pays and stores the sector before
 * anything moves, so the animation in Update only plays out a result already fixed. FinishSpin
 * hands the sector to Grant, whose event leads back through TriggerPermanentUpgrade to Initialize
 * for the next price and labels. _isStarted bars a second turn during a spin.
 */
#include "FortuneWheel/Scripts/FortuneWheelManager.h"

#include <cmath>
#include <string>

#include "Script/Character/CharacterController.h"
#include "Script/Character/UpgradeModule/AbstractUpgradeModule.h"
#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"
#include "Script/Manager/GameManager.h"
#include "Script/Manager/SaveGuard.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Localization.h"
#include "engine/data/SceneManager.h"
#include "engine/data/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using Vesk::GameManager;
using Vesk::SaveGuard;
using Vesk::Gameplay::AbstractUpgradeModule;
using Vesk::Gameplay::CharacterController;

void FortuneWheelManager::Bind(engine::Binder<FortuneWheelManager>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(PaidTurnButton));
  b.Field(BIND(Circle));
  b.Field(BIND(Sectors));
  b.Field(BIND(IsPaidTurnEnabled));
  b.Field(BIND(intUpgradeCost)).Unit(Gems).Min(0);
  b.Field(BIND(txtUpgradeCost));
  b.Field(BIND(txtMessage));
  b.Method(BIND(TriggerPermanentUpgrade));
  b.Method(BIND(TurnWheelButtonClick));
  b.Method(BIND(OpenScene));
  // Emptiness is tested first because an empty list also totals 0 and would otherwise be reported
  // as a weight problem.
  b.Check([](const FortuneWheelManager& wheel, std::vector<std::string>& problems) {
    if (wheel.Sectors.empty())
      problems.push_back("Sectors: empty; the wheel has nothing to draw");
    else if (wheel.TotalWeight() <= 0)
      problems.push_back("Sectors: the weights (Probability) sum to 0 or less");
  });
}

// The wheel is passed to the coroutine as a parameter, which is copied into the coroutine's frame;
// a capture would die with the temporary lambda while the routine is still waiting.
void FortuneWheelManager::Start() {
  // The labels read the modules' permanent levels: wait for the player controller to take its
  // fighter's upgrade holder and for the modules' own first frame.
  StartCoroutine([](FortuneWheelManager* self) -> engine::Routine {
    co_await engine::WaitUntil{[] { return CharacterController::instance && CharacterController::instance->upgrade; }};
    co_await engine::NextFrame{};
    // The owed turn raises the level read here: granted first, it would raise the default.
    self->Initialize();
    self->GrantPendingTurn();
  }(this));
}

// Gives null while the player or its upgrade holder is missing and for ids outside 0 to 5, so
// callers test the result. The order of the ids must match the table in UpgradeName, or the
// message would name a different upgrade from the one raised.
AbstractUpgradeModule* FortuneWheelManager::ModuleFor(int id) const {
  CharacterController* player = CharacterController::instance.get();
  if (!player || !player->upgrade) return nullptr;
  const auto& u = *player->upgrade;
  switch (id) {
    case 0:
      return u.getAttackSpeedUpgrade();
    case 1:
      return u.getHealthUpgrade();
    case 2:
      return u.getKnockbackUpgrade();
    case 3:
      return u.getMoveSpeedUpgrade();
    case 4:
      return u.getPowerUpgrade();
    case 5:
      return u.getRegenerationUpgrade();
    default:
      return nullptr;
  }
}

void FortuneWheelManager::Initialize() {
  const int level = SaveGuard::ReadInt(kLevelKey, 1);
  // At level 3 with a base cost of 50 a turn costs 150; with no stored level the default of 1
  // gives one base cost.
  TurnCost = level * intUpgradeCost;
  intUpgradeLevel = level;
  isPriceKnown_ = true;
  if (txtUpgradeCost) txtUpgradeCost->SetText(std::to_string(TurnCost));
  int shown = 0;
  for (const FortuneWheelSector& sector : Sectors) {
    if (AbstractUpgradeModule* module = ModuleFor(sector.intID)) shown = module->intPermanentLevel;
    shown += 1;
    if (sector.ValueTextObject)
      if (auto* label = sector.ValueTextObject->GetComponent<engine::Label>()) label->SetText(std::to_string(shown));
  }
  // Initialize runs again after an upgrade, so the flag keeps a wheel that cannot spin from
  // logging the same error each time.
  if (!CanSpin() && !refusalReported_) {
    refusalReported_ = true;
    engine::Log::Error("FortuneWheelManager on '" + gameObject().name() + "': the sectors' weights sum to " +
                       std::to_string(TotalWeight()) + "; the wheel cannot spin");
  }
}

void FortuneWheelManager::TriggerPermanentUpgrade(int _intID) {
  SaveGuard::Together(
      [&] {
        if (AbstractUpgradeModule* module = ModuleFor(_intID)) module->TriggerPermanentUpgrade();
        // One above the level stored now, which a wheel in another game may have raised.
        intUpgradeLevel = SaveGuard::ReadInt(kLevelKey, intUpgradeLevel) + 1;
        engine::SettingsStore::SetInt(kLevelKey, intUpgradeLevel);
      },
      "the wheel's prize");
  // Initialize rereads kLevelKey, so it must follow the write: going from level 2 to 3 at a base
  // cost of 50 moves the price from 100 to 150.
  Initialize();
}

int FortuneWheelManager::TotalWeight() const {
  int total = 0;
  for (const FortuneWheelSector& sector : Sectors) total += sector.Probability;
  return total;
}

bool FortuneWheelManager::CanSpin() const { return !Sectors.empty() && TotalWeight() > 0; }

int FortuneWheelManager::SectorFor(int r) const {
  int sum = 0;
  // Stops at the first sector whose running sum reaches r. With weights 50, 30 and 20, r = 50
  // gives sector 0, r = 51 gives sector 1 and r = 81 gives sector 2.
  for (std::size_t i = 0; i < Sectors.size(); ++i) {
    sum += Sectors[i].Probability;
    if (r <= sum) return static_cast<int>(i);
  }
  // An r above the total falls to the last sector. With no sectors this is -1, which is why
  // TurnWheel checks CanSpin before drawing.
  return static_cast<int>(Sectors.size()) - 1;
}

void FortuneWheelManager::OpenScene(const std::string& _scene) {
  // The scene's own manager copy is gone by now; the one kept across scenes does the switch.
  if (GameManager::instance)
    GameManager::instance->ChangeScene(_scene);
  else
    engine::SceneManager::LoadScene(_scene);
}

// The upper bound is exclusive, hence the + 1: weights summing to 100 draw from 1 to 100.
int FortuneWheelManager::DrawSector() const { return SectorFor(engine::Random::Range(1, TotalWeight() + 1)); }

void FortuneWheelManager::TurnWheelButtonClick() {
  GameManager* manager = GameManager::instance.get();
  // A turn started during a spin would overwrite the owed sector in kPendingKey, so such a press
  // is ignored.
  if (!IsPaidTurnEnabled || !isPriceKnown_ || _isStarted || !CanSpin() || !manager) return;
  if (manager->intGemHave >= TurnCost)
    TurnWheel();
  else
    ShowMessage(engine::Localization::Get(engine::TextId::NotEnoughGems));
}

namespace {
// The name the player knows each upgrade by, as the power-ups of a level show it.
engine::TextId UpgradeName(int id) {
  using engine::TextId;
  constexpr TextId names[] = {TextId::AttackSpeedUp, TextId::HealthUp, TextId::Knockback,
                              TextId::MoveSpeedUp,   TextId::AttackUp, TextId::Regeneration};
  // The index is not checked here; the caller must pass 0 to 5, as ShowPrize does.
  return names[id];
}
}  // namespace

void FortuneWheelManager::ShowPrize(int sector) {
  const FortuneWheelSector& won = Sectors[static_cast<std::size_t>(sector)];
  if (won.intID < 0 || won.intID > 5) return;
  std::string text = engine::Localization::Get(UpgradeName(won.intID));
  // The level the sector's label shows from now on.
  if (AbstractUpgradeModule* module = ModuleFor(won.intID))
    text += "  " + engine::Localization::Get(engine::TextId::UpgradeLevel) + " " +
            std::to_string(module->intPermanentLevel + 1);
  ShowMessage(text);
}

void FortuneWheelManager::ShowMessage(const std::string& text) {
  if (txtMessage) txtMessage->SetText(text);
}

void FortuneWheelManager::TurnWheel() {
  GameManager* manager = GameManager::instance.get();
  if (!manager || !CanSpin()) return;
  const int sector = DrawSector();
  // The payment and the drawn sector are one save: a turn paid for is a turn owed. The stored
  // total may have fallen short since the button was pressed; then the wheel stays still.
  bool paid = false;
  SaveGuard::Together(
      [&] {
        paid = manager->SpendGem(TurnCost);
        // Written only once the gems are spent, so a refused payment leaves no turn to grant at
        // the next start.
        if (paid) engine::SettingsStore::SetInt(kPendingKey, sector);
      },
      "the wheel's turn");
  if (!paid) return;
  ShowMessage("");
  _currentLerpRotationTime = 0.f;
  _finalSector = sector;
  _isStarted = true;
  // Sector 2 of 6 rests at 60 * 3 = 180 degrees, so the target is 1980.
  _finalAngle = static_cast<float>(SectorAngle(sector, static_cast<int>(Sectors.size()))) + kExtraTurns;
}

void FortuneWheelManager::Update() {
  // Runs before the early return so that the button also follows the gem count while the wheel is
  // at rest.
  ShowTurnButtons();
  if (!_isStarted) return;
  const float t = _currentLerpRotationTime + engine::Time::deltaTime();
  _currentLerpRotationTime = t;
  if (t > kSpinSeconds) {
    FinishSpin();
    return;
  }
  const float u = t / kSpinSeconds;
  // A quarter of the way through the time e is about 0.10, and halfway it is 0.5.
  float e = u * u * u * (u * (6.f * u - 15.f) + 10.f);  // smootherstep: still at both ends
  e = std::fmin(std::fmax(e, 0.f), 1.f);
  SetCircleAngle(_startAngle + (_finalAngle - _startAngle) * e);
}

void FortuneWheelManager::SetCircleAngle(float degrees) {
  if (Circle) Circle->transform().SetLocalEulerAngles({0.f, 0.f, degrees});
}

void FortuneWheelManager::FinishSpin() {
  _currentLerpRotationTime = kSpinSeconds;
  _isStarted = false;
  // The wheel comes to rest exactly on its sector.
  SetCircleAngle(_finalAngle);
  // Drops the full turns, 1980 becoming 180. Starting the next spin from 1980 towards 1860 would
  // turn the wheel back by 120 degrees instead of forward by 1680.
  _startAngle = std::fmod(_finalAngle, 360.f);
  Grant(_finalSector);
}

void FortuneWheelManager::Grant(int sector) {
  if (sector < 0 || sector >= static_cast<int>(Sectors.size())) return;
  // The upgrade, the wheel's level and the end of the debt are saved together.
  SaveGuard::Together(
      [&] {
        // The attached TriggerPermanentUpgrade opens its own SaveGuard::Together inside this one.
        Sectors[static_cast<std::size_t>(sector)].RewardCallback.Invoke();
        engine::SettingsStore::DeleteKey(kPendingKey);
      },
      "the wheel's prize");
  // Comes after the event so that the level in the message is read once the upgrade has been
  // applied.
  ShowPrize(sector);
}

void FortuneWheelManager::GrantPendingTurn() {
  if (!engine::SettingsStore::HasKey(kPendingKey)) return;
  const int sector = SaveGuard::ReadInt(kPendingKey, -1);
  // The stored index may come from a wheel with more sectors, and -1 stands for a value that could
  // not be read. Deleting the key keeps the error from returning at each start.
  if (sector < 0 || sector >= static_cast<int>(Sectors.size())) {
    engine::Log::Error("FortuneWheelManager: the unfinished turn names sector " + std::to_string(sector) +
                       ", which this wheel does not have; it is dropped");
    engine::SettingsStore::DeleteKey(kPendingKey);
    return;
  }
  engine::Log::Info("FortuneWheelManager: granting the turn whose spin did not finish");
  Grant(sector);
  // No spin is played for an owed turn; the wheel is set straight to its sector, and the next spin
  // starts from there.
  _startAngle = static_cast<float>(SectorAngle(sector, static_cast<int>(Sectors.size())));
  SetCircleAngle(_startAngle);
}

void FortuneWheelManager::ShowTurnButtons() {
  GameManager* manager = GameManager::instance.get();
  const bool affordable = manager && manager->intGemHave >= TurnCost;
  // Until the wheel has read its level, TurnCost is the field's default, not the price.
  if (_isStarted || !isPriceKnown_ || !CanSpin() || !IsPaidTurnEnabled)
    DisableButton(PaidTurnButton.get());
  else
    EnableButton(PaidTurnButton.get(), affordable);
}

void FortuneWheelManager::EnableButton(engine::Button* button, bool affordable) {
  if (!button) return;
  button->interactable = true;
  // Half opacity matches the look of a disabled button, but this one still takes the press that
  // brings up the message about missing gems.
  if (engine::Image* image = button->image()) image->color = engine::Color(1.f, 1.f, 1.f, affordable ? 1.f : 0.5f);
}

void FortuneWheelManager::DisableButton(engine::Button* button) {
  if (!button) return;
  button->interactable = false;
  if (engine::Image* image = button->image()) image->color = engine::Color(1.f, 1.f, 1.f, 0.5f);
}
