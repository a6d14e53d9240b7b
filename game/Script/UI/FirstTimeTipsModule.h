#pragma once
// FirstTimeTipsModule: one short line the first time a player meets a door choice and the first
// time a reshuffle slot. Each tip is shown once for fltShowTime seconds and remembered in the
// settings store under its key, so it never comes back, not even in a later run; a tip due while
// another is up waits its turn. Play goes on under it.
#include <deque>
#include <string>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"
#include "engine/data/Localization.h"

namespace Vesk::Gameplay {
struct RoomCleared;
struct ReshuffleSlotShown;
}  // namespace Vesk::Gameplay

namespace engine {
class LocalizedLabel;
}

namespace Vesk::UI {

class FirstTimeTipsModule : public engine::Component {
  RUMBLE_TYPE(FirstTimeTipsModule, engine::Component)

 public:
  engine::Ref<engine::GameObject> objTip;      // hidden until a tip shows
  engine::Ref<engine::LocalizedLabel> txtTip;  // the tip's line
  float fltShowTime = 4.f;                     // seconds a tip stays
  std::string strDoorKey = "Tip_DoorChoice";   // store flag: the door tip was shown
  std::string strSlotKey = "Tip_Reshuffle";    // store flag: the reshuffle tip was shown

  void Awake() override;
  void Update() override;
  void OnRoomCleared(const Gameplay::RoomCleared& cleared);
  void OnSlotShown(const Gameplay::ReshuffleSlotShown& shown);

  bool IsShowing() const { return shownFor_ >= 0.f; }

 private:
  struct Tip {
    engine::TextId text;
    std::string key;
  };
  void Queue(engine::TextId text, const std::string& key);
  void ShowNext();

  std::deque<Tip> due_;
  float shownFor_ = -1.f;  // seconds the tip has been up; negative while none is
};

}  // namespace Vesk::UI
