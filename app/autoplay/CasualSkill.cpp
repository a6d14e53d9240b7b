#include "CasualSkill.h"

#include <algorithm>
#include <cmath>

namespace rumble::autoplay {

namespace {
// Its own stream, apart from the bot's, so that the expert's games stay as they were.
constexpr std::uint32_t kStreamSalt = 0x9e3779b9u;
}  // namespace

CasualSkill::CasualSkill(std::uint32_t seed) : random_(seed ^ kStreamSalt) {}

Sight CasualSkill::See(const Sight& now) {
  glances_.push_back({now.hazards, now.projectiles});
  if (glances_.size() > static_cast<std::size_t>(kSeeLateFrames) + 1) glances_.pop_front();
  Sight seen = now;
  seen.hazards = glances_.front().hazards;
  seen.projectiles = glances_.front().projectiles;
  return seen;
}

// A slow random walk of the angle: it keeps its side for a while, as a drifting thumb does.
engine::Vec2 CasualSkill::Drift(engine::Vec2 direction) {
  const float kick = kWanderRadians * std::sqrt(1.f - kWanderSettle * kWanderSettle);
  wander_ = std::clamp(wander_ * kWanderSettle + std::normal_distribution<float>(0.f, kick)(random_), -kMostWander,
                       kMostWander);
  if (glm::length(direction) < 1e-4f) return direction;
  const float c = std::cos(wander_), s = std::sin(wander_);
  return {direction.x * c - direction.y * s, direction.x * s + direction.y * c};
}

const SeenPickup* CasualSkill::Choose(const std::vector<SeenPickup>& offered, const SeenPickup* meant) {
  if (offered.empty() || !meant) return meant;
  std::vector<std::string> names;
  for (const SeenPickup& p : offered) names.push_back(p.name);
  if (names != offer_) {
    offer_ = names;
    whim_.reset();
    if (offered.size() > 1 && std::uniform_real_distribution<float>(0.f, 1.f)(random_) < kMissedChoiceChance) {
      std::vector<std::string> others;
      for (const std::string& n : names)
        if (n != meant->name) others.push_back(n);
      if (!others.empty()) whim_ = others[std::uniform_int_distribution<std::size_t>(0, others.size() - 1)(random_)];
    }
  }
  if (!whim_) return meant;
  const auto it = std::find_if(offered.begin(), offered.end(), [&](const SeenPickup& p) { return p.name == *whim_; });
  return it == offered.end() ? meant : &*it;
}

}  // namespace rumble::autoplay
