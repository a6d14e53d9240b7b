#include "AutoplayBot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/input/Screen.h"

namespace rumble::autoplay {

namespace {
using engine::Vec2;

constexpr float kGuideReach = 0.3f;     // world units: inside a guide ring
constexpr float kWalkThrough = 2.f;     // world units past a pickup, into the doorway behind it
constexpr int kWaitedFrames = 600;      // frames of a clear room before the thumb takes a pickup on purpose
constexpr float kSlotFrames = 240;      // frames spent punching a slot before giving up on it
constexpr int kStuckFrames = 90;        // frames of little progress before a detour
constexpr float kStuckDistance = 0.4f;  // world units: what counts as little progress
constexpr int kDetourFrames = 40;
// A held attack's patch that follows its enemy keeps a careful thumb out forever: after this long
// held off, the thumb walks in and punches through it for a while.
constexpr int kHeldOffFrames = 150;
constexpr int kBraveFrames = 120;
constexpr float kOwnerNear = 0.6f;  // world units between a patch's enemy and the goal: the same one
constexpr float kHeldOffRange = 4.f;
constexpr float kLowHealth = 0.5f;  // health ratio under which a heal comes first
// Power-ups a thumb-player goes for, best first: hitting harder and faster wins rooms.
constexpr std::array<const char*, 16> kLiking = {
    "PowerUp", "AttackSpeedUp", "HealthUp",     "CriticalDamageUp", "CriticalChanceUp", "DoubleAttack",
    "Tornado", "WheelPunch",    "MillionPunch", "DragonUppercut",   "Regeneration",     "HealPotion",
    "GemBag",  "EvasionUp",     "MoveSpeedUp",  "Knockback"};
// A slot is worth punching when the best offer is no better than this rank of the liking.
constexpr int kReshuffleAbove = 2;

template <class T>
const T* Nearest(const std::vector<T>& items, Vec2 from, auto position) {
  const T* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const T& item : items)
    if (const float d = glm::length(position(item) - from); d < bestDistance) bestDistance = d, best = &item;
  return best;
}
}  // namespace

AutoplayBot::AutoplayBot(std::uint32_t seed, Skill skill) : random_(seed) {
  if (skill == Skill::Casual) casual_.emplace(seed);
  startDelay_ = std::uniform_int_distribution<int>(20, 50)(random_);
  anchorJitter_ = Vec2(std::uniform_real_distribution<float>(-0.08f, 0.08f)(random_),
                       std::uniform_real_distribution<float>(-0.05f, 0.05f)(random_));
}

int AutoplayBot::Preference(const std::string& powerUp, float healthRatio) {
  if (powerUp == "HealPotion" && healthRatio < kLowHealth) return -1;
  for (std::size_t i = 0; i < kLiking.size(); ++i)
    if (powerUp == kLiking[i]) return static_cast<int>(i);
  return static_cast<int>(kLiking.size());
}

// The thumb rests low on the screen, where the HUD has no control.
Vec2 AutoplayBot::Anchor() const {
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  return {w * (0.5f + anchorJitter_.x), h * (0.28f + anchorJitter_.y)};
}

void AutoplayBot::Act(const Sight& shown) {
  // Every frame goes through the person's eyes, looked at or not, so that the lag stays a lag.
  const Sight seen = casual_ ? casual_->See(shown) : Sight{};
  const Sight& sight = casual_ ? seen : shown;
  if (outcome_ != Outcome::Playing) {
    finger_.Release();
    return;
  }
  if (Tapping()) return;
  NoteContinuePaid(sight);
  if (sight.resultShown) {
    outcome_ = Outcome::Won;
    finger_.Release();
    return;
  }
  // A window that lost focus paused the game; the thumb comes back and resumes it.
  if (sight.resumeButton) {
    Tap(*sight.resumeButton);
    return;
  }
  if (sight.continueShown) {
    AnswerContinue(sight);
    return;
  }
  panelFrames_ = 0;
  continueTapped_ = false;
  if (sight.startControl) {
    finger_.Release();
    if (--startDelay_ <= 0) Tap(*sight.startControl);
    return;
  }
  if (!sight.playing || !sight.hasPlayer) {
    finger_.Release();
    return;
  }
  Steer(sight);
}

