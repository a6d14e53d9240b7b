/*
 * A component that runs one tween described by its scene fields. Prepare makes the core ahead of
 * time; Build copies the fields into it, finds the target and captures the start and end values;
 * from then on the core calls Write with its progress. The DO methods bound below share the
 * TweenOp operations, which Apply carries out on this component, with ApplyToObject and ApplyToAll
 * widening them to several. Once the core has been killed, Apply refuses further operations, a
 * restart included.
 */
#include "engine/motion/TweenAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/motion/Tintable.h"
#include "motion/NameMatch.h"
#include "motion/PunchWave.h"
#include "motion/TweenSystem.h"

namespace engine {

namespace {

// These kinds write through a Tintable; the others write to the transform.
bool IsTint(TweenKind k) { return k == TweenKind::Fade || k == TweenKind::Colour; }

}  // namespace

void TweenAnimation::Bind(Binder<TweenAnimation>& b) {
  using enum FieldUnit;
  b.Field(BIND(animationType));
  b.Field(BIND(target));
  b.Field(BIND(endValueV3));
  b.Field(BIND(endValueFloat));
  b.Field(BIND(endValueColor));
  b.Field(BIND(isRelative));
  b.Field(BIND(duration)).Unit(Seconds).Min(0);
  b.Field(BIND(delay)).Unit(Seconds).Min(0);
  b.Field(BIND(easeType));
  b.Field(BIND(loops)).Unit(Count).Min(-1);
  b.Field(BIND(loopType));
  b.Field(BIND(id));
  b.Field(BIND(autoPlay));
  b.Field(BIND(autoKill));
  b.Field(BIND(ignoreTimeScale));
  b.Field(BIND(vibrato)).Unit(Count).Min(0);
  b.Field(BIND(elasticity)).Range(0, 1);
  b.Method(BIND(DOPlay));
  b.Method(BIND(DOPlayForward));
  b.Method(BIND(DOPlayBackwards));
  b.Method(BIND(DOPause));
  b.Method(BIND(DORewind));
  b.Method(BIND(DOSmoothRewind));
  b.Method(BIND(DORestart));
  b.Method(BIND(DOComplete));
  b.Method(BIND(DOPlayById));
  b.Method(BIND(DOPlayForwardById));
  b.Method(BIND(DOPlayBackwardsById));
  b.Method(BIND(DOPauseById));
  b.Method(BIND(DORewindById));
  b.Method(BIND(DOSmoothRewindById));
  b.Method(BIND(DORestartById));
  b.Method(BIND(DOCompleteById));
  b.Method(BIND(DOPlayAllById));
  b.Method(BIND(DOPlayBackwardsAllById));
  b.Method(BIND(DOPauseAllById));
  b.Method(BIND(DORewindAllById));
  b.Method(BIND(DOSmoothRewindAllById));
  b.Method(BIND(DORestartAllById));
  b.Method(BIND(DOCompleteAllById));
}

TweenAnimation::~TweenAnimation() {
  // The core is shared and its apply function holds a bare pointer to this component, so it must
  // be stopped before the component goes.
  if (core_) core_->Kill();
}

// The core and the system's room for it are made with the scene, so that the first play, a
// rewind or a restart in the middle of a fight touches no heap.
void TweenAnimation::Prepare() {
  if (!core_) MakeCore();
  TweenSystem::Get().Expect();
}

// Joining is what lets ApplyToAll find this component by id.
void TweenAnimation::Awake() { TweenSystem::Get().Join(*this); }

void TweenAnimation::Start() {
  // An operation may have built the tween before Start. Building again would capture a pose
  // already in motion and reset the progress.
  if (built_ || killed_) return;
  Build();
  if (autoPlay) core_->Play();
}

void TweenAnimation::OnDestroy() {
  if (core_) core_->Kill();
}

GameObject& TweenAnimation::TargetObject() const { return target ? *target : gameObject(); }

void TweenAnimation::MakeCore() {
  core_ = std::make_shared<detail::TweenCore>();
  core_->apply = [this](float k) { Write(k); };  // one pointer: held without an allocation
  // The new core has not been added to the system yet; Build does that.
  inSystem_ = false;
}

// Prepares the tween without starting it: callers decide whether to play. Also used by a restart,
// so it resets all progress and captures the values afresh.
void TweenAnimation::Build() {
  // A core killed from outside (Tween::Kill on the target) is gone for good; a fresh one replaces it.
  if (!core_ || core_->killed) MakeCore();
  auto& c = *core_;
  c.duration = duration < 0.f ? 0.f : duration;
  c.delay = delay < 0.f ? 0.f : delay;
  // A loop count of 0 would mean no run at all, so it is taken as 1.
  c.loops = loops == 0 ? 1 : loops;
  c.loopType = loopType;
  // PunchWave already shapes the swing, so a chosen ease is ignored for punches.
  c.ease = animationType == TweenKind::PunchScale ? Ease::Linear : easeType;
  c.ignoreTimeScale = ignoreTimeScale;
  c.autoKill = autoKill;
  // Marks the core as owned by a component, which makes Tween::Kill pass over it.
  c.fromAnimation = true;
  c.id = id;
  c.delayElapsed = 0.f;
  c.position = 0.f;
  c.playing = c.backwards = c.atEnd = false;
  GameObject& go = TargetObject();
  // At most one of the two is set below. Clearing both first keeps a rebuild from writing to the
  // target of an earlier kind.
  tint_ = nullptr;
  pose_ = nullptr;
  if (IsTint(animationType)) {
    if (auto* tint = go.GetComponent<Tintable>()) {
      // The tint component is the target, but the transform is still passed along with it, as for
      // the other kinds. Tintable is converted by dynamic_cast because the tween wants an Object.
      c.SetTarget(dynamic_cast<Object*>(tint), &go.transform());
      tint_ = tint;
    } else {
      Log::Warning("TweenAnimation on '" + gameObject().name() + "': '" + go.name() +
                   "' has nothing to fade or colour");
      // With nothing to tint the tween is still built and can run its time; Write then changes
      // nothing.
      c.SetTarget(&go.transform(), &go.transform());
    }
  } else {
    c.SetTarget(&go.transform(), &go.transform());
    pose_ = &go.transform();
  }
  // Must come after tint_ is set, since the colour kinds read their start through it.
  Capture(go);
  built_ = true;
  // A restart reuses a core that is already registered, so it is added just once.
  if (!inSystem_) TweenSystem::Get().Add(core_);
  inSystem_ = true;
}

// Stores the values Write interpolates between. With isRelative the end is counted from where the
// object stands now: a move by 10 restarted at x = 3 ends at 13.
void TweenAnimation::Capture(GameObject& go) {
  const Transform& t = go.transform();
  const Vec3 v = endValueV3;
  const bool rel = isRelative;
  switch (animationType) {
    case TweenKind::Move:
      fromV3_ = t.position();
      break;
    case TweenKind::LocalMove:
      fromV3_ = t.localPosition();
      break;
    case TweenKind::Scale:
    case TweenKind::PunchScale:
      fromV3_ = t.localScale();
      break;
    case TweenKind::Rotate:
    case TweenKind::LocalRotate:
      fromQ_ = animationType == TweenKind::Rotate ? t.rotation() : t.localRotation();
      // Used for absolute turns; relative ones are worked out from the angles in Write.
      toQ_ = QuatFromEuler(v);
      break;
    case TweenKind::Fade:
    case TweenKind::Colour:
      if (!tint_) break;
      fromColor_ = tint_->GetTint();
      toColor_ = endValueColor;
      // Relative fades add to the current alpha: from 0.8 with -0.5 the end is 0.3. The Colour
      // kind takes endValueColor as it is, relative or not.
      if (animationType == TweenKind::Fade) toColor_.a = rel ? fromColor_.a + endValueFloat : endValueFloat;
      break;
  }
  // A punch swings round the start by the end value; the others run to it.
  toV3_ = rel && animationType != TweenKind::PunchScale ? fromV3_ + v : v;
}

// Called by the core with its progress. It computes from the captured start rather than the
// current value, so steps do not accumulate error and running backwards retraces the same path.
void TweenAnimation::Write(float k) {
  switch (animationType) {
    case TweenKind::Move:
      if (pose_) pose_->SetPosition(fromV3_ + (toV3_ - fromV3_) * k);
      break;
    case TweenKind::LocalMove:
      if (pose_) pose_->SetLocalPosition(fromV3_ + (toV3_ - fromV3_) * k);
      break;
    case TweenKind::Scale:
      if (pose_) pose_->SetLocalScale(fromV3_ + (toV3_ - fromV3_) * k);
      break;
    case TweenKind::PunchScale:
      // toV3_ is a swing size here, not an end point. From scale 1 with punch 0.2 and vibrato 1,
      // halfway gives 1 + 0.2 * 0.5 = 1.1.
      if (pose_) pose_->SetLocalScale(fromV3_ + toV3_ * motion::PunchWave(k, vibrato, elasticity));
      break;
    case TweenKind::Rotate:
    case TweenKind::LocalRotate: {
      if (!pose_) break;
      // Relative turns may go past half a turn (a full spin), so they compose the angles; absolute
      // ones take the short way to the target.
      const Quat q = isRelative ? fromQ_ * QuatFromEuler(endValueV3 * k) : glm::slerp(fromQ_, toQ_, k);
      animationType == TweenKind::Rotate ? pose_->SetRotation(q) : pose_->SetLocalRotation(q);
      break;
    }
    case TweenKind::Fade: {
      if (!tint_) break;
      // The current tint is read again so that just the alpha changes; red, green and blue set by
      // other code in the meantime survive the fade.
      Color c = tint_->GetTint();
      c.a = fromColor_.a + (toColor_.a - fromColor_.a) * k;
      tint_->SetTint(c);
      break;
    }
    case TweenKind::Colour:
      if (!tint_) break;
      // All four channels are written, alpha included, so a fade on the same object would be
      // overwritten.
      tint_->SetTint(
          Color(fromColor_.r + (toColor_.r - fromColor_.r) * k, fromColor_.g + (toColor_.g - fromColor_.g) * k,
                fromColor_.b + (toColor_.b - fromColor_.b) * k, fromColor_.a + (toColor_.a - fromColor_.a) * k));
      break;
  }
}

// The single way in for the operations. An unbuilt tween is built first, so an operation that
// arrives before Start works on captured values.
void TweenAnimation::Apply(TweenOp op) {
  // A tween that killed itself on completion, or lost its target, stays gone.
  if (core_ && core_->killed) killed_ = true;
  if (killed_) return;
  if (!built_ || op == TweenOp::Restart) {
    Build();  // a restart starts from where the object stands now
    if (op == TweenOp::Restart) {
      // Returns here because the fresh core has nothing left to do; the Restart case in the switch
      // below is there for completeness.
      core_->Play();
      return;
    }
  }
  detail::TweenCore& c = *core_;
  switch (op) {
    case TweenOp::Play:
    case TweenOp::PlayForward:
      c.Play();
      break;
    case TweenOp::PlayBackwards:
      c.PlayBackwards();
      break;
    case TweenOp::Pause:
      c.Pause();
      break;
    case TweenOp::Rewind:
      c.Rewind();
      break;
    case TweenOp::SmoothRewind:
      c.SmoothRewind();
      break;
    case TweenOp::Complete:
      c.Complete();
      break;
    case TweenOp::Restart:
      break;
  }
}

// An empty id selects each living TweenAnimation on this object. The count includes tweens that
// Apply then ignored because they were killed.
int TweenAnimation::ApplyToObject(TweenOp op, const std::string& tweenId) {
  int n = 0;
  // An index walk, not GetComponents: a hit rewinds its tweens without gathering them in a list.
  const auto& components = gameObject().components();
  // The size is read again on each pass, because applying an operation may run code that changes
  // the list.
  for (std::size_t i = 0; i < components.size(); ++i) {
    auto* a = dynamic_cast<TweenAnimation*>(components[i].get());
    if (!a || !a->IsAlive() || (!tweenId.empty() && a->id != tweenId)) continue;
    a->Apply(op);
    ++n;
  }
  return n;
}

int TweenAnimation::ApplyToAll(TweenOp op, const std::string& tweenId) {
  int n = 0;
  TweenSystem::Get().ForEachAnimation([&](TweenAnimation& a) {
    // Unlike ApplyToObject, an empty id is no wildcard here: it matches just the animations whose
    // own id is empty.
    if (a.id != tweenId) return;
    a.Apply(op);
    ++n;
  });
  return n;
}

// These queries can be called before a core exists and then answer false or 0.
bool TweenAnimation::IsPlaying() const { return core_ && !core_->killed && core_->playing; }
bool TweenAnimation::IsComplete() const { return core_ && core_->atEnd; }
float TweenAnimation::Elapsed() const { return core_ ? core_->position : 0.f; }

// Both spellings of colour give the same kind, and case is ignored. An unknown name leaves k as it
// was and is reported with the list of accepted names.
void FieldCodec<TweenKind>::Read(const nlohmann::json& j, TweenKind& k, LoadContext& ctx) {
  static const std::pair<const char*, TweenKind> kNames[] = {{"move", TweenKind::Move},
                                                             {"localMove", TweenKind::LocalMove},
                                                             {"rotate", TweenKind::Rotate},
                                                             {"localRotate", TweenKind::LocalRotate},
                                                             {"scale", TweenKind::Scale},
                                                             {"fade", TweenKind::Fade},
                                                             {"colour", TweenKind::Colour},
                                                             {"color", TweenKind::Colour},
                                                             {"punchScale", TweenKind::PunchScale}};
  if (!j.is_string()) detail::FailType(ctx, "a tween kind such as \"localMove\"", j);
  const std::string name = j.get<std::string>();
  for (const auto& [n, kind] : kNames)
    if (motion::SameName(name, n)) {
      k = kind;
      return;
    }
  ctx.Fail("unknown tween kind '" + name + "' (move, localMove, rotate, localRotate, scale, fade, colour, punchScale)");
}

}  // namespace engine
