#include "Script/UI/FlyingPickupIcons.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Script/Room/UpgradeTrigger/GemGetTriggerModule.h"
#include "engine/core/EventBus.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Vesk::UI {

void FlyingPickupIcons::Bind(engine::Binder<FlyingPickupIcons>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(rectTarget));
  b.Field(BIND(spriteIcon));
  b.Field(BIND(intIcons)).Unit(Count).Range(1, 32);
  b.Field(BIND(fltIconSize)).Unit(CanvasUnits).Min(0);
  b.Field(BIND(fltFlightTime)).Unit(Seconds).Min(0.05);
  b.Field(BIND(fltStagger)).Unit(Seconds).Min(0);
  b.Field(BIND(fltArc)).Unit(Pixels);
  b.Field(BIND(fltPulse)).Min(0);
  b.Field(BIND(fltPulseTime)).Unit(Seconds).Min(0);
}

void FlyingPickupIcons::Awake() {
  if (!rectTarget) rectTarget = GetComponent<engine::RectTransform>();
  restScale_ = transform().localScale();
  pulseAge_ = fltPulseTime;
  flights_.resize(static_cast<std::size_t>(std::max(intIcons, 1)));
  for (Flight& f : flights_) {
    // Beside the counter rather than under it, so the counter's pulse does not swell them.
    engine::Transform* parent = transform().parent() ? transform().parent() : &transform();
    engine::GameObject& go = engine::GameObject::Create("FlyingGem", parent);
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.sizeDelta = engine::Vec2(fltIconSize);
    auto& image = go.AddComponent<engine::Image>();
    image.sprite = spriteIcon;
    image.raycastTarget = false;
    go.SetActive(false);
    f.icon = &rect;
  }
  engine::EventBus::Listen(*this, &FlyingPickupIcons::OnGemsDropped);
}

int FlyingPickupIcons::iconsFlying() const {
  return static_cast<int>(std::count_if(flights_.begin(), flights_.end(), [](const Flight& f) { return f.flying; }));
}

// One icon per gem while icons are free, more gems to an icon when they run short, so every gem
// lands. With none free the counter takes the gems at once.
void FlyingPickupIcons::OnGemsDropped(const Gameplay::GemsDropped& drop) {
  if (drop.gems <= 0) return;
  const engine::Vec2 from = engine::RectTransformUtility::WorldToScreenPoint(drop.position);
  // The gems share out evenly over the icons that fly, so the counter climbs in even steps.
  const int icons = std::min(static_cast<int>(flights_.size()) - iconsFlying(), drop.gems);
  int sent = 0;
  float wait = 0.f;
  for (Flight& f : flights_) {
    if (f.flying || !f.icon || sent == icons) continue;
    f.gems = drop.gems / icons + (sent < drop.gems % icons ? 1 : 0);
    ++sent;
    f.from = from;
    f.age = -wait;
    f.flying = true;
    wait += fltStagger;
    inFlight_ += f.gems;
    f.icon->gameObject().SetActive(true);
    Move(f);
  }
}

engine::Vec2 FlyingPickupIcons::TargetPoint() const {
  if (!rectTarget) return engine::Vec2(0.f);
  return rectTarget->screenRect().center();
}

void FlyingPickupIcons::Update() {
  const float dt = engine::Time::unscaledDeltaTime();
  for (Flight& f : flights_) {
    if (!f.flying) continue;
    f.age += dt;
    if (f.age >= fltFlightTime)
      Arrive(f);
    else
      Move(f);
  }
  if (pulseAge_ < fltPulseTime) {
    pulseAge_ = std::min(pulseAge_ + dt, fltPulseTime);
    ShowPulse();
  }
}

// A bowed path that starts slow and speeds into the counter, the icon shrinking as it goes.
void FlyingPickupIcons::Move(Flight& f) {
  if (!f.icon) return;
  const float t = std::clamp(f.age / fltFlightTime, 0.f, 1.f);
  const float eased = t * t;
  const engine::Vec2 to = TargetPoint();
  const engine::Vec2 along = to - f.from;
  const engine::Vec2 side =
      glm::length(along) > 1.f ? engine::Vec2(-along.y, along.x) / glm::length(along) : engine::Vec2(0.f);
  const engine::Vec2 bow = side * (fltArc * 4.f * eased * (1.f - eased));
  f.icon->SetScreenPosition(f.from + along * eased + bow);
  f.icon->transform().SetLocalScale(engine::Vec3(1.3f - 0.5f * t, 1.3f - 0.5f * t, 1.f));
}

void FlyingPickupIcons::Arrive(Flight& f) {
  inFlight_ = std::max(inFlight_ - f.gems, 0);
  f.gems = 0;
  f.flying = false;
  if (f.icon) f.icon->gameObject().SetActive(false);
  pulseAge_ = 0.f;
  ShowPulse();
}

void FlyingPickupIcons::ShowPulse() {
  const float t = fltPulseTime > 0.f ? pulseAge_ / fltPulseTime : 1.f;
  if (t >= 1.f) {
    transform().SetLocalScale(restScale_);
    return;
  }
  const float grow = 1.f + fltPulse * std::sin(std::numbers::pi_v<float> * t);
  transform().SetLocalScale(restScale_ * engine::Vec3(grow, grow, 1.f));
}

// A HUD switched off mid-flight shows the full count when it comes back.
void FlyingPickupIcons::OnDisable() {
  for (Flight& f : flights_)
    if (f.flying) Arrive(f);
  pulseAge_ = fltPulseTime;
  transform().SetLocalScale(restScale_);
}

}  // namespace Vesk::UI