void AutoplayBot::AnswerContinue(const Sight& sight) {
  finger_.Release();
  if (++panelFrames_ < kPanelReadFrames || continueTapped_) return;
  if (sight.continueButton) {
    Tap(*sight.continueButton);
    continueTapped_ = true;
    gemsAtTap_ = sight.gems;
  } else {
    outcome_ = Outcome::Lost;
  }
}

// A continue counts once its price has left the gem count. The offer it answered is over then,
// even when a death at once opens the next one without a frame between them.
void AutoplayBot::NoteContinuePaid(const Sight& sight) {
  if (!continueTapped_ || sight.gems >= gemsAtTap_) return;
  ++continues_;
  continueTapped_ = false;
  panelFrames_ = 0;
}

// A tap is a press on one frame and a release on the next, with the thumb lifted first.
void AutoplayBot::Tap(Vec2 at) {
  finger_.Release();
  tapAt_ = at;
  tapStep_ = 0;
}

bool AutoplayBot::Tapping() {
  if (!tapAt_) return false;
  if (tapStep_ == 0) {
    finger_.Press(*tapAt_);
    tapStep_ = 1;
  } else {
    finger_.Release();
    tapAt_.reset();
  }
  return true;
}

void AutoplayBot::Steer(const Sight& sight) {
  const std::optional<Goal> goal = ChooseGoal(sight);
  Vec2 direction = Unstick(sight, goal, planner_.Choose(Braved(sight, goal), goal));
  if (casual_) direction = casual_->Drift(direction);
  if (!finger_.down()) {
    finger_.Press(Anchor());
    return;
  }
  const Vec2 stick{glm::dot(direction, sight.cameraRight), glm::dot(direction, sight.cameraForward)};
  finger_.MoveTo(Anchor() + stick * kDragPixels);
}

std::optional<Goal> AutoplayBot::ChooseGoal(const Sight& sight) {
  // With no enemy fighting and power-ups on offer the room is clear: the idle ones in view wait
  // in the next room. Walking at them mostly leads through a doorway and its pickup; a thumb that
  // finds itself held up by a wall that way for long walks through a pickup on purpose instead.
  const bool waitingOnly = !sight.enemies.empty() && sight.waiting.size() == sight.enemies.size();
  waitedFrames_ = waitingOnly && !sight.pickups.empty() ? waitedFrames_ + 1 : 0;
  if (waitedFrames_ > kWaitedFrames) return WalkThroughPickup(sight);
  if (!sight.enemies.empty()) {
    slotTarget_ = nullptr;
    for (const Vec2& guide : sight.guides) {
      const bool visited = std::any_of(guidesVisited_.begin(), guidesVisited_.end(),
                                       [&](Vec2 v) { return glm::length(v - guide) < 0.1f; });
      if (visited) continue;
      // Reached rings are remembered once, not again every frame the fighter stands in them.
      if (glm::length(guide - sight.player) < kGuideReach * 2.f) {
        guidesVisited_.push_back(guide);
        continue;
      }
      return Goal{guide, kGuideReach};
    }
    // A guarded enemy is left alone while it hides: the nearest of the others, or none.
    std::vector<Vec2> open;
    for (const Vec2& e : sight.enemies)
      if (std::find(sight.guarded.begin(), sight.guarded.end(), e) == sight.guarded.end()) open.push_back(e);
    if (open.empty()) return std::nullopt;
    const Vec2* enemy = Nearest(open, sight.player, [](Vec2 v) { return v; });
    return Goal{*enemy, kPunchReach};
  }
  if (sight.pickups.empty()) return std::nullopt;
  const float ratio = sight.maxHealth > 0.f ? sight.health / sight.maxHealth : 1.f;
  const SeenPickup* best = BestPickup(sight.pickups, ratio);
  if (auto slot = SlotGoal(sight, Preference(best->name, ratio))) return slot;
  if (casual_) best = casual_->Choose(sight.pickups, best);
  return Goal{best->position, 0.f};
}

