/*
 * Plays a list of timed feedback entries: shakes, flashes, sounds, scale punches, activation
 * changes and particles. PlayFeedbacks resets the clock and fires what is due at once; Update
 * advances the clock and fires the rest, each entry once per run, through FireDue and Fire. Shakes
 * and flashes go to the shared ScreenEffects under this player's tag, so that stopping one player
 * leaves the others' effects running. Punches are kept as tween handles here, to be settled on a
 * stop or before the next punch.
 */
#include "engine/motion/FeedbackPlayer.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RuntimeState.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/motion/FeedbackSound.h"
#include "engine/motion/ScreenEffects.h"
#include "motion/NameMatch.h"

namespace engine {

namespace {
// Objects named as particle targets that had none, warned about once per runtime.
struct TargetsWithoutParticles {
  std::unordered_set<std::string> names;
};

// The kinds whose duration counts towards the length of the sequence; the others are over as soon
// as they fire.
bool Lasts(FeedbackKind k) {
  return k == FeedbackKind::Shake || k == FeedbackKind::Flash || k == FeedbackKind::PunchScale;
}
}  // namespace

void FeedbackPlayer::Bind(Binder<FeedbackPlayer>& b) {
  using enum FieldUnit;
  b.Field(BIND(feedbacks));
  b.Field(BIND(intensity)).Unit(Multiplier).Min(0);
  b.Method(BIND(PlayFeedbacks));
  b.Method(BIND(StopFeedbacks));
}

void FeedbackEntry::Bind(Binder<FeedbackEntry>& b) {
  using enum FieldUnit;
  b.Field(BIND(kind));
  b.Field(BIND(delay)).Unit(Seconds).Min(0);
  b.Field(BIND(duration)).Unit(Seconds).Min(0);
  b.Field(BIND(amplitude)).Unit(WorldUnits);
  b.Field(BIND(frequency)).Min(0);
  b.Field(BIND(color));
  b.Field(BIND(clip));
  b.Field(BIND(volume)).Range(0, 1);
  b.Field(BIND(pitchMin)).Unit(Multiplier).Min(0);
  b.Field(BIND(pitchMax)).Unit(Multiplier).Min(0);
  b.Field(BIND(target));
  b.Field(BIND(punch));
  b.Field(BIND(vibrato)).Unit(Count).Min(0);
  b.Field(BIND(active));
}

void FeedbackPlayer::PlayFeedbacks() {
  // A replay first takes back the running effects and settles the punches, so the new run starts
  // from the resting scale.
  if (playing_) StopFeedbacks();
  playing_ = true;
  elapsed_ = 0.f;
  playFrame_ = Time::frameCount();
  // Tells a FireDue loop still on the stack that a new run has begun.
  ++generation_;
  fired_.assign(feedbacks.size(), false);
  FireDue();
}

void FeedbackPlayer::StopFeedbacks() {
  // Punches are checked too, as one may still be swinging after the sequence itself has ended.
  if (!playing_ && punches_.empty()) return;
  playing_ = false;
  // Only shakes and flashes are withdrawn; sounds, particles and activation changes already fired
  // stay as they are.
  ScreenEffects::Get().Stop(Tag());
  // A punch ends on the scale it started from, so finishing it puts the scale back.
  for (auto& p : punches_) p.Complete();
  punches_.clear();
}

void FeedbackPlayer::Update() {
  if (!playing_) return;
  // The frame that started the sequence has already fired what was due at 0.
  if (Time::frameCount() != playFrame_) elapsed_ += Time::deltaTime();
  FireDue();
  // Tested after FireDue, so a long frame still fires the last entries: with delays 0 and 1, a
  // step from 0.98 to 1.02 fires the second and then ends the run.
  if (elapsed_ >= TotalSeconds()) playing_ = false;
  std::erase_if(punches_, [](const TweenHandle& h) { return !h.IsActive(); });
}

void FeedbackPlayer::OnDisable() {
  if (playing_) StopFeedbacks();
}

void FeedbackPlayer::FireDue() {
  // An entry may stop or restart this player; the loop stops with it.
  const unsigned generation = generation_;
  // Both sizes are checked because the list may have changed length since fired_ was filled.
  for (std::size_t i = 0; i < feedbacks.size() && i < fired_.size(); ++i) {
    if (fired_[i] || feedbacks[i].delay > elapsed_) continue;
    // Marked before firing: the entry may restart the player and refill fired_, and a later write
    // would mark the new run's entry as done.
    fired_[i] = true;
    Fire(feedbacks[i]);
    // A restart leaves playing_ true, so the generation is what reveals it.
    if (!playing_ || generation_ != generation) return;
  }
}

float FeedbackPlayer::TotalSeconds() const {
  float total = 0.f;
  // A shake with delay 0.5 and duration 0.3 ends at 0.8; a sound with delay 1 counts as 1 whatever
  // its duration says. An empty list gives 0.
  for (const auto& e : feedbacks) total = std::max(total, e.delay + (Lasts(e.kind) ? e.duration : 0.f));
  return total;
}

GameObject& FeedbackPlayer::TargetOf(const FeedbackEntry& e) { return e.target ? *e.target : gameObject(); }

// The player's intensity scales the shake amplitude and the flash alpha; volume and punch size are
// used as written.
void FeedbackPlayer::Fire(const FeedbackEntry& e) {
  switch (e.kind) {
    case FeedbackKind::Shake:
      ScreenEffects::Get().Shake(e.amplitude * intensity, e.duration, e.frequency, Tag());
      break;
    case FeedbackKind::Flash: {
      Color c = e.color;
      c.a *= intensity;
      ScreenEffects::Get().Flash(c, e.duration, Tag());
      break;
    }
    case FeedbackKind::Sound: {
      // Equal bounds give a fixed pitch without drawing a random number.
      const float pitch = e.pitchMax > e.pitchMin ? Random::Range(e.pitchMin, e.pitchMax) : e.pitchMin;
      FeedbackSound::Play(e.clip, e.volume, pitch);
      break;
    }
    case FeedbackKind::PunchScale: {
      Transform& t = TargetOf(e).transform();
      // A punch still swinging on the same part settles first, so punches never drift the scale.
      for (auto& p : punches_) p.Complete();
      punches_.push_back(Tween::PunchScale(t, e.punch, e.duration, e.vibrato));
      break;
    }
    case FeedbackKind::SetActive:
      TargetOf(e).SetActive(e.active);
      break;
    case FeedbackKind::Particles:
      PlayParticles(TargetOf(e));
      break;
  }
}

void FeedbackPlayer::PlayParticles(GameObject& go) {
  // Particles live in another module; they are reached by their registered name and method.
  if (Component* ps = go.GetComponentByTypeName("ParticleSystem")) {
    TypeRegistry::Get().Call(*ps, "Play");
    return;
  }
  // insert reports true just the first time a name is seen, so objects sharing a name give one
  // warning between them.
  if (RuntimeState<TargetsWithoutParticles>().names.insert(go.name()).second)
    Log::Warning("FeedbackPlayer on '" + gameObject().name() + "': '" + go.name() + "' has no ParticleSystem");
}

void FieldCodec<FeedbackKind>::Read(const nlohmann::json& j, FeedbackKind& k, LoadContext& ctx) {
  static const std::pair<const char*, FeedbackKind> kNames[] = {
      {"shake", FeedbackKind::Shake},         {"flash", FeedbackKind::Flash},
      {"sound", FeedbackKind::Sound},         {"punchScale", FeedbackKind::PunchScale},
      {"setActive", FeedbackKind::SetActive}, {"particles", FeedbackKind::Particles}};
  if (!j.is_string()) detail::FailType(ctx, "a feedback kind such as \"shake\"", j);
  const std::string name = j.get<std::string>();
  for (const auto& [n, kind] : kNames)
    if (motion::SameName(name, n)) {
      k = kind;
      return;
    }
  ctx.Fail("unknown feedback kind '" + name + "' (shake, flash, sound, punchScale, setActive, particles)");
}

void FieldCodec<FeedbackEntry>::Read(const nlohmann::json& j, FeedbackEntry& e, LoadContext& ctx) {
  if (!j.is_object() || !j.contains("kind")) ctx.Fail("a feedback entry needs a \"kind\"");
  // The record is read first, since the checks below compare the final values, including any
  // defaults. The pitch order is checked for every kind, not just sounds.
  detail::ReadRecord(j, &e, typeid(FeedbackEntry), ctx);
  if (e.delay < 0.f || e.duration < 0.f) ctx.Fail("a feedback's delay and duration are seconds, not below 0");
  if (e.kind == FeedbackKind::Sound && e.clip.empty()) ctx.Fail("a sound feedback needs a \"clip\"");
  if (e.pitchMin > e.pitchMax) ctx.Fail("a sound feedback's pitchMin is above its pitchMax");
}

}  // namespace engine
