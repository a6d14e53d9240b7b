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

using Apply = std::function<void(float)>;

Apply PoseTween(TweenAnimation& a, Transform& t) {
  Transform* tr = &t;
  const Vec3 v = a.endValueV3;
  const bool rel = a.isRelative;
  switch (a.animationType) {
    case TweenKind::Move: {
      const Vec3 s = t.position(), e = rel ? s + v : v;
      return [tr, s, e](float k) { tr->SetPosition(s + (e - s) * k); };
    }
    case TweenKind::LocalMove: {
      const Vec3 s = t.localPosition(), e = rel ? s + v : v;
      return [tr, s, e](float k) { tr->SetLocalPosition(s + (e - s) * k); };
    }
    case TweenKind::Scale: {
      const Vec3 s = t.localScale(), e = rel ? s + v : v;
      return [tr, s, e](float k) { tr->SetLocalScale(s + (e - s) * k); };
    }
    case TweenKind::PunchScale: {
      const Vec3 s = t.localScale();
      const int vib = a.vibrato;
      const float el = a.elasticity;
      return [tr, s, v, vib, el](float k) { tr->SetLocalScale(s + v * motion::PunchWave(k, vib, el)); };
    }
    case TweenKind::Rotate:
    case TweenKind::LocalRotate: {
      const bool world = a.animationType == TweenKind::Rotate;
      const Quat s = world ? t.rotation() : t.localRotation();
      auto set = [tr, world](const Quat& q) { world ? tr->SetRotation(q) : tr->SetLocalRotation(q); };
      // Relative turns may go past half a turn (a full spin), so they compose the angles; absolute
      // ones take the short way to the target.
      if (rel) return [s, v, set](float k) { set(s * QuatFromEuler(v * k)); };
      const Quat e = QuatFromEuler(v);
      return [s, e, set](float k) { set(glm::slerp(s, e, k)); };
    }
    default:
      return {};
  }
}

Apply TintTween(TweenAnimation& a, Tintable& tint) {
  Tintable* tp = &tint;
  const Color s = tint.GetTint();
  if (a.animationType == TweenKind::Fade) {
    const float e = a.isRelative ? s.a + a.endValueFloat : a.endValueFloat;
    return [tp, s, e](float k) {
      Color c = tp->GetTint();
      c.a = s.a + (e - s.a) * k;
      tp->SetTint(c);
    };
  }
  const Color e = a.endValueColor;
  return [tp, s, e](float k) {
    tp->SetTint(Color(s.r + (e.r - s.r) * k, s.g + (e.g - s.g) * k, s.b + (e.b - s.b) * k, s.a + (e.a - s.a) * k));
  };
}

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
  if (core_) core_->Kill();
}

void TweenAnimation::Awake() { TweenSystem::Get().Join(*this); }

void TweenAnimation::Start() {
  if (core_ || killed_) return;
  Build();
  if (autoPlay) core_->Play();
}

void TweenAnimation::OnDestroy() {
  if (core_) core_->Kill();
}

GameObject& TweenAnimation::TargetObject() const { return target ? *target : gameObject(); }

void TweenAnimation::Build() {
  if (core_) core_->Kill();
  core_ = std::make_shared<detail::TweenCore>();
  auto& c = *core_;
  c.duration = duration < 0.f ? 0.f : duration;
  c.delay = delay < 0.f ? 0.f : delay;
  c.loops = loops == 0 ? 1 : loops;
  c.loopType = loopType;
  c.ease = animationType == TweenKind::PunchScale ? Ease::Linear : easeType;
  c.ignoreTimeScale = ignoreTimeScale;
  c.autoKill = autoKill;
  c.fromAnimation = true;
  c.id = id;
  GameObject& go = TargetObject();
  if (IsTint(animationType)) {
    if (auto* tint = go.GetComponent<Tintable>()) {
      c.SetTarget(dynamic_cast<Object*>(tint), &go.transform());
      c.apply = TintTween(*this, *tint);
    } else {
      Log::Warning("TweenAnimation on '" + gameObject().name() + "': '" + go.name() +
                   "' has nothing to fade or colour");
      c.SetTarget(&go.transform(), &go.transform());
    }
  } else {
    c.SetTarget(&go.transform(), &go.transform());
    c.apply = PoseTween(*this, go.transform());
  }
  TweenSystem::Get().Add(core_);
}

void TweenAnimation::Apply(TweenOp op) {
  // A tween that killed itself on completion, or lost its target, stays gone.
  if (core_ && core_->killed) killed_ = true;
  if (killed_) return;
  if (!core_ || op == TweenOp::Restart) {
    Build();  // a restart starts from where the object stands now
    if (op == TweenOp::Restart) {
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

int TweenAnimation::ApplyToObject(TweenOp op, const std::string& tweenId) {
  int n = 0;
  // An index walk, not GetComponents: a hit rewinds its tweens without gathering them in a list.
  const auto& components = gameObject().components();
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
  for (TweenAnimation* a : TweenSystem::Get().Animations()) {
    if (a->id != tweenId) continue;
    a->Apply(op);
    ++n;
  }
  return n;
}

bool TweenAnimation::IsPlaying() const { return core_ && !core_->killed && core_->playing; }
bool TweenAnimation::IsComplete() const { return core_ && core_->atEnd; }
float TweenAnimation::Elapsed() const { return core_ ? core_->position : 0.f; }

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