const SeenPickup* AutoplayBot::BestPickup(const std::vector<SeenPickup>& pickups, float healthRatio) {
  const SeenPickup* best = nullptr;
  for (const SeenPickup& p : pickups)
    if (!best || Preference(p.name, healthRatio) < Preference(best->name, healthRatio)) best = &p;
  return best;
}

// The best pickup and the doorway past it, away from the fighter.
std::optional<Goal> AutoplayBot::WalkThroughPickup(const Sight& sight) {
  slotTarget_ = nullptr;
  const float ratio = sight.maxHealth > 0.f ? sight.health / sight.maxHealth : 1.f;
  const SeenPickup* best = BestPickup(sight.pickups, ratio);
  if (casual_) best = casual_->Choose(sight.pickups, best);
  const Vec2 ahead = best->position - sight.player;
  if (glm::length(ahead) < 1e-3f) return Goal{best->position, 0.f};
  return Goal{best->position + glm::normalize(ahead) * kWalkThrough, 0.f};
}

std::optional<Goal> AutoplayBot::SlotGoal(const Sight& sight, int bestOffered) {
  if (slotTarget_) {
    const auto it =
        std::find_if(sight.slots.begin(), sight.slots.end(), [&](const SeenSlot& s) { return s.id == slotTarget_; });
    // Done when the slot broke, its price moved (it redrew) or the thumb has tried long enough.
    if (it == sight.slots.end() || it->price != slotPrice_ || ++slotFrames_ > kSlotFrames) {
      slotsDone_.insert(slotTarget_);
      slotTarget_ = nullptr;
      return std::nullopt;
    }
    return Goal{it->approach, kGuideReach};
  }
  if (bestOffered <= kReshuffleAbove) return std::nullopt;
  for (const SeenSlot& slot : sight.slots) {
    if (slotsDone_.count(slot.id) || slot.price > sight.gems) continue;
    slotTarget_ = slot.id;
    slotPrice_ = slot.price;
    slotFrames_ = 0;
    return Goal{slot.approach, kGuideReach};
  }
  return std::nullopt;
}

// The sight with the goal enemy's own patches left out, while the thumb has chosen to walk in.
Sight AutoplayBot::Braved(const Sight& sight, const std::optional<Goal>& goal) {
  auto owned = [&](const GroundPatch& p) {
    return goal && p.owner && glm::length(*p.owner - goal->point) < kOwnerNear;
  };
  const bool kept = goal && std::any_of(sight.hazards.begin(), sight.hazards.end(), owned);
  if (braveFrames_ > 0) {
    --braveFrames_;
  } else if (kept && glm::length(goal->point - sight.player) < kHeldOffRange) {
    if (++heldOffFrames_ > kHeldOffFrames) heldOffFrames_ = 0, braveFrames_ = kBraveFrames;
  } else if (!kept) {
    heldOffFrames_ = std::max(heldOffFrames_ - 1, 0);
  }
  if (braveFrames_ == 0) return sight;
  Sight braved = sight;
  std::erase_if(braved.hazards, owned);
  return braved;
}

// A fighter that makes no headway toward a goal it has not reached walks sideways for a moment.
Vec2 AutoplayBot::Unstick(const Sight& sight, const std::optional<Goal>& goal, Vec2 direction) {
  if (detourFrames_ > 0) {
    --detourFrames_;
    return detour_;
  }
  const bool wants =
      goal && glm::length(goal->point - sight.player) > goal->reach + 0.3f && glm::length(direction) > 0.f;
  if (!wants || glm::length(sight.player - stuckFrom_) > kStuckDistance) {
    stuckFrom_ = sight.player;
    stuckFrames_ = 0;
    return direction;
  }
  if (++stuckFrames_ < kStuckFrames) return direction;
  stuckFrames_ = 0;
  const float side = std::uniform_int_distribution<int>(0, 1)(random_) ? 1.f : -1.f;
  const Vec2 toward = glm::normalize(goal->point - sight.player);
  detour_ = glm::normalize(Vec2(-toward.y, toward.x) * side - toward * 0.3f);
  detourFrames_ = kDetourFrames;
  return detour_;
}

}  // namespace rumble::autoplay
