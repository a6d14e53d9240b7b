#pragma once
// FeedbackPlayer: a prepared sequence of feedbacks (camera shake, screen flash, sound, scale
// punch, switching an object, particles) that plays with one call. Each entry starts `delay`
// seconds of game time after PlayFeedbacks.
//
//   {"type": "FeedbackPlayer", "fields": {"feedbacks": [
//      {"kind": "shake", "amplitude": 0.3, "duration": 0.2, "frequency": 25},
//      {"kind": "flash", "color": "#ff000080", "duration": 0.15},
//      {"kind": "sound", "clip": "Hit", "volume": 0.8, "pitchMin": 0.9, "pitchMax": 1.1},
//      {"kind": "punchScale", "target": "Model", "punch": [0.2, 0.2, 0.2], "duration": 0.25},
//      {"kind": "setActive", "target": "Sparks", "active": true, "delay": 0.1},
//      {"kind": "particles", "target": "Sparks"}]}}
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeDecl.h"
#include "engine/motion/Tween.h"

namespace engine {

class GameObject;

// shake and flash write into ScreenEffects; sound goes through FeedbackSound; punchScale tweens
// the target's scale; setActive switches the target on or off; particles calls Play on the
// target's ParticleSystem.
enum class FeedbackKind { Shake, Flash, Sound, PunchScale, SetActive, Particles };

struct FeedbackEntry {
  RUMBLE_RECORD(FeedbackEntry)
  FeedbackKind kind = FeedbackKind::Shake;
  float delay = 0.f;            // seconds after PlayFeedbacks
  float duration = 0.2f;        // seconds (shake, flash, punchScale)
  float amplitude = 0.2f;       // world units (shake)
  float frequency = 20.f;       // oscillations per second (shake)
  Color color = Colors::White;  // flash colour; its alpha is the flash's starting strength
  std::string clip;             // sound: audio clip name
  float volume = 1.f;           // sound: 0..1
  float pitchMin = 1.f;         // sound: pitch drawn uniformly in [pitchMin, pitchMax]
  float pitchMax = 1.f;
  Ref<GameObject> target;  // punchScale, setActive, particles; empty: the player's object
  Vec3 punch{0.2f};        // punchScale: scale swing
  int vibrato = 10;        // punchScale: oscillations
  bool active = true;      // setActive: the state to set
};

template <>
struct FieldCodec<FeedbackKind> {
  static void Read(const nlohmann::json& j, FeedbackKind& k, LoadContext& ctx);
  static void Visit(FeedbackKind&, RefVisitor&) {}
};
// Reads the record, then checks what its kind needs (a sound names its clip).
template <>
struct FieldCodec<FeedbackEntry> {
  static void Read(const nlohmann::json& j, FeedbackEntry& e, LoadContext& ctx);
  static void Visit(FeedbackEntry& e, RefVisitor& v) { v.Visit(e.target); }
};

class FeedbackPlayer : public Component {
  RUMBLE_TYPE(FeedbackPlayer, Component)

 public:
  std::vector<FeedbackEntry> feedbacks;
  float intensity = 1.f;  // multiplies shake amplitudes and flash alphas

  // Starts the sequence from its beginning (a running one starts over).
  void PlayFeedbacks();
  // Stops pending entries and ends this player's shakes, flashes and punches.
  void StopFeedbacks();
  // True from PlayFeedbacks until the last entry has ended.
  bool isPlaying() const { return playing_; }

  void Update() override;
  void OnDisable() override;

 private:
  void FireDue();
  void Fire(const FeedbackEntry& entry);
  void PlayParticles(GameObject& go);
  GameObject& TargetOf(const FeedbackEntry& entry);
  float TotalSeconds() const;
  std::uint64_t Tag() const { return GetInstanceID(); }

  bool playing_ = false;
  float elapsed_ = 0.f;  // seconds since PlayFeedbacks
  int playFrame_ = -1;
  unsigned generation_ = 0;  // bumps on every PlayFeedbacks
  std::vector<bool> fired_;
  std::vector<TweenHandle> punches_;
};

}  // namespace engine
