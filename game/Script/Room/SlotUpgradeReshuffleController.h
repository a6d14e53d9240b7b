#pragma once
// SlotUpgradeReshuffleController: a slot shown when its room is cleared that the player punches
// to redraw the doors' power-ups for gems. The price rises by a step after every use; the slot
// breaks when the next use is out of reach, after one use unless it is marked for repeated use,
// or at the first hit when its starting price is negative (then it is only a breakable object).
// A redraw happens only when its price was actually paid. Only plain punches of the player count:
// a collider tagged "Damage" on the player's layers ("Player", or "Damage" where its fists are).
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class RoomController;

// A slot that can redraw the doors' power-ups came out with its room's clear.
struct ReshuffleSlotShown {};

class SlotUpgradeReshuffleController : public engine::Component {
  RUMBLE_TYPE(SlotUpgradeReshuffleController, engine::Component)

 public:
  engine::Ref<engine::Label> txtGemPrice;
  engine::Ref<engine::ParticleSystem> vfxShuffle;
  engine::Ref<engine::ParticleSystem> vfxBroken;
  engine::Ref<engine::FeedbackPlayer> mmfPlayer;
  engine::Ref<engine::Animator> anim;  // receives "Play" at each redraw and "Broken" when it breaks
  engine::Ref<engine::GameObject> objInfoZone;
  int intGemStartingPrice = -1;  // gems; negative: breaks at the first hit, no redraw
  int intGemAddPerUse = 0;       // gems added to the price after each redraw
  bool isInfiniteUse = false;
  float fltInitDelay = 1.f;                // seconds between Init and the first hit accepted
  int intGemPriceNow = 0;                  // gems
  engine::Ref<engine::AudioSource> audio;  // found on the first frame
  engine::Ref<RoomController> room;        // found on the first frame
  bool isBroken = false;
  bool isInit = false;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void Init();

 protected:
  void InitializeIt() { isInit = true; }
  void Broken();
  void ShufflePowerUp();

 private:
  static constexpr const char* kBrokenParameter = "Broken";
  static bool IsPlayerHitLayer(int layer);
  void FindParts();
  void ShowPrice();
  int redrawFrame_ = -1;  // the frame of the last paid redraw
};

}  // namespace Vesk::Gameplay
