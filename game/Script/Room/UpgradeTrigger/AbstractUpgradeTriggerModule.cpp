#include "Script/Room/UpgradeTrigger/AbstractUpgradeTriggerModule.h"

#include "Script/Room/RoomController.h"
#include "engine/core/EventBus.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"

namespace Vesk::Gameplay {

void AbstractUpgradeTriggerModule::Bind(engine::Binder<AbstractUpgradeTriggerModule>& b) {
  b.Field(BIND(isAds));
  b.Field(BIND(particle));
  b.Method(BIND(TriggerUpgrade));
  b.Check([](const AbstractUpgradeTriggerModule& pickup, std::vector<std::string>& problems) {
    if (!pickup.particle) problems.push_back("particle: empty; a pickup releases its effect when taken");
  });
}

void AbstractUpgradeTriggerModule::Awake() { room = GetComponentInParent<RoomController>(true); }

void AbstractUpgradeTriggerModule::OnTriggerEnter(engine::Collider& other) {
  // One pickup per room: once one is taken the others sink with the room untouched.
  if (other.CompareTag("Player") && !isAds && !(room && room->IsHandedOn())) TriggerUpgrade();
}

void AbstractUpgradeTriggerModule::TriggerUpgrade() {
  if (particle) {
    // Left behind in the world, so the sinking room does not carry it away.
    particle->transform().SetParent(nullptr, true);
    particle->gameObject().SetActive(true);
    particle->Play();
  }
  if (room) room->TriggerNextRoom();
  const int level = ApplyPowerUp();
  engine::EventBus::Raise(PowerUpTaken{gameObject().name(), level});
}

}  // namespace Vesk::Gameplay
