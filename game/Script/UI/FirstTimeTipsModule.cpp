/*
 * Turns two game events into queued tips and shows them one at a time. The event handlers only
 * append to the queue; Update times the visible tip, hides it and pulls the next one. A flag per
 * key in the settings store keeps a shown tip from being queued again.
 */
#include "Script/UI/FirstTimeTipsModule.h"

#include <algorithm>

#include "Script/Room/RoomController.h"
#include "Script/Room/SlotUpgradeReshuffleController.h"
#include "engine/core/EventBus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/SettingsStore.h"
#include "engine/ui/LocalizedLabel.h"

namespace Vesk::UI {

void FirstTimeTipsModule::Bind(engine::Binder<FirstTimeTipsModule>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(objTip));
  b.Field(BIND(txtTip));
  b.Field(BIND(fltShowTime)).Unit(Seconds).Min(0);
  b.Field(BIND(strDoorKey));
  b.Field(BIND(strSlotKey));
}

void FirstTimeTipsModule::Awake() {
  if (objTip) objTip->SetActive(false);
  engine::EventBus::Listen(*this, &FirstTimeTipsModule::OnRoomCleared);
  engine::EventBus::Listen(*this, &FirstTimeTipsModule::OnSlotShown);
}

// The end room's clear ends the level: no doors follow it.
void FirstTimeTipsModule::OnRoomCleared(const Gameplay::RoomCleared& cleared) {
  if (!cleared.isLevelEnd) Queue(engine::TextId::TipDoorChoice, strDoorKey);
}

void FirstTimeTipsModule::OnSlotShown(const Gameplay::ReshuffleSlotShown&) {
  Queue(engine::TextId::TipReshuffle, strSlotKey);
}

void FirstTimeTipsModule::Queue(engine::TextId text, const std::string& key) {
  if (engine::SettingsStore::GetInt(key, 0) != 0) return;
  // The stored flag is set only when a tip shows, so an event repeated while its tip still waits
  // must be caught here.
  if (std::any_of(due_.begin(), due_.end(), [&key](const Tip& t) { return t.key == key; })) return;
  due_.push_back({text, key});
}

void FirstTimeTipsModule::Update() {
  if (IsShowing()) {
    shownFor_ += engine::Time::deltaTime();
    if (shownFor_ < fltShowTime) return;
    // Negative means no tip is up; ShowNext below may start the next one in this same frame.
    shownFor_ = -1.f;
    if (objTip) objTip->SetActive(false);
  }
  ShowNext();
}

void FirstTimeTipsModule::ShowNext() {
  if (due_.empty()) return;
  // Copied, because pop_front destroys the queue's own entry.
  const Tip tip = due_.front();
  due_.pop_front();
  // Taken as seen once it shows: a run that ends under the tip does not bring it back.
  engine::SettingsStore::SetInt(tip.key, 1);
  if (txtTip) txtTip->SetTextId(tip.text);
  if (objTip) objTip->SetActive(true);
  shownFor_ = 0.f;
}

}  // namespace Vesk::UI
