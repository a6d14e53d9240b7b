#include "Script/Room/SlotUpgradeReshuffleController.h"

#include <string>

#include "Script/Character/AttackCheckerModule.h"
#include "Script/Character/CharacterController.h"
#include "Script/Manager/GameManager.h"
#include "Script/Room/RoomController.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EventBus.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Label.h"

namespace Vesk::Gameplay {

void SlotUpgradeReshuffleController::Bind(engine::Binder<SlotUpgradeReshuffleController>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(txtGemPrice));
  b.Field(BIND(vfxShuffle));
  b.Field(BIND(vfxBroken));
  b.Field(BIND(mmfPlayer));
  b.Field(BIND(anim));
  b.Field(BIND(objInfoZone));
  b.Field(BIND(intGemStartingPrice)).Unit(Gems);
  b.Field(BIND(intGemAddPerUse)).Unit(Gems).Min(0);
  b.Field(BIND(isInfiniteUse));
  b.Field(BIND(fltInitDelay)).Unit(Seconds).Min(0);
  b.Method(BIND(Init));
  b.Method(BIND(InitializeIt));
}

void SlotUpgradeReshuffleController::FindParts() {
  if (!room) room = GetComponentInParent<RoomController>(true);
  if (!audio) audio = GetComponent<engine::AudioSource>();
}

void SlotUpgradeReshuffleController::Start() { FindParts(); }

bool SlotUpgradeReshuffleController::IsPlayerHitLayer(int layer) {
  // The fighter's fists sit on "Damage", beside its body on "Player"; enemy blows are on
  // "EnemyDamage" and never count.
  const std::string name = engine::LayerMask::LayerToName(layer);
  return name == "Player" || name == "Damage";
}

void SlotUpgradeReshuffleController::ShowPrice() {
  if (txtGemPrice) txtGemPrice->SetText(std::to_string(intGemPriceNow));
}

void SlotUpgradeReshuffleController::Init() {
  // The room's clear switches the slot on and calls this before the slot's first frame.
  FindParts();
  if (intGemStartingPrice >= 0) {
    intGemPriceNow = intGemStartingPrice;
    ShowPrice();
    if (GameManager::instance && GameManager::instance->intGemHave < intGemPriceNow) Broken();
    if (!isBroken) engine::EventBus::Raise(ReshuffleSlotShown{});
  }
  Invoke("InitializeIt", fltInitDelay);
}

void SlotUpgradeReshuffleController::OnTriggerEnter(engine::Collider& other) {
  if (!isInit || isBroken || !other.CompareTag("Damage")) return;
  if (!IsPlayerHitLayer(other.gameObject().layer())) return;
  auto* attacker = other.GetComponentInParent<AttackCheckerModule>(true);
  if (!attacker || attacker->selectedSkill) return;  // plain attacks only
  // A trap's bar hits on "Damage" too; only the fighter's own punch pays for a redraw.
  if (!attacker->GetComponentInParent<CharacterController>(true)) return;
  // Both fists of one punch can enter in the same step: the punch pays once.
  if (engine::Time::frameCount() == redrawFrame_) return;
  if (intGemStartingPrice < 0) {
    Broken();
    return;
  }
  GameManager* manager = GameManager::instance.get();
  // Gems spent elsewhere since the last affordability test: no free redraw, the slot breaks.
  if (!manager || manager->intGemHave < intGemPriceNow) {
    Broken();
    return;
  }
  if (!manager->SpendGem(intGemPriceNow)) {  // another game on the store spent them first
    Broken();
    return;
  }
  redrawFrame_ = engine::Time::frameCount();
  ShufflePowerUp();
  intGemPriceNow += intGemAddPerUse;
  if (manager->intGemHave < intGemPriceNow) Broken();
  ShowPrice();
}

void SlotUpgradeReshuffleController::ShufflePowerUp() {
  if (vfxShuffle) vfxShuffle->Play();
  if (room) room->RandomizePowerUp();
  if (CharacterController::instance) CharacterController::instance->canAttack = false;
  if (mmfPlayer) mmfPlayer->PlayFeedbacks();
  if (audio) {
    audio->pitch = engine::Random::Range(1.f, 2.f);
    audio->Play();
  }
  if (anim) anim->SetTrigger("Play");
  if (!isInfiniteUse) Broken();
}

void SlotUpgradeReshuffleController::Broken() {
  isBroken = true;
  if (vfxBroken) {
    vfxBroken->gameObject().SetActive(true);
    vfxBroken->Play();
  }
  gameObject().SetTag("Untagged");
  if (objInfoZone) objInfoZone->SetActive(false);
  // The look follows the slot: a controller with a "Broken" switch plays the slot bursting apart.
  if (anim && anim->HasParameter(kBrokenParameter)) anim->SetBool(kBrokenParameter, true);
}

}  // namespace Vesk::Gameplay
